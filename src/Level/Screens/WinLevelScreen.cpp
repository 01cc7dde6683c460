/*
 * Fills, shows and hides the window for a won level. The texts, and the raid look where wanted,
 * are written straight into the referenced scene objects, while showing and hiding work on the
 * game object, its sound and the window animator. Both hides cancel the running animations first;
 * one then awaits the closing animation, the other switches the object off at once.
 */
#include "Level/Screens/WinLevelScreen.h"

#include <string>
#include <utility>

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "platform/scene/Fields.h"

namespace quorvex {

WinLevelScreen::WinLevelScreen() : LevelEndScreen(COUNT_UP_STEPS, ForgetContexts::GameStateLevelWin1) {}

void WinLevelScreen::PrepareRaidsWinScreen() {
    // Each reference is tested on its own, so a missing stamp doesn't keep the title from getting
    // its material.
    if (auto* stamp = _stampImage.Get()) stamp->sprite = _stampSprite;
    if (auto* title = _titleText.Get()) title->fontMaterial = _titleFontMaterial;
}

void WinLevelScreen::UpdateWinLevelScreen(const std::string& titleText, const std::string& chapterText,
                                          int32_t enemiesKilled, int32_t score) {
    if (auto* label = _titleText.Get()) label->SetText(titleText);
    if (auto* label = _chapterText.Get()) label->SetText(chapterText);
    if (auto* label = _enemiesKilledText.Get()) label->SetText(std::to_string(enemiesKilled));
    if (auto* label = _scoreText.Get()) label->SetText(std::to_string(score));
}

platform::Task<> WinLevelScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<WinLevelScreen>();
    // The object has to be active before its animator is asked to play.
    gameObject()->SetActive(true);
    PlaySound(AudioNames::WINCHAPTER);
    RenewAnimationSource();
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(token);
}

platform::Task<> WinLevelScreen::Hide(platform::CancellationToken token) {
    // This local stays in the coroutine frame across the wait below. The scene object can still be
    // destroyed meanwhile, which is why IsDestroyed is asked again afterwards.
    auto self = KeepAlive<WinLevelScreen>();
    CancelAnimations();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    // A window already hidden at once has no running player to animate it.
    auto* animator = _windowAnimator.Get();
    if (animator && !IsDestroyed() && gameObject()->activeInHierarchy()) co_await animator->Hide(token);
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

// Runs to its end within the call, for callers that can't await; no closing animation is played.
void WinLevelScreen::Hide() {
    CancelAnimations();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void WinLevelScreen::DescribeFields(platform::Fields<WinLevelScreen>& fields) {
    using W = WinLevelScreen;
    // Ties each name to the member it fills. Those not declared in WinLevelScreen, such as
    // _windowAnimator, are inherited, and a new reference needs its own entry here to be
    // described.
    fields.Add("_windowAnimator", &W::_windowAnimator)
        .Add("_titleText", &W::_titleText)
        .Add("_chapterText", &W::_chapterText)
        .Add("_enemiesKilledText", &W::_enemiesKilledText)
        .Add("_scoreText", &W::_scoreText)
        .Add("_gridObject", &W::_gridObject)
        .Add("_scoreAnimationDirector", &W::_scoreAnimationDirector)
        .Add("_scoreCountupAnimation", &W::_scoreCountupAnimation)
        .Add("_bonusFlyText", &W::_bonusFlyText)
        .Add("_bonusText", &W::_bonusText)
        .Add("_stampImage", &W::_stampImage)
        .Add("_stampSprite", &W::_stampSprite)
        .Add("_titleFontMaterial", &W::_titleFontMaterial);
}

PLATFORM_REGISTER_TYPE(WinLevelScreen)

}  // namespace quorvex
