/*
 * Shows the price and rewards of an extra shift, with sounds and an optional animation on opening
 * and closing. Hide finishes through HideImmediate, which can also be called alone to close
 * without sound or animation.
 */
#include "Hub/Patrol/QuickPatrolScreen.h"

#include <utility>

#include "platform/scene/Fields.h"
#include "Constants/AudioNames.h"

namespace quorvex {

platform::Task<> QuickPatrolScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<QuickPatrolScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    // The screen is already active and the sound started here; without an animator the task ends
    // right away.
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> QuickPatrolScreen::Hide(platform::CancellationToken token) {
    // Kept in the coroutine frame to the end, since the code after the wait still uses the screen.
    auto self = KeepAlive<QuickPatrolScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    HideImmediate();
}

void QuickPatrolScreen::HideImmediate() { gameObject()->SetActive(false); }

void QuickPatrolScreen::SetEnergyRequired(int32_t energyRequired) {
    // Builds on the text already there, so this expects a label that has not yet received a
    // number.
    if (auto* text = _energyRequiredText.Get()) text->SetText(text->text() + std::to_string(energyRequired));
}

void QuickPatrolScreen::SetEnergyButtonLockedVisual(bool isLocked) {
    if (!isLocked) return;
    if (auto* image = _energyButtonImage.Get()) image->sprite = _lockedButtonSprite;
}

void QuickPatrolScreen::ClearRewards() {
    auto* parent = _rewardsParent.Get();
    if (!parent) return;
    // Runs from the last child to the first, so a removal cannot shift the indexes still to come.
    for (int i = parent->childCount() - 1; i >= 0; --i) platform::Object::Destroy(parent->GetChild(i)->gameObject());
}

void QuickPatrolScreen::DescribeFields(platform::Fields<QuickPatrolScreen>& fields) {
    using S = QuickPatrolScreen;
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_energyRequiredText", &S::_energyRequiredText)
        .Add("_energyButtonImage", &S::_energyButtonImage)
        .Add("_lockedButtonSprite", &S::_lockedButtonSprite)
        .Add("_rewardsParent", &S::_rewardsParent);
}

PLATFORM_REGISTER_TYPE(QuickPatrolScreen)

}  // namespace quorvex
