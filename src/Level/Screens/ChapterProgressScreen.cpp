/*
 * Shows how far a run got on a bar with three reward tiers. SetProgressBar turns seconds into a
 * fill and either sets the bar at once or, when the last best is beaten, starts PlayFillAnimation,
 * which moves it frame by frame and celebrates the tiers it crosses. Both paths use Tiers to reach
 * the members by index and IsReached to judge them, so their looks agree. Reward slots are handled
 * apart from the bar: GetRewardParent opens one for a reward, and HideRewards closes the empty
 * ones.
 */
#include "Level/Screens/ChapterProgressScreen.h"

#include <string>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

// The same constant starts and stops the sound, so the calls cannot drift apart.
constexpr const char* kProgressSound = AudioNames::CHAPTER_PROGRESS_BAR_PROGRESS;
constexpr const char* kFireworksSound = AudioNames::CHAPTER_PROGRESS_BAR_FIREWORKS;
constexpr const char* kMaximumSound = AudioNames::CHAPTER_PROGRESS_BAR_MAXIMUM;

void SetSprite(platform::ObjectRef<platform::Image>* image, const platform::ObjectRef<platform::Sprite>& sprite) {
    if (auto* target = image ? image->Get() : nullptr) target->sprite = sprite;
}

void PlayParticles(const platform::ObjectRef<platform::ParticleSystem>& particles) {
    if (auto* system = particles.Get()) system->Play();
}

}  // namespace

// Groups the members by tier so that loops can handle them alike. The entries are pointers into
// this screen, so changes made through them reach the fields, and the table must not outlive the
// screen. The order counts: index 2 is treated as the boss tier, and GetRewardParent and
// HideRewards work out their index from it.
std::array<ChapterProgressScreen::Tier, 3> ChapterProgressScreen::Tiers() {
    return {{
        {&_fiveMinutesObjectiveImage,
         {&_fiveMinutesFirstRewardImage, &_fiveMinutesSecondRewardImage, &_fiveMinutesThirdRewardImage},
         {&_fiveMinutesFirstReward, &_fiveMinutesSecondReward, &_fiveMinutesThirdReward},
         {&_fiveMinutesFirstRewardDirector, &_fiveMinutesSecondRewardDirector, &_fiveMinutesThirdRewardDirector},
         &_firstRewardConfettiPlayed, FIRST_TIER_FILL},
        {&_tenMinutesObjectiveImage,
         {&_tenMinutesFirstRewardImage, &_tenMinutesSecondRewardImage, &_tenMinutesThirdRewardImage},
         {&_tenMinutesFirstReward, &_tenMinutesSecondReward, &_tenMinutesThirdReward},
         {&_tenMinutesFirstRewardDirector, &_tenMinutesSecondRewardDirector, &_tenMinutesThirdRewardDirector},
         &_secondRewardConfettiPlayed, SECOND_TIER_FILL},
        {&_fifteenMinutesObjectiveImage,
         {&_fifteenMinutesFirstRewardImage, &_fifteenMinutesSecondRewardImage, &_fifteenMinutesThirdRewardImage},
         {&_fifteenMinutesFirstReward, &_fifteenMinutesSecondReward, &_fifteenMinutesThirdReward},
         {&_fifteenMinutesFirstRewardDirector, &_fifteenMinutesSecondRewardDirector,
          &_fifteenMinutesThirdRewardDirector},
         &_thirdRewardConfettiPlayed, THIRD_TIER_FILL},
    }};
}

// The last tier is recognised by its threshold and needs a win as well: a bar filled to
// THIRD_TIER_FILL after a lost run leaves it unreached, while the lower tiers depend on the fill
// alone.
bool ChapterProgressScreen::IsReached(const Tier& tier, float fill, bool isGameWon) {
    if (tier.threshold >= THIRD_TIER_FILL) return fill >= tier.threshold && isGameWon;
    return fill >= tier.threshold;
}

platform::Task<> ChapterProgressScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<ChapterProgressScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> ChapterProgressScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<ChapterProgressScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    // The object is switched off only after the closing animation, and the check is needed because
    // the screen may be destroyed during the wait.
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void ChapterProgressScreen::SetLoseTip(const std::string& text) {
    if (auto* label = _loseTipText.Get()) label->SetText(text);
}

void ChapterProgressScreen::SetBar(float fill) {
    _barFill = fill;
    if (auto* bar = _progressBarWidget.Get()) bar->SetProgress(fill, 1);
}

void ChapterProgressScreen::SetTierLook(const Tier& tier, bool reached, bool isBossTier) {
    SetSprite(tier.objective, reached ? _completedObjectiveSprite : _uncompletedObjectiveSprite);
    for (auto* image : tier.rewardImages) SetSprite(image, reached ? _completedRewardSprite : _uncompletedRewardSprite);
    // The boss picture is changed only when the tier is reached; otherwise this call leaves it as
    // it is.
    if (reached && isBossTier) SetSprite(&_finalBossImage, _finalBossSprite);
}

