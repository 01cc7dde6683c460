/*
 * Shows the extra-energy popup: its window animation with sounds, its number labels and its
 * feedback texts. Show activates the object before animating and Hide deactivates it afterwards.
 * The number setters go through SetNumber and the feedback texts through PlayFlyText, and both
 * pass over a missing reference. No number is kept here apart from the labels, so the caller must
 * set them again when a value changes.
 */
#include "Hub/Energy/ExtraEnergyScreen.h"

#include <string>
#include <utility>

#include "platform/scene/Fields.h"

#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

// An empty reference is skipped, so a popup without one of the labels still shows its other
// numbers.
void SetNumber(const platform::ObjectRef<platform::TextLabel>& label, const std::string& text) {
    if (auto* target = label.Get()) target->SetText(text);
}

}  // namespace

platform::Task<> ExtraEnergyScreen::Show(platform::CancellationToken token) {
    // Held in the coroutine while it is suspended, so that the screen outlives the wait for the
    // animation.
    auto self = KeepAlive<ExtraEnergyScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> ExtraEnergyScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<ExtraEnergyScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    // Comes after the wait so that the closing animation can be seen. An exception from the
    // animation skips this line, so the caller must still dispose of the screen.
    HideImmediate();
}

void ExtraEnergyScreen::HideImmediate() { gameObject()->SetActive(false); }

void ExtraEnergyScreen::SetFirstPanelGemsRequiredText(int32_t gems) { SetNumber(_firstPanelGemsRequiredText, std::to_string(gems)); }

// An amount of 5 reads "x5", unlike the gem price and the uses left, which are bare numbers.
void ExtraEnergyScreen::SetFirstPanelEnergyAmountText(int32_t energy) {
    SetNumber(_firstPanelEnergyAmountText, "x" + std::to_string(energy));
}

void ExtraEnergyScreen::SetSecondEnergyAmountText(int32_t energy) {
    SetNumber(_secondPanelEnergyAmountText, "x" + std::to_string(energy));
}

void ExtraEnergyScreen::SetFirstPanelAvailableOptions(int32_t count) {
    SetNumber(_firstPanelAvailableOptionsText, std::to_string(count));
}

void ExtraEnergyScreen::SetSecondPanelAvailableOptions(int32_t count) {
    SetNumber(_secondPanelAvailableOptionsText, std::to_string(count));
}

// Here and in the next four methods x ends up in anchoredPosition, so callers convert a screen
// position to UI coordinates first.
platform::Task<> ExtraEnergyScreen::PlayCannotBuyFlyText(float x, platform::CancellationToken token) {
    return PlayFlyText(_cannotBuyFlyText, x, std::move(token));
}

platform::Task<> ExtraEnergyScreen::PlayNotAvailableFlyText(float x, platform::CancellationToken token) {
    return PlayFlyText(_notAvailableFlyText, x, std::move(token));
}

platform::Task<> ExtraEnergyScreen::PlayNotEnoughGemsFlyText(float x, platform::CancellationToken token) {
    return PlayFlyText(_notEnoughGemsFlyText, x, std::move(token));
}

platform::Task<> ExtraEnergyScreen::PlayMaxEnergyFlyText(float x, platform::CancellationToken token) {
    return PlayFlyText(_maxEnergyFlyText, x, std::move(token));
}

platform::Task<> ExtraEnergyScreen::PlayAdNotAvailableFlyText(float x, platform::CancellationToken token) {
    return PlayFlyText(_adNotAvailableFlyText, x, std::move(token));
}

platform::Task<> ExtraEnergyScreen::PlayFlyText(platform::ObjectRef<UIFlyTextBase> flyText, float x, platform::CancellationToken token) {
    // This is a plain function, not a coroutine: the reference is read and the text moved during
    // the call, before the task is handed back.
    auto* text = flyText.Get();
    platform::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return platform::Task<>::Completed();
    rect->anchoredPosition = {x, rect->anchoredPosition.y};
    return text->Play(std::move(token));
}

void ExtraEnergyScreen::DescribeFields(platform::Fields<ExtraEnergyScreen>& fields) {
    using S = ExtraEnergyScreen;
    // Each string repeats the name of the member beside it. Swapping two members of the same type
    // would still compile, so keep the pairs in step.
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_cannotBuyFlyText", &S::_cannotBuyFlyText)
        .Add("_notAvailableFlyText", &S::_notAvailableFlyText)
        .Add("_notEnoughGemsFlyText", &S::_notEnoughGemsFlyText)
        .Add("_maxEnergyFlyText", &S::_maxEnergyFlyText)
        .Add("_adNotAvailableFlyText", &S::_adNotAvailableFlyText)
        .Add("_firstPanelGemsRequiredText", &S::_firstPanelGemsRequiredText)
        .Add("_firstPanelEnergyAmountText", &S::_firstPanelEnergyAmountText)
        .Add("_secondPanelEnergyAmountText", &S::_secondPanelEnergyAmountText)
        .Add("_firstPanelAvailableOptionsText", &S::_firstPanelAvailableOptionsText)
        .Add("_secondPanelAvailableOptionsText", &S::_secondPanelAvailableOptionsText);
}

PLATFORM_REGISTER_TYPE(ExtraEnergyScreen)

}  // namespace quorvex
