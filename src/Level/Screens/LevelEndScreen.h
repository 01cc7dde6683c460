#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "UI/Counters/ScoreCountUp.h"
#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// What the win and the defeat window share: the animator, the rewards grid and the score that
// counts up by its bonuses. Each showing's animation source cancels the one before.
class LevelEndScreen : public MenuScreen {
public:
    LevelEndScreen(const LevelEndScreen& other) = default;

    // Optional on the defeat window: without it showing and hiding complete at once.
    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _scoreText;
    platform::ObjectRef<platform::GameObject> _gridObject;
    platform::ObjectRef<platform::PlayableDirector> _scoreAnimationDirector;
    platform::ObjectRef<platform::TimelineAsset> _scoreCountupAnimation;
    platform::ObjectRef<UIFlyText> _bonusFlyText;
    platform::ObjectRef<platform::TextLabel> _bonusText;

    platform::ObjectRef<platform::Transform> GetGridParent() const;
    // Lets the score presentation run beside the caller and completes at once.
    platform::Task<> AnimateScoreWithBonuses(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                             std::string noReviveBonusText, std::string evolutionBonusText,
                                             platform::CancellationToken token);
    platform::Task<> RunScoreAnimation(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                       std::string noReviveBonusText, std::string evolutionBonusText,
                                       platform::CancellationToken token);
    platform::Task<> AnimateScoreCounter(int32_t fromScore, int32_t toScore, platform::CancellationToken token);

protected:
    LevelEndScreen(int32_t countUpSteps, const char* scoreForgetContext)
        : _countUpSteps(countUpSteps), _scoreForgetContext(scoreForgetContext) {}

    void OnAwake() override {}
    void OnDestroying() override { ReleaseAnimationSource(); }

    // A fresh animation source for a showing, cancelling the one before.
    void RenewAnimationSource();
    void CancelAnimations();

private:
    ScoreCountUp CountUp() const;
    platform::CancellationToken AnimationToken(platform::CancellationToken fallback) const;
    void ReleaseAnimationSource();

    int32_t _countUpSteps;
    const char* _scoreForgetContext;
    std::optional<platform::CancellationTokenSource> _animationCancellationTokenSource;
};

}  // namespace quorvex
