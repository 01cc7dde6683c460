/*
 * Opens and closes the follow-up windows, which share all behaviour here and differ in their
 * opening sound. Show and Hide await the window animator when there is one and otherwise finish
 * without an animation.
 */
#include "Hub/RateUs/RateUsReviewScreen.h"

#include <utility>

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

platform::Task<> RateUsReviewScreen::Show(platform::CancellationToken token) {
    if (IsDestroyed()) co_return;
    // Holds the screen while the animation is awaited, as it may be destroyed in the meantime.
    auto self = KeepAlive<RateUsReviewScreen>();
    gameObject()->SetActive(true);
    PlaySound(OpenSound());
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> RateUsReviewScreen::Hide(platform::CancellationToken token) {
    if (IsDestroyed()) co_return;
    auto self = KeepAlive<RateUsReviewScreen>();
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    // Deactivated only after the closing animation has played. HideImmediate checks for
    // destruction again, because that can happen during the wait.
    HideImmediate();
}

void RateUsReviewScreen::HideImmediate() {
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void RateUsGoodReviewScreen::DescribeFields(platform::Fields<RateUsGoodReviewScreen>& fields) {
    fields.Add("_windowAnimator", &RateUsReviewScreen::_windowAnimator);
}

void RateUsBadReviewScreen::DescribeFields(platform::Fields<RateUsBadReviewScreen>& fields) {
    fields.Add("_windowAnimator", &RateUsReviewScreen::_windowAnimator);
}

PLATFORM_REGISTER_TYPE(RateUsGoodReviewScreen)
PLATFORM_REGISTER_TYPE(RateUsBadReviewScreen)

}  // namespace quorvex
