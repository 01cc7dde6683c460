/*
 * Controls a popup with two variants, one for missing coins and one for missing remnant, and opens
 * and closes it with a sound and a window animation. The variant and title are set apart from
 * Show, so they should be in place before it makes the popup visible.
 */
#include "Game/Evolve/EvolveOutOfResource.h"

#include "platform/scene/Fields.h"
#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

}  // namespace

void EvolveOutOfResource::SetupCorrectResource(bool isMissingCoins) {
    // Both variants are switched on each call, so a reused popup doesn't keep parts of the one
    // shown before.
    SetActiveIfPresent(_goToShopButton, isMissingCoins);
    SetActiveIfPresent(_coinsBackground, isMissingCoins);
    SetActiveIfPresent(_goToTrialsButton, !isMissingCoins);
    SetActiveIfPresent(_remnantBackground, !isMissingCoins);
}

void EvolveOutOfResource::UpdateTitleText(const std::string& text) {
    if (auto* label = _titleText.Get()) label->SetText(text);
}

platform::Task<> EvolveOutOfResource::Show(platform::CancellationToken token) {
    // Held in the coroutine's frame, so the component stays alive while the animation is awaited.
    auto self = KeepAlive<EvolveOutOfResource>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> EvolveOutOfResource::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<EvolveOutOfResource>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    // The popup can be destroyed during the animation, hence the check. Deactivating any earlier
    // would hide the closing animation.
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void EvolveOutOfResource::DescribeFields(platform::Fields<EvolveOutOfResource>& fields) {
    fields.Add("_windowAnimator", &EvolveOutOfResource::_windowAnimator)
        .Add("_titleText", &EvolveOutOfResource::_titleText)
        .Add("_goToShopButton", &EvolveOutOfResource::_goToShopButton)
        .Add("_goToTrialsButton", &EvolveOutOfResource::_goToTrialsButton)
        .Add("_coinsBackground", &EvolveOutOfResource::_coinsBackground)
        .Add("_remnantBackground", &EvolveOutOfResource::_remnantBackground);
}

PLATFORM_REGISTER_TYPE(EvolveOutOfResource)

}  // namespace quorvex
