/*
 * Presents a final score by counting a label up through two optional bonuses. RunScoreAnimation
 * sets the order and the pauses, CountBonus adds one bonus with its fly text, AnimateScoreCounter
 * starts the timeline, and Count writes the eased numbers that StepValue computes. Cancellation
 * travels upwards as a false result instead of an exception, so each stage must check it before
 * going on.
 */
#include "UI/Counters/ScoreCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// True when the wait ran to its end.
platform::Task<bool> WaitUnscaled(int64_t milliseconds, platform::CancellationToken token) {
    // Only cancellation becomes false; any other exception still reaches the caller.
    try {
        co_await platform::DelayMilliseconds(milliseconds, platform::DelayType::Unscaled, token);
    } catch (const platform::OperationCanceledException&) {
        co_return false;
    }
    co_return true;
}

}  // namespace

// From 0 to 100 in 20 steps, step 10 leaves remaining at 0.5, so t is 0.875 and 87.5 rounds to 88.
// Half the steps thus cover most of the distance. `steps` is a divisor and must be above 0.
int32_t ScoreCountUp::StepValue(int32_t from, int32_t to, int32_t step, int32_t steps) {
    const float remaining = 1.0f - static_cast<float>(step) / static_cast<float>(steps);
    const float t = std::clamp(1.0f - remaining * remaining * remaining, 0.0f, 1.0f);
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    // The default rounding mode sends halves to the even neighbour.
    return platform::Math::TruncateTo<int32_t>(std::nearbyint(value));
}

platform::Task<> ScoreCountUp::Count(int32_t from, int32_t to, int32_t steps, WriteScore write,
                                     platform::CancellationToken token) {
    for (int32_t i = 0; i <= steps; ++i) {
        write(StepValue(from, to, i, steps));
        // No wait follows the last step: 20 steps make 21 writes but 20 waits, 800 ms in all.
        if (i == steps) break;
        if (!co_await WaitUnscaled(STEP_MILLISECONDS, token)) break;
    }
    // Needed after a cancelled wait, and also for large scores: single precision turns 16777217
    // into 16777216, while this write is exact.
    write(to);
}

void ScoreCountUp::WriteScoreText(int32_t score) const {
    if (auto* label = scoreText.Get()) label->SetText(std::to_string(score));
}

platform::Task<> ScoreCountUp::AnimateScoreCounter(int32_t fromScore, int32_t toScore,
                                                   platform::CancellationToken token) const {
    // No count runs here, so the timeline and its director are left alone.
    if (fromScore == toScore) {
        WriteScoreText(toScore);
        return platform::Task<>::Completed();
    }
    if (auto* director = scoreAnimationDirector.Get()) {
        director->extrapolationMode = platform::DirectorWrapMode::None;
        director->SetPlayableAsset(scoreCountupAnimation.Get());
        director->Play();
    }
    // The label is held by reference: a destroyed window leaves it null.
    platform::ObjectRef<platform::TextLabel> label = scoreText;
    // Count gets copies and a lambda that does not capture this object, so the returned task does
    // not depend on its lifetime.
    return Count(
        fromScore, toScore, steps,
        [label](int32_t value) {
            if (auto* text = label.Get()) text->SetText(std::to_string(value));
        },
        std::move(token));
}

// `current` and `bonusLabel` are references used by a coroutine, so the caller must keep both
// alive until it has finished, as RunScoreAnimation does by awaiting it.
platform::Task<bool> ScoreCountUp::CountBonus(int32_t& current, int32_t bonus, const std::string& bonusLabel,
                                              platform::CancellationToken token) const {
    const int32_t target = current + bonus;
    auto* flyText = bonusFlyText.Get();
    auto* label = bonusText.Get();
    // The message needs both its object and its label; without either the score still counts.
    if (flyText && label) {
        label->SetText(bonusLabel);
        // Not awaited, so the message plays beside the count and does not delay it.
        TaskExtensions::ForgetQuietly(flyText->PlayUnscaled(token), forgetContext);
    }
    co_await AnimateScoreCounter(current, target, token);
    // The count ends normally even when cancelled, so the token has to be asked. `current` then
    // keeps the old score although the label shows the target.
    if (token.IsCancellationRequested()) co_return false;
    current = target;
    co_return true;
}

platform::Task<> ScoreCountUp::RunScoreAnimation(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                                 std::string noReviveBonusText, std::string evolutionBonusText,
                                                 platform::CancellationToken token) const {
    // A copy: the window that started the presentation may go while it runs.
    const ScoreCountUp self = *this;
    int32_t current = initialScore;
    self.WriteScoreText(current);
    if (!co_await WaitUnscaled(FIRST_PAUSE_MILLISECONDS, token)) co_return;
    // With 1000 and bonuses of 200 and 50, the label shows 1000, waits 500 ms, counts to 1200,
    // waits 300 ms and counts to 1250. A bonus of 0 or less is skipped, here together with the
    // pause after it.
    if (noReviveBonus > 0) {
        if (!co_await self.CountBonus(current, noReviveBonus, noReviveBonusText, token)) co_return;
        if (!co_await WaitUnscaled(BETWEEN_BONUSES_MILLISECONDS, token)) co_return;
    }
    if (evolutionBonus > 0) co_await self.CountBonus(current, evolutionBonus, evolutionBonusText, token);
}

}  // namespace quorvex
