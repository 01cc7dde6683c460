/*
 * Turns a survival time into a bar fill, objective and reward looks, and confetti. Times enter
 * through SetProgressBar, which sets the bar directly or has it rise from the last best time.
 * Tiers() gathers the separately named references below into three records of the same shape,
 * which IsReached and SetTierLook take one at a time. What changes from call to call is the last
 * bar fill and the three confetti flags.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "UI/ProgressBarWidget.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
// A declaration is enough here because DescribeFields takes it by reference; code that calls into
// it needs the full definition.
template <typename Owner>
class Fields;
}

namespace quorvex {

// A chapter's time objectives: the best survival time against 15 minutes, three objectives at
// 5, 10 and 15 minutes with up to three rewards each, a tip, and confetti for a newly reached
// objective. Each tier celebrates at most once per created screen.
class ChapterProgressScreen : public MenuScreen {
public:
    // 15 minutes times 60 seconds. A time of 450 seconds is half the bar, 450 / 900 = 0.5.
    static constexpr float FULL_BAR_SECONDS = 900.0f;
    // Five minutes is 300 / 900 = 0.333 of the bar, so this limit sits just below the exact share
    // and corresponds to 297 seconds. Rounding it up to 0.34 would ask for 306 seconds and deny
    // the tier at five minutes.
    static constexpr float FIRST_TIER_FILL = 0.33f;
    // Rounded down in the same way: ten minutes is 600 / 900 = 0.667, and 0.66 corresponds to 594
    // seconds.
    static constexpr float SECOND_TIER_FILL = 0.66f;
    // This limit has no margin. Adding 0.01f a hundred times in float arithmetic does not give
    // exactly 1.0, so a stepped fill cannot rely on the sum alone to meet it.
    static constexpr float THIRD_TIER_FILL = 1.0f;

    ChapterProgressScreen() = default;
    // Copies member by member, including the confetti flags and _barFill, so a copy starts from
    // whatever state its source is in.
    ChapterProgressScreen(const ChapterProgressScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<ProgressBarWidget> _progressBarWidget;
    // Nine slots, three per tier. GetRewardParent(2, 3) means _tenMinutesThirdReward, and in the
    // list given to HideRewards that slot is entry (2 - 1) * 3 + (3 - 1) = 5.
    platform::ObjectRef<platform::GameObject> _fiveMinutesFirstReward;
    platform::ObjectRef<platform::GameObject> _fiveMinutesSecondReward;
    platform::ObjectRef<platform::GameObject> _fiveMinutesThirdReward;
    platform::ObjectRef<platform::GameObject> _tenMinutesFirstReward;
    platform::ObjectRef<platform::GameObject> _tenMinutesSecondReward;
    platform::ObjectRef<platform::GameObject> _tenMinutesThirdReward;
    platform::ObjectRef<platform::GameObject> _fifteenMinutesFirstReward;
    platform::ObjectRef<platform::GameObject> _fifteenMinutesSecondReward;
    platform::ObjectRef<platform::GameObject> _fifteenMinutesThirdReward;
    platform::ObjectRef<platform::GameObject> _secondRewardsParent;
    platform::ObjectRef<platform::GameObject> _thirdRewardsParent;
    platform::ObjectRef<platform::Image> _fiveMinutesObjectiveImage;
    platform::ObjectRef<platform::Image> _tenMinutesObjectiveImage;
    platform::ObjectRef<platform::Image> _fifteenMinutesObjectiveImage;
    platform::ObjectRef<platform::Image> _fiveMinutesFirstRewardImage;
    platform::ObjectRef<platform::Image> _fiveMinutesSecondRewardImage;
    platform::ObjectRef<platform::Image> _fiveMinutesThirdRewardImage;
    platform::ObjectRef<platform::Image> _tenMinutesFirstRewardImage;
    platform::ObjectRef<platform::Image> _tenMinutesSecondRewardImage;
    platform::ObjectRef<platform::Image> _tenMinutesThirdRewardImage;
    platform::ObjectRef<platform::Image> _fifteenMinutesFirstRewardImage;
    platform::ObjectRef<platform::Image> _fifteenMinutesSecondRewardImage;
    platform::ObjectRef<platform::Image> _fifteenMinutesThirdRewardImage;
    platform::ObjectRef<platform::PlayableDirector> _fiveMinutesFirstRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _fiveMinutesSecondRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _fiveMinutesThirdRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _tenMinutesFirstRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _tenMinutesSecondRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _tenMinutesThirdRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _fifteenMinutesFirstRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _fifteenMinutesSecondRewardDirector;
    platform::ObjectRef<platform::PlayableDirector> _fifteenMinutesThirdRewardDirector;
    platform::ObjectRef<platform::Sprite> _completedObjectiveSprite;
    platform::ObjectRef<platform::Sprite> _uncompletedObjectiveSprite;
    platform::ObjectRef<platform::Sprite> _completedRewardSprite;
    platform::ObjectRef<platform::Sprite> _uncompletedRewardSprite;
    platform::ObjectRef<platform::Sprite> _finalBossSprite;
    platform::ObjectRef<platform::Image> _finalBossImage;
    platform::ObjectRef<platform::ParticleSystem> _barParticles;
    platform::ObjectRef<platform::ParticleSystem> _leftConfettiParticles;
    platform::ObjectRef<platform::ParticleSystem> _rightConfettiParticles;
    platform::ObjectRef<platform::PlayableDirector> _bossConfettiDirector;
    platform::ObjectRef<platform::TextLabel> _loseTipText;
    // Fill added per frame while the bar animates, as a fraction of the full bar.
    float _progressBarIncreaseValue = 0.01f;
    // One flag per tier, reached through Tier::confettiPlayed. They begin false, and setting one
    // back to false would let that tier celebrate again on the same screen.
    bool _firstRewardConfettiPlayed = false;
    bool _secondRewardConfettiPlayed = false;
    bool _thirdRewardConfettiPlayed = false;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void SetLoseTip(const std::string& text);
    // Fills from lastBestTime when the new time is above it, else sets the bar at once.
    void SetProgressBar(float seconds, float lastBestTime, bool isGameWon, platform::CancellationToken token);
    // With the default step of 0.01 a frame, a rise over the whole bar takes about 100 frames, so
    // its length in seconds depends on the frame rate.
    platform::Task<> PlayFillAnimation(float currentLevel, float targetLevel, bool isGameWon,
                                       platform::CancellationToken token);
    void PlayBossConfetti();
    // rewardIndex 1-3 is the tier, rewardCount 1-3 the slot; any other pair answers the first
    // five-minute slot without activating anything.
    platform::Transform* GetRewardParent(int32_t rewardIndex, int32_t rewardCount);
    // Deactivates each slot whose entry is 0, five-minute slots first.
    void HideRewards(const std::vector<int32_t>& rewards);
    // The fill the bar was last set to, of 1.
    float BarFill() const { return _barFill; }

    static void DescribeFields(platform::Fields<ChapterProgressScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    // Points at the members of one screen and owns nothing, so it must not outlive that screen.
    // The pointers let shared code change the real references and flag even when it holds a copy
    // of the record.
    struct Tier {
        platform::ObjectRef<platform::Image>* objective;
        std::array<platform::ObjectRef<platform::Image>*, 3> rewardImages;
        std::array<platform::ObjectRef<platform::GameObject>*, 3> rewardSlots;
        std::array<platform::ObjectRef<platform::PlayableDirector>*, 3> directors;
        bool* confettiPlayed;
        float threshold;
    };

    // Builds the records by value for this instance. Storing them as a member would break the
    // defaulted copy, whose pointers would still lead to the source screen.
    std::array<Tier, 3> Tiers();
    // Static, so it has no access to _barFill: the caller passes the fill to judge.
    static bool IsReached(const Tier& tier, float fill, bool isGameWon);
    void SetBar(float fill);
    // The boss flag comes from the caller because a Tier does not record which of the three it
    // describes.
    void SetTierLook(const Tier& tier, bool reached, bool isBossTier);

    // Starts at 0, which is what BarFill() answers until the bar is first set.
    float _barFill = 0.0f;
};

}  // namespace quorvex
