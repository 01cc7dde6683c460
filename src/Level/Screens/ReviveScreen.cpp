/*
 * Runs the revive window: opening and closing with sound and animation, the token balance, the
 * look of the token and advertisement buttons, and two flying messages. Show activates the object
 * before animating, and Hide deactivates it after its animation ends; HideImmediate is that last
 * step and can also be called alone. The animator, label, image and fly text references are
 * checked before use, so a template without one loses only that effect.
 */
#include "Level/Screens/ReviveScreen.h"

#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

// Not a coroutine: the text is moved and Play is called before this function returns, and the
// caller awaits Play's own task. A missing text gives an already completed task, so the result can
// be awaited either way. Only x changes; y stays as it was.
platform::Task<> PlayFlyTextAt(const platform::ObjectRef<UIFlyTextAnimator>& flyText, float xPosition,
                               platform::CancellationToken token) {
    auto* text = flyText.Get();
    if (!text) return platform::Task<>::Completed();
    auto* rect = text->rectTransform();
    rect->anchoredPosition.x = xPosition;
    return text->Play(std::move(token));
}

}  // namespace

platform::Task<> ReviveScreen::Show(platform::CancellationToken token) {
    // Holds the screen through the await below, since the task may outlast other references to it.
    auto self = KeepAlive<ReviveScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> ReviveScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<ReviveScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    HideImmediate();
}

void ReviveScreen::HideImmediate() {
    // The screen may have been destroyed while Hide was waiting for its animation.
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void ReviveScreen::SetTokenBalance(int32_t tokenBalance) {
    if (auto* label = _reviveTokensBalanceText.Get()) label->SetText(std::to_string(tokenBalance));
}

void ReviveScreen::SetTokenButtonState(bool hasEnoughTokens) {
    if (auto* image = _useTokenButtonImage.Get(); image && !hasEnoughTokens) image->sprite = _lockedButtonSprite;
}

void ReviveScreen::SetAdButtonState(bool adsAvailable) {
    if (auto* image = _watchAdButtonImage.Get(); image && !adsAvailable) image->sprite = _lockedButtonSprite;
}

platform::Task<> ReviveScreen::PlayAdNotAvailableFlyText(float xPosition, platform::CancellationToken token) {
    return PlayFlyTextAt(_adNotAvailableFlyText, xPosition, std::move(token));
}

platform::Task<> ReviveScreen::PlayNotEnoughTokensFlyText(float xPosition, platform::CancellationToken token) {
    return PlayFlyTextAt(_notEnoughTokensFlyText, xPosition, std::move(token));
}

void ReviveScreen::DescribeFields(platform::Fields<ReviveScreen>& fields) {
    fields.Add("_windowAnimator", &ReviveScreen::_windowAnimator)
        .Add("_watchAdButton", &ReviveScreen::_watchAdButton)
        .Add("_useTokenButton", &ReviveScreen::_useTokenButton)
        .Add("_loseProgressButton", &ReviveScreen::_loseProgressButton)
        .Add("_reviveTokensBalanceText", &ReviveScreen::_reviveTokensBalanceText)
        .Add("_adNotAvailableFlyText", &ReviveScreen::_adNotAvailableFlyText)
        .Add("_notEnoughTokensFlyText", &ReviveScreen::_notEnoughTokensFlyText)
        .Add("_watchAdButtonImage", &ReviveScreen::_watchAdButtonImage)
        .Add("_useTokenButtonImage", &ReviveScreen::_useTokenButtonImage)
        .Add("_lockedButtonSprite", &ReviveScreen::_lockedButtonSprite);
}

PLATFORM_REGISTER_TYPE(ReviveScreen)

}  // namespace quorvex