// Both times become shares of FULL_BAR_SECONDS, so half of it gives 0.5. A better time animates
// from the old best to the new one; an equal or lower time sets the bar and tiers at once, with no
// sound or effects. The animation is not awaited: this method returns while it runs, and the token
// can end it early.
void ChapterProgressScreen::SetProgressBar(float seconds, float lastBestTime, bool isGameWon,
                                           platform::CancellationToken token) {
    seconds /= FULL_BAR_SECONDS;
    lastBestTime /= FULL_BAR_SECONDS;
    if (seconds > lastBestTime) {
        TaskExtensions::ForgetQuietly(PlayFillAnimation(lastBestTime, seconds, isGameWon, std::move(token)),
                                      ForgetContexts::ChapterProgressScreen1);
        return;
    }
    SetBar(seconds);
    const auto tiers = Tiers();
    for (size_t k = 0; k < tiers.size(); ++k) SetTierLook(tiers[k], IsReached(tiers[k], seconds, isGameWon), k == 2);
}

platform::Task<> ChapterProgressScreen::PlayFillAnimation(float currentLevel, float targetLevel, bool isGameWon,
                                                          platform::CancellationToken token) {
    auto self = KeepAlive<ChapterProgressScreen>();
    // currentLevel moves with the bar, so the starting fill is kept for the comparison with the
    // thresholds.
    const float firstLevel = currentLevel;
    PlayParticles(_barParticles);
    PlaySound(kProgressSound);
    const auto tiers = Tiers();
    // A template without a positive step would never reach the target: it fills in one step.
    const float step = _progressBarIncreaseValue > 0.0f ? _progressBarIncreaseValue : targetLevel - currentLevel;
    // The looping sound and the bar effect stop also when the screen goes away mid-fill.
    try {
        // Takes one step per frame. A cancellation seen here leaves the loop normally and still
        // reaches the stop calls at the end.
        while (targetLevel > currentLevel && !token.IsCancellationRequested()) {
            currentLevel += step;
            SetBar(currentLevel);
            for (size_t k = 0; k < tiers.size(); ++k) {
                const Tier& tier = tiers[k];
                const bool reached = IsReached(tier, currentLevel, isGameWon);
                SetTierLook(tier, reached, k == 2);
                // Fireworks are for tiers crossed in this fill, once each. Going from 0.2 to 0.5,
                // a threshold of 0.3 celebrates on the first step that reaches it; one of 0.1 was
                // passed before and is skipped, though its look is still set above. The flag lives
                // on the screen, so a later fill does not repeat them.
                if (!reached || firstLevel >= tier.threshold || *tier.confettiPlayed) continue;
                PlayParticles(_leftConfettiParticles);
                PlayParticles(_rightConfettiParticles);
                *tier.confettiPlayed = true;
                for (auto* director : tier.directors)
                    if (auto* player = director->Get()) player->Play();
                PlaySound(kFireworksSound);
            }
            if (IsReached(tiers[2], currentLevel, isGameWon)) PlayBossConfetti();
            co_await platform::NextFrame(token);
        }
    } catch (...) {
        // The sound and particles are touched only while the screen still exists; the exception is
        // passed on either way.
        if (!IsDestroyed()) {
            StopSound(kProgressSound);
            if (auto* particles = _barParticles.Get()) particles->Stop();
        }
        throw;
    }
    StopSound(kProgressSound);
    if (auto* particles = _barParticles.Get()) particles->Stop();
}

void ChapterProgressScreen::PlayBossConfetti() {
    if (auto* director = _bossConfettiDirector.Get()) {
        // Switched on before Play, so that the director starts on an active object.
        director->gameObject()->SetActive(true);
        director->Play();
    }
    PlaySound(kMaximumSound);
}

// Picks the slot by tier and position, both counted from 1: index 2 with count 3 gives
// _tenMinutesThirdReward and also opens _thirdRewardsParent. Values outside 1 to 3, or a missing
// slot, give the first slot of the first tier, which is not switched on in that case. The result
// is null only if that one is missing too.
platform::Transform* ChapterProgressScreen::GetRewardParent(int32_t rewardIndex, int32_t rewardCount) {
    auto fallback = [this]() -> platform::Transform* {
        auto* slot = _fiveMinutesFirstReward.Get();
        return slot ? slot->transform() : nullptr;
    };
    if (rewardIndex < 1 || rewardIndex > 3 || rewardCount < 1 || rewardCount > 3) return fallback();
    auto* slot = Tiers()[rewardIndex - 1].rewardSlots[rewardCount - 1]->Get();
    if (!slot) return fallback();
    slot->SetActive(true);
    if (rewardCount == 2)
        if (auto* row = _secondRewardsParent.Get()) row->SetActive(true);
    if (rewardCount == 3)
        if (auto* row = _thirdRewardsParent.Get()) row->SetActive(true);
    return slot->transform();
}

