/*
 * Wires the focus overlay into the dependency container through a factory that runs when the
 * singleton is first resolved. The factory holds the template reference by value, refuses a null
 * one, and joins it with the interface root taken from the resolver.
 */
#include "UI/Focus/FocusOverlayRegistration.h"

#include <memory>

#include "UI/Focus/FocusOverlaySystem.h"
#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterFocusOverlaySystem(platform::ContainerBuilder& builder, platform::ObjectRef<FocusOverlayView> focusOverlayView) {
    builder
        .Register<FocusOverlaySystem>(platform::Lifetime::Singleton,
                                      [focusOverlayView](platform::IObjectResolver& resolver) {
                                          // Checked here rather than at registration, so a missing
                                          // template surfaces as this exception before the
                                          // constructor reads the template's name and object.
                                          if (focusOverlayView.IsNull())
                                              throw platform::InvalidOperationException("The focus overlay template is missing");
                                          return std::make_shared<FocusOverlaySystem>(focusOverlayView,
                                                                                      resolver.Resolve<IUIRootService>());
                                      })
        .As<platform::IRequestHandler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>,
            platform::IRequestHandler<HideFocusOverlayRequest, HideFocusOverlayResponse>>();
}

}  // namespace quorvex
