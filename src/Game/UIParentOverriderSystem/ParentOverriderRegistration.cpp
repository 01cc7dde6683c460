/*
 * Registers one singleton under its marker interface and four request handler interfaces. They
 * have to share an instance because the overrider parent is state: the one created for a move
 * request is the one that toggle and remove requests act on.
 */
#include "Game/UIParentOverriderSystem/ParentOverriderRegistration.h"

#include <memory>

#include "Game/UIParentOverriderSystem/ParentOverriderSystem.h"
#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterParentOverriderSystem(platform::ContainerBuilder& builder,
                                   platform::ObjectRef<platform::GameObject> uiParentOverriderPrefab) {
    // The factory captures the template reference by value, since it runs later, when the
    // parameter of this function no longer exists.
    builder
        .Register<ParentOverriderSystem>(platform::Lifetime::Singleton,
                                         [uiParentOverriderPrefab](platform::IObjectResolver& resolver) {
                                             // Checked here so that a missing template fails with
                                             // a clear message, before an overrider is built that
                                             // could not clone it.
                                             if (uiParentOverriderPrefab.IsNull())
                                                 throw platform::InvalidOperationException("The overrider parent template is missing");
                                             return std::make_shared<ParentOverriderSystem>(
                                                 resolver.Resolve<ParentOverriderSystem::RootHandler>(), uiParentOverriderPrefab);
                                         })
        .As<IParentOverriderSystem, platform::IRequestHandler<ParentOverriderRequest, ParentOverriderResponse>,
            platform::IRequestHandler<ReparentOverriderRequest, ReparentOverriderResponse>,
            platform::IRequestHandler<RemoveOverriderRequest, RemoveOverriderResponse>,
            platform::IRequestHandler<ToggleOverriderRequest, ToggleOverriderResponse>>();
}

}  // namespace quorvex
