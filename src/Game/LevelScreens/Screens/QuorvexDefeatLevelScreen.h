/*
 * Declares the defeat window: the scene references it draws on, setters that fill its labels, and
 * tasks that show it, hide it and count up its score. The caller supplies finished texts and the
 * bonus amounts. Score work has one form that runs detached and one that can be awaited, and a
 * cancellation source held by the window is released when the window is destroyed.
 */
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

namespace platform {
// A declaration is enough because the class only names Fields by reference; the full template is
// needed where DescribeFields is defined.
template <typename Owner>
class Fields;
}

namespace quorvex {

// The window over a lost level. Its buttons' objects are named "BackButton" and "QuitButton".
class QuorvexDefeatLevelScreen : public MenuScreen {
public:
    // Five more than the win window uses for its own count-up.
    static constexpr int32_t COUNT_UP_STEPS = 25;

    QuorvexDefeatLevelScreen() = default;
    // A memberwise copy: the references in the copy name the same scene objects as the original's
    // until they are rebound.
    QuorvexDefeatLevelScreen(const QuorvexDefeatLevelScreen& other) = default;

    // Optional: without it showing and hiding complete at once.
    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _bestTime;
    platform::ObjectRef<platform::TextLabel> _timePlayed;
    platform::ObjectRef<platform::TextLabel> _enemiesKilled;
    platform::ObjectRef<platform::TextLabel> _scoreText;
    platform::ObjectRef<platform::TextLabel> _chapter;
    platform::ObjectRef<platform::GameObject> _gridObject;
    platform::ObjectRef<platform::GameObject> _newRecordGameObject;
    platform::ObjectRef<platform::GameObject> _bestTimeText;
    platform::ObjectRef<platform::PlayableDirector> _scoreAnimationDirector;
    platform::ObjectRef<platform::TimelineAsset> _scoreCountupAnimation;
    platform::ObjectRef<UIFlyText> _bonusFlyText;
    platform::ObjectRef<platform::TextLabel> _bonusText;

    platform::ObjectRef<platform::Transform> GetGridParent() const;
    // Neither animation changes the object's active state. Each showing gets a fresh animation
    // source, cancelling the one before.
    platform::Task<> DoShowAnimation(platform::CancellationToken token);
    // Whoever calls this must deactivate the object afterwards, and activate it before showing.
    // WinLevelScreen does both inside its own Show and Hide.
    platform::Task<> DoHideAnimation(platform::CancellationToken token);
    // At once and without a sound.
    void Hide();
    // Times and chapter arrive as finished text, so formatting and translation belong to the
    // caller; kills and score arrive as numbers.
    void SetTimePlayed(const std::string& timePlayed);
    void SetChapter(const std::string& chapter);
    void SetEnemiesKilled(int32_t enemiesKilled);
    void SetScore(int32_t score);
    // Whether the time is a record is decided by the caller and passed in, since a text cannot be
    // compared as a duration.
    void SetBestTime(const std::string& bestTime, bool isNewRecord);
    void HideBestTime();
    // Lets the score presentation run beside the caller and completes at once.
    platform::Task<> AnimateScoreWithBonuses(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                             std::string noReviveBonusText, std::string evolutionBonusText,
                                             platform::CancellationToken token);
    // The texts are taken by value because the task may outlive the caller's strings when it is
    // started detached.
    platform::Task<> RunScoreAnimation(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                       std::string noReviveBonusText, std::string evolutionBonusText,
                                       platform::CancellationToken token);
    platform::Task<> AnimateScoreCounter(int32_t fromScore, int32_t toScore, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<QuorvexDefeatLevelScreen>& fields);

protected:
    void OnAwake() override {}
    // Ties the animation source to the window's life, so that score work does not depend on the
    // caller to be ended.
    void OnDestroying() override { ReleaseAnimationSource(); }

private:
    // Returned by value; the window stores no counter among its members.
    ScoreCountUp CountUp() const;
    platform::CancellationToken AnimationToken(platform::CancellationToken fallback) const;
    void ReleaseAnimationSource();
    void CancelAnimations();

    // Empty after construction, so the helpers that use it have to allow for its absence.
    std::optional<platform::CancellationTokenSource> _animationCancellationTokenSource;
};

}  // namespace quorvex
