#pragma once

#include <memory>

#include "Game/UIParentOverriderSystem/IParentOverriderSystem.h"
#include "Messages/UI/ParentOverrider.h"
#include "Messages/UI/Root.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Moves interface elements under one shared overrider parent, cloned lazily under the main
// interface root, and back under the parent the caller remembers. It keeps no list of what it
// moved, and a parent left alive when its scope ends stays under the persistent root.
class ParentOverriderSystem final : public IParentOverriderSystem,
                                    public platform::IRequestHandler<ParentOverriderRequest, ParentOverriderResponse>,
                                    public platform::IRequestHandler<ReparentOverriderRequest, ReparentOverriderResponse>,
                                    public platform::IRequestHandler<RemoveOverriderRequest, RemoveOverriderResponse>,
                                    public platform::IRequestHandler<ToggleOverriderRequest, ToggleOverriderResponse> {
public:
    using RootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;

    // The main root comes from the interface root's handler (root type Camera).
    ParentOverriderSystem(std::shared_ptr<RootHandler> uiRootHandler,
                          platform::ObjectRef<platform::GameObject> overriderParentPrefab);

    ParentOverriderResponse Invoke(const ParentOverriderRequest& request) override;
    ReparentOverriderResponse Invoke(const ReparentOverriderRequest& request) override;
    RemoveOverriderResponse Invoke(const RemoveOverriderRequest& request) override;
    ToggleOverriderResponse Invoke(const ToggleOverriderRequest& request) override;

    // The live overrider parent, or null.
    platform::GameObject* overriderParent() const { return _instantiateOverriderParent.Get(); }

private:
    std::shared_ptr<RootHandler> _uiRootService;
    platform::ObjectRef<platform::GameObject> _overriderParentPrefab;
    platform::ObjectRef<platform::GameObject> _instantiateOverriderParent;
};

}  // namespace quorvex
