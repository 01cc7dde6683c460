/*
 * Opens and closes a tutorial popup, leaving the motion and the returned task to a window animator
 * when one is assigned and finishing at once when none is.
 */
#include "Game/Level/Tutorial/WelcomeToQuorvexScreen.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

platform::Task<> WelcomeToQuorvexScreen::Show(platform::CancellationToken cancellationToken) {
    gameObject()->SetActive(true);
    PlaySound("ui_popup_open");
    WindowAnimator* animator = _windowAnimator.Get();
    if (!animator) return platform::Task<>::Completed();
    return animator->Show(std::move(cancellationToken));
}

platform::Task<> WelcomeToQuorvexScreen::Hide(platform::CancellationToken cancellationToken) {
    WindowAnimator* animator = _windowAnimator.Get();
    // Without an animator nothing else here would close the popup, so the object is switched off
    // directly and a finished task keeps awaiting callers going.
    if (!animator) {
        gameObject()->SetActive(false);
        return platform::Task<>::Completed();
    }
    return animator->Hide(std::move(cancellationToken));
}

void WelcomeToQuorvexScreen::DescribeFields(platform::Fields<WelcomeToQuorvexScreen>& fields) {
    fields.Add("_windowAnimator", &WelcomeToQuorvexScreen::_windowAnimator);
}

PLATFORM_REGISTER_TYPE(WelcomeToQuorvexScreen)

}  // namespace quorvex
