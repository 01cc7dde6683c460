/*
 * Shows and hides a popup frame by switching its game object on and off, with sounds and an
 * optional window animation around the switch. The animated calls end in the same state as the
 * immediate ones.
 */
#include "SellX/Popups/PopupView.h"

#include "platform/scene/Fields.h"
#include "Constants/AudioNames.h"

namespace quorvex {

void PopupView::DescribeFields(platform::Fields<PopupView>& fields) {
    fields.Add("_container", &PopupView::_container);
    fields.Add("_darkOverlay", &PopupView::_darkOverlay);
    fields.Add("_windowAnimator", &PopupView::_windowAnimator);
}

PLATFORM_REGISTER_TYPE(PopupView)

platform::Task<> PopupView::Show(bool animated, bool playOpenSfx, platform::CancellationToken cancellationToken) {
    if (!playOpenSfx && _soundHandler) _soundHandler->Invoke(PlaySoundRequest{AudioNames::UI_POPUP_OPEN, 0, 0, cancellationToken});
    ShowImmediate();
    if (animated) {
        if (auto* animator = _windowAnimator.Get()) co_await animator->Show(cancellationToken);
    }
}

// If the animation ends in an exception, the final HideImmediate is skipped and the frame stays
// active; PopupSystem hides it again when it pools the frame.
platform::Task<> PopupView::Hide(bool animated, platform::CancellationToken cancellationToken) {
    if (!gameObject()->activeSelf()) co_return;
    if (_soundHandler) _soundHandler->Invoke(PlaySoundRequest{AudioNames::UI_POPUP_CLOSE, 0, 0, cancellationToken});
    // The frame may be destroyed during the animation, so it is checked through this reference
    // before it is touched again.
    platform::ObjectRef<PopupView> self(this);
    if (animated) {
        if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(cancellationToken);
    }
    if (self.Get()) HideImmediate();
}

void PopupView::ShowImmediate() {
    // Moves a reused frame behind its siblings in order, as if newly added.
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

void PopupView::HideImmediate() { gameObject()->SetActive(false); }

}  // namespace quorvex
