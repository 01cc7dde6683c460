/*
 * Runs the score count-up of an end-of-level window and ties it to one cancellation source.
 * RenewAnimationSource opens a showing, and the score methods then take their token from that
 * source through AnimationToken and hand the work to a ScoreCountUp. CancelAnimations stops a
 * running count but keeps the source, while ReleaseAnimationSource also disposes of it and empties
 * the optional.
 */
#include "Level/Screens/LevelEndScreen.h"

#include <utility>

#include "Utils/TaskExtensions.h"

namespace quorvex {

platform::ObjectRef<platform::Transform> LevelEndScreen::GetGridParent() const {
    auto* grid = _gridObject.Get();
    return grid ? platform::ObjectRef<platform::Transform>(grid->transform()) : platform::ObjectRef<platform::Transform>();
}

// Cancelling comes before disposing so that holders of the token are told to stop while the source
// still works. The reset turns a repeated call into a no-op.
void LevelEndScreen::ReleaseAnimationSource() {
    if (!_animationCancellationTokenSource) return;
    _animationCancellationTokenSource->Cancel();
    _animationCancellationTokenSource->Dispose();
    _animationCancellationTokenSource.reset();
}

void LevelEndScreen::RenewAnimationSource() {
    ReleaseAnimationSource();
    _animationCancellationTokenSource.emplace();
}

void LevelEndScreen::CancelAnimations() {
    if (_animationCancellationTokenSource) _animationCancellationTokenSource->Cancel();
}

// An existing source wins outright: the caller's token is then ignored, not linked. After
// CancelAnimations the source is still present, so new counts receive an already cancelled token
// until the next renewal.
platform::CancellationToken LevelEndScreen::AnimationToken(platform::CancellationToken fallback) const {
    return _animationCancellationTokenSource ? _animationCancellationTokenSource->Token() : std::move(fallback);
}

ScoreCountUp LevelEndScreen::CountUp() const {
    return ScoreCountUp{_scoreText,    _scoreAnimationDirector, _scoreCountupAnimation,
                        _bonusFlyText, _bonusText,              _countUpSteps,
                        _scoreForgetContext};
}

platform::Task<> LevelEndScreen::AnimateScoreWithBonuses(int32_t initialScore, int32_t noReviveBonus,
                                                         int32_t evolutionBonus, std::string noReviveBonusText,
                                                         std::string evolutionBonusText,
                                                         platform::CancellationToken token) {
    // The returned task says nothing about the end or outcome of the count; a caller that has to
    // wait for it awaits RunScoreAnimation itself.
    TaskExtensions::ForgetQuietly(RunScoreAnimation(initialScore, noReviveBonus, evolutionBonus,
                                                    std::move(noReviveBonusText), std::move(evolutionBonusText),
                                                    std::move(token)),
                                  _scoreForgetContext);
    return platform::Task<>::Completed();
}

platform::Task<> LevelEndScreen::RunScoreAnimation(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                                   std::string noReviveBonusText, std::string evolutionBonusText,
                                                   platform::CancellationToken token) {
    return CountUp().RunScoreAnimation(initialScore, noReviveBonus, evolutionBonus, std::move(noReviveBonusText),
                                       std::move(evolutionBonusText), AnimationToken(std::move(token)));
}

platform::Task<> LevelEndScreen::AnimateScoreCounter(int32_t fromScore, int32_t toScore,
                                                     platform::CancellationToken token) {
    return CountUp().AnimateScoreCounter(fromScore, toScore, AnimationToken(std::move(token)));
}

}  // namespace quorvex
