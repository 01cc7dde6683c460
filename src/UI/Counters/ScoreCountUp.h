#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "UI/FlyTexts/UIFlyText.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// The score of the end-of-level windows: after a pause it counts up by each bonus that is above
// 0, easing out, on the unscaled clock so that a paused level still counts. Every object but the
// score label may be missing.
struct ScoreCountUp {
    using WriteScore = std::function<void(int32_t)>;

    static constexpr int64_t STEP_MILLISECONDS = 40;
    static constexpr int64_t FIRST_PAUSE_MILLISECONDS = 500;
    static constexpr int64_t BETWEEN_BONUSES_MILLISECONDS = 300;

    platform::ObjectRef<platform::TextLabel> scoreText;
    platform::ObjectRef<platform::PlayableDirector> scoreAnimationDirector;
    platform::ObjectRef<platform::TimelineAsset> scoreCountupAnimation;
    platform::ObjectRef<UIFlyText> bonusFlyText;
    platform::ObjectRef<platform::TextLabel> bonusText;
    int32_t steps = 20;
    // The label of the fly texts let go.
    std::string forgetContext;

    // from + (to - from) * (1 - (1 - step/steps)^3) in single precision, halves to the even
    // neighbour.
    static int32_t StepValue(int32_t from, int32_t to, int32_t step, int32_t steps);
    // Writes the steps 0 to `steps`, STEP_MILLISECONDS apart, then `to`. A cancelled wait writes
    // `to` and ends normally.
    static platform::Task<> Count(int32_t from, int32_t to, int32_t steps, WriteScore write,
                                  platform::CancellationToken token);

    void WriteScoreText(int32_t score) const;
    // Plays the count-up timeline once beside the count; equal ends only write the score.
    platform::Task<> AnimateScoreCounter(int32_t fromScore, int32_t toScore, platform::CancellationToken token) const;
    // The whole presentation; a cancellation stops it quietly, the score label keeping the value
    // reached (the running count lands on its target).
    platform::Task<> RunScoreAnimation(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                       std::string noReviveBonusText, std::string evolutionBonusText,
                                       platform::CancellationToken token) const;

private:
    // False once cancelled.
    platform::Task<bool> CountBonus(int32_t& current, int32_t bonus, const std::string& bonusLabel,
                                    platform::CancellationToken token) const;
};

}  // namespace quorvex
