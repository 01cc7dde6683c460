/*
 * Drives the window over a won level: it fills the labels, shows and hides the window with sounds,
 * and leaves score counting to ScoreCountUp. Score work draws its token from a source that Show
 * replaces, both Hide overloads cancel and destruction releases. Show should therefore come before
 * the score animation; otherwise the count runs on the caller's token and hiding the window does
 * not stop it. Labels, stamp and animator are each tested before use, so a missing one is skipped.
 */
#include "Game/LevelScreens/Screens/WinLevelScreen.h"

#include <string>
#include <utility>

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// Gives an empty reference when the grid object is unset, so callers must test the result before
// parenting anything to it.
platform::ObjectRef<platform::Transform> WinLevelScreen::GetGridParent() const {
    auto* grid = _gridObject.Get();
    return grid ? platform::ObjectRef<platform::Transform>(grid->transform()) : platform::ObjectRef<platform::Transform>();
}

// Nothing in this class switches the sprite or material back, so the instance keeps this look once
// it is applied.
void WinLevelScreen::PrepareRaidsWinScreen() {
    if (auto* stamp = _stampImage.Get()) stamp->sprite = _stampSprite;
    if (auto* title = _titleText.Get()) title->fontMaterial = _titleFontMaterial;
}

// Numbers are written as plain decimals without grouping: a score of 12500 reads "12500".
void WinLevelScreen::UpdateWinLevelScreen(const std::string& titleText, const std::string& chapterText,
                                          int32_t enemiesKilled, int32_t score) {
    if (auto* label = _titleText.Get()) label->SetText(titleText);
    if (auto* label = _chapterText.Get()) label->SetText(chapterText);
    if (auto* label = _enemiesKilledText.Get()) label->SetText(std::to_string(enemiesKilled));
    if (auto* label = _scoreText.Get()) label->SetText(std::to_string(score));
}

// Cancels first so that running score work is told to stop before its source is disposed. The
// reset makes a second call return at once and lets AnimationToken fall back again.
void WinLevelScreen::ReleaseAnimationSource() {
    if (!_animationCancellationTokenSource) return;
    _animationCancellationTokenSource->Cancel();
    _animationCancellationTokenSource->Dispose();
    _animationCancellationTokenSource.reset();
}

// Keeps the source in place, unlike ReleaseAnimationSource. Score work started after a hide thus
// receives an already cancelled token, not the caller's live one.
void WinLevelScreen::CancelAnimations() {
    if (_animationCancellationTokenSource) _animationCancellationTokenSource->Cancel();
}

// The two tokens are not combined: while a source exists its token replaces the caller's, and the
// caller's then has no effect on score work.
platform::CancellationToken WinLevelScreen::AnimationToken(platform::CancellationToken fallback) const {
    return _animationCancellationTokenSource ? _animationCancellationTokenSource->Token() : std::move(fallback);
}

platform::Task<> WinLevelScreen::Show(platform::CancellationToken token) {
    // Holds the screen across the co_await, where the coroutine is suspended and still needs its
    // members afterwards.
    auto self = KeepAlive<WinLevelScreen>();
    // Comes before the animation because a previous Hide leaves the object inactive.
    gameObject()->SetActive(true);
    PlaySound("winchapter");
    // Emplacing alone would replace the old source without cancelling it, and a count-up from the
    // last showing could go on writing to the same label.
    ReleaseAnimationSource();
    _animationCancellationTokenSource.emplace();
    // The window animation follows the caller's token, not the new source, so CancelAnimations
    // does not interrupt it.
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(token);
}

// Stops the count-up first, then plays the closing animation, and deactivates last so that the
// animation can still be seen.
platform::Task<> WinLevelScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<WinLevelScreen>();
    CancelAnimations();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    // A window already hidden at once has no running player to animate it.
    auto* animator = _windowAnimator.Get();
    if (animator && !IsDestroyed() && gameObject()->activeInHierarchy()) co_await animator->Hide(token);
    // Tested again because the window may have been destroyed while the animation was awaited.
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

// The overload without a token skips the animation and is finished on return, but still cancels
// score work and plays the closing sound.
void WinLevelScreen::Hide() {
    CancelAnimations();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

// Built afresh from the current references on each call. The initializer is positional, so its
// order must follow the members of ScoreCountUp.
ScoreCountUp WinLevelScreen::CountUp() const {
    return ScoreCountUp{_scoreText,    _scoreAnimationDirector, _scoreCountupAnimation,
                        _bonusFlyText, _bonusText,              COUNT_UP_STEPS,
                        ForgetContexts::GameStateLevelWin1};
}

platform::Task<> WinLevelScreen::AnimateScoreWithBonuses(int32_t initialScore, int32_t noReviveBonus,
                                                         int32_t evolutionBonus, std::string noReviveBonusText,
                                                         std::string evolutionBonusText,
                                                         platform::CancellationToken token) {
    // The running task is handed to ForgetQuietly and a completed one returned, so awaiting this
    // method does not wait for the count. A caller that needs the end of the count awaits
    // RunScoreAnimation.
    TaskExtensions::ForgetQuietly(RunScoreAnimation(initialScore, noReviveBonus, evolutionBonus,
                                                    std::move(noReviveBonusText), std::move(evolutionBonusText),
                                                    std::move(token)),
                                  ForgetContexts::GameStateLevelWin1);
    return platform::Task<>::Completed();
}

platform::Task<> WinLevelScreen::RunScoreAnimation(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                                   std::string noReviveBonusText, std::string evolutionBonusText,
                                                   platform::CancellationToken token) {
    return CountUp().RunScoreAnimation(initialScore, noReviveBonus, evolutionBonus, std::move(noReviveBonusText),
                                       std::move(evolutionBonusText), AnimationToken(std::move(token)));
}

// Counts between two given values without bonuses, under the same token rule as RunScoreAnimation.
platform::Task<> WinLevelScreen::AnimateScoreCounter(int32_t fromScore, int32_t toScore,
                                                     platform::CancellationToken token) {
    return CountUp().AnimateScoreCounter(fromScore, toScore, AnimationToken(std::move(token)));
}

// The strings are separate from the member pointers, so renaming a member does not change the name
// its field is described under. The cancellation source is left out, being run-time state and not
// a scene reference.
void WinLevelScreen::DescribeFields(platform::Fields<WinLevelScreen>& fields) {
    using W = WinLevelScreen;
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