// The list runs tier by tier, three to a tier: for k = 4, k / 3 and k % 3 are both 1, the second
// slot of the second tier. A 0 hides the slot; other values leave it as it is. Entries from index
// 9 on are ignored, and a short list leaves the remaining slots alone.
void ChapterProgressScreen::HideRewards(const std::vector<int32_t>& rewards) {
    const auto tiers = Tiers();
    for (size_t k = 0; k < rewards.size() && k < 9; ++k) {
        if (rewards[k] != 0) continue;
        if (auto* slot = tiers[k / 3].rewardSlots[k % 3]->Get()) slot->SetActive(false);
    }
}

// Each string must stay paired with the member of the same name. The fill and the three confetti
// flags are run-time state and are not listed.
void ChapterProgressScreen::DescribeFields(platform::Fields<ChapterProgressScreen>& fields) {
    using S = ChapterProgressScreen;
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_progressBarWidget", &S::_progressBarWidget)
        .Add("_fiveMinutesFirstReward", &S::_fiveMinutesFirstReward)
        .Add("_fiveMinutesSecondReward", &S::_fiveMinutesSecondReward)
        .Add("_fiveMinutesThirdReward", &S::_fiveMinutesThirdReward)
        .Add("_tenMinutesFirstReward", &S::_tenMinutesFirstReward)
        .Add("_tenMinutesSecondReward", &S::_tenMinutesSecondReward)
        .Add("_tenMinutesThirdReward", &S::_tenMinutesThirdReward)
        .Add("_fifteenMinutesFirstReward", &S::_fifteenMinutesFirstReward)
        .Add("_fifteenMinutesSecondReward", &S::_fifteenMinutesSecondReward)
        .Add("_fifteenMinutesThirdReward", &S::_fifteenMinutesThirdReward)
        .Add("_secondRewardsParent", &S::_secondRewardsParent)
        .Add("_thirdRewardsParent", &S::_thirdRewardsParent)
        .Add("_fiveMinutesObjectiveImage", &S::_fiveMinutesObjectiveImage)
        .Add("_tenMinutesObjectiveImage", &S::_tenMinutesObjectiveImage)
        .Add("_fifteenMinutesObjectiveImage", &S::_fifteenMinutesObjectiveImage)
        .Add("_fiveMinutesFirstRewardImage", &S::_fiveMinutesFirstRewardImage)
        .Add("_fiveMinutesSecondRewardImage", &S::_fiveMinutesSecondRewardImage)
        .Add("_fiveMinutesThirdRewardImage", &S::_fiveMinutesThirdRewardImage)
        .Add("_tenMinutesFirstRewardImage", &S::_tenMinutesFirstRewardImage)
        .Add("_tenMinutesSecondRewardImage", &S::_tenMinutesSecondRewardImage)
        .Add("_tenMinutesThirdRewardImage", &S::_tenMinutesThirdRewardImage)
        .Add("_fifteenMinutesFirstRewardImage", &S::_fifteenMinutesFirstRewardImage)
        .Add("_fifteenMinutesSecondRewardImage", &S::_fifteenMinutesSecondRewardImage)
        .Add("_fifteenMinutesThirdRewardImage", &S::_fifteenMinutesThirdRewardImage)
        .Add("_fiveMinutesFirstRewardDirector", &S::_fiveMinutesFirstRewardDirector)
        .Add("_fiveMinutesSecondRewardDirector", &S::_fiveMinutesSecondRewardDirector)
        .Add("_fiveMinutesThirdRewardDirector", &S::_fiveMinutesThirdRewardDirector)
        .Add("_tenMinutesFirstRewardDirector", &S::_tenMinutesFirstRewardDirector)
        .Add("_tenMinutesSecondRewardDirector", &S::_tenMinutesSecondRewardDirector)
        .Add("_tenMinutesThirdRewardDirector", &S::_tenMinutesThirdRewardDirector)
        .Add("_fifteenMinutesFirstRewardDirector", &S::_fifteenMinutesFirstRewardDirector)
        .Add("_fifteenMinutesSecondRewardDirector", &S::_fifteenMinutesSecondRewardDirector)
        .Add("_fifteenMinutesThirdRewardDirector", &S::_fifteenMinutesThirdRewardDirector)
        .Add("_completedObjectiveSprite", &S::_completedObjectiveSprite)
        .Add("_uncompletedObjectiveSprite", &S::_uncompletedObjectiveSprite)
        .Add("_completedRewardSprite", &S::_completedRewardSprite)
        .Add("_uncompletedRewardSprite", &S::_uncompletedRewardSprite)
        .Add("_finalBossSprite", &S::_finalBossSprite)
        .Add("_finalBossImage", &S::_finalBossImage)
        .Add("_barParticles", &S::_barParticles)
        .Add("_leftConfettiParticles", &S::_leftConfettiParticles)
        .Add("_rightConfettiParticles", &S::_rightConfettiParticles)
        .Add("_bossConfettiDirector", &S::_bossConfettiDirector)
        .Add("_loseTipText", &S::_loseTipText)
        .Add("_progressBarIncreaseValue", &S::_progressBarIncreaseValue);
}

PLATFORM_REGISTER_TYPE(ChapterProgressScreen)

}  // namespace quorvex
