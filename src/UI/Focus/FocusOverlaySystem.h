#pragma once

#include <memory>

#include "Messages/UI/FocusOverlay.h"
#include "UI/Focus/FocusOverlayView.h"
#include "UI/IUIRootService.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Keeps one overlay, cloned inactive under the screen-space root, for the life of the game scope.
// Only the action answered to a show request hides it.
class FocusOverlaySystem final
    : public platform::IRequestHandler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>,
      public platform::IRequestHandler<HideFocusOverlayRequest, HideFocusOverlayResponse>,
      public platform::IDisposable {
public:
    FocusOverlaySystem(const platform::ObjectRef<FocusOverlayView>& focusOverlayView,
                       const std::shared_ptr<IUIRootService>& uiRootService);

    ShowFocusOverlayResponse Invoke(const ShowFocusOverlayRequest& request) override;
    HideFocusOverlayResponse Invoke(const HideFocusOverlayRequest& request) override;
    void Dispose() override;

    FocusOverlayView* view() const { return _view.Get(); }

private:
    platform::ObjectRef<FocusOverlayView> _view;
};

}  // namespace quorvex
