#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Contracts/IResourceHudScreen.h"
#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Data/ResourceType.h"
#include "Messages/PlayerState/Wallet.h"
#include "Messages/App/Localization.h"
#include "Messages/Resource/Formatting.h"
#include "UI/Counters/AnimatedResourceCounterComponent.h"
#include "UI/ProgressBarWidget.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The hub's top bar: animated counters of the five hub resources, the player's level and
// profile, the energy bar with its refill countdown, the score display and the leaderboard and
// patrol buttons. Beyond the balance and language messages it decides nothing: callers tell it
// what to show.
class MetagameResourceHudScreen : public MenuScreen, public IResourceHudScreen {
public:
    using CurrencySubscriber = platform::ISubscriber<CurrencyChangedMessage>;
    using LanguageSubscriber = platform::ISubscriber<LanguageChangedMessage>;
    using FormatHandler = platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>;
    using BalanceHandler = platform::IRequestHandler<CurrencyBalanceRequest, CurrencyBalanceResponse>;

    // How long a rising balance counts up.
    static constexpr float CountUpSeconds = 0.75f;

    MetagameResourceHudScreen() = default;
    // A clone subscribes to nothing and shows nothing yet.
    MetagameResourceHudScreen(const MetagameResourceHudScreen& other);

    platform::ObjectRef<platform::RectTransform> _rectTransform;
    platform::ObjectRef<platform::Animator> _coinsAnimator;
    platform::ObjectRef<AnimatedResourceCounterComponent> _coinsAnimatedCounter;
    platform::ObjectRef<platform::Animator> _gemsAnimator;
    platform::ObjectRef<AnimatedResourceCounterComponent> _gemsAnimatedCounter;
    platform::ObjectRef<platform::Animator> _energyAnimator;
    platform::ObjectRef<AnimatedResourceCounterComponent> _energyAnimatedCounter;
    platform::ObjectRef<platform::TextLabel> _energyRefillCounter;
    platform::ObjectRef<platform::Material> _energyProgressBarMaterial;
    platform::ObjectRef<platform::PlayableDirector> _energyRefillDirector;
    platform::ObjectRef<platform::TimelineAsset> _turnOnEnergyRefillTimerTimeline;
    platform::ObjectRef<platform::TimelineAsset> _turnOffEnergyRefillTimerTimeline;
    platform::ObjectRef<ProgressBarWidget> _playerLevelProgressBar;
    platform::ObjectRef<platform::TextLabel> _playerLevelText;
    platform::ObjectRef<platform::Animator> _experienceAnimator;
    platform::ObjectRef<AnimatedResourceCounterComponent> _experienceAnimatedCounter;
    platform::ObjectRef<platform::Animator> _remnantAnimator;
    platform::ObjectRef<AnimatedResourceCounterComponent> _remnantAnimatedCounter;
    platform::ObjectRef<platform::GameObject> _scoreContent;
    platform::ObjectRef<platform::TextLabel> _scoreButtonText;
    platform::ObjectRef<platform::PlayableDirector> _scoreTimelineDirector;
    platform::ObjectRef<platform::TimelineAsset> _scoreDisplayTimeline;
    platform::AnimationCurve _scaleUpCurve;
    float _scaleUpTargetFactor = 1.0f;
    float _scaleUpDuration = 0.0f;
    platform::ObjectRef<platform::Image> _playerProfilePicture;
    platform::ObjectRef<platform::Image> _playerProfileFrame;
    platform::ObjectRef<platform::GameObject> _leaderboardButton;
    platform::ObjectRef<platform::GameObject> _patrolButton;
    platform::ObjectRef<platform::GameObject> _patrolRedPip;

    // Any handler or subscriber may be absent: its part then stays still.
    void Inject(std::shared_ptr<CurrencySubscriber> currencySubscriber,
                std::shared_ptr<LanguageSubscriber> languageChangedSubscriber,
                std::shared_ptr<FormatHandler> resourceFormattingHandler,
                std::shared_ptr<BalanceHandler> currencyRequestHandler);
    void StretchScreen();

    bool IsShowing() override { return _isShowing; }
    void ShowAllImmediate();
    void HideAllImmediate();
    void ShowImmediate() override;
    void HideImmediate() override;
    // Both complete at once and change nothing.
    platform::Task<> ShowAllAnimated(platform::CancellationToken cancellationToken) override;
    platform::Task<> HideAllAnimated(platform::CancellationToken cancellationToken) override;
    void ToggleCoinsVisibility(bool active);
    void ToggleGemsVisibility(bool active);
    void ToggleEnergyVisibility(bool active);
    void SendCoinsToBack();
    void SendGemsToBack();
    void SendEnergyToBack();
    void BringCoinsToFront();
    void BringGemsToFront();
    void BringEnergyToFront();
    void HandleRemnantResourceVisual(bool shouldActive);
    void SetLeaderboardButtonVisibility(bool isVisible);
    platform::GameObject* GetLeaderboardButton() const { return _leaderboardButton.Get(); }
    void SetPatrolButtonVisibility(bool isVisible);
    void SetPatrolRedPipActive(bool isActive);

    // A type without a counter here is ignored.
    void UpdateLabel(int64_t value, ResourceType resourceType);
    void UpdateAllLabels();
    // Rises count up over CountUpSeconds, falls jump; logic-phase changes are not shown.
    void HandleCurrencyChanged(const CurrencyChangedMessage& message);

    void CoinsGainAnimation() override;
    void CoinsSpendAnimation() override;
    void GemsGainAnimation() override;
    void GemsSpendAnimation();
    void EnergyGainAnimation() override;
    void EnergySpendAnimation();
    void ExperienceGainAnimation() override;
    void RemnantGainAnimation() override;
    // The bar has no revive-token counter; the remnant counter reacts instead.
    void ReviveTokensGainAnimation() override;

    void UpdatePlayerLevel(int32_t level);
    void SetProgressBarLevel(int32_t currentAmount, int32_t maxAmount);
    void SetProgressBarXpLevelToZero(int32_t maxAmount);
    platform::Task<> UpdatePlayerLevelProgressBar(int32_t currentAmount, int32_t totalFillAmount, int32_t maxAmount,
                                                  platform::CancellationToken cancellationToken);
    int32_t currentXpLevelOnProgressBar() const { return _currentXpLevelOnProgressBar; }
    void SetPlayerProfilePicture(platform::ObjectRef<platform::Sprite> profileSprite);
    void SetPlayerProfileFrame(platform::ObjectRef<platform::Sprite> frameSprite);
    void LoadPlayerProfileDisplay(platform::ObjectRef<platform::Sprite> profilePicture,
                                  platform::ObjectRef<platform::Sprite> profileFrame);
    // A picture or frame not in the configuration (or without a sprite) shows the default one;
    // without a configuration nothing changes.
    void LoadPlayerProfileFromIds(int32_t avatarId, int32_t frameId, const PlayerProfileConfiguration* playerProfileConfig);

    // "mm:ss" below an hour, "hh:mm:ss" from an hour on; a negative time, as the refill pass can
    // compute, reads "00:00".
    void UpdateEnergyRefillCounter(int64_t secondsRemaining);
    // The same from the text of a whole number of seconds; other text fails with FormatException
    // and leaves the countdown as it was.
    void UpdateEnergyRefillCounter(const std::string& secondsRemaining);
    // The energy amount on its 0-100 scale.
    void UpdateProgressBar(float fillAmount);
    void UpdateEnergyProgressBar();
    // Plays the turn-on or turn-off timeline only when the countdown's own active flag changes.
    platform::Task<> TryShowEnergyRefillCounter(bool shouldShow, platform::CancellationToken cancellationToken = {});
    platform::Task<> PlayEnergyRefillAnimation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                               platform::CancellationToken cancellationToken = {});

    void SetScoreText(const std::string& scoreText);
    void SetScoreText(int32_t score);
    // The display stays shown afterwards.
    platform::Task<> ShowScoreDisplay(int32_t score, platform::CancellationToken cancellationToken = {});
    platform::Task<> PlayScoreDisplayAnimation(platform::CancellationToken cancellationToken = {});

    // Grows the object's scale along the curve; the last frame's scale stays.
    platform::Task<> ShowResourcesScaleUpAnimation(platform::ObjectRef<platform::GameObject> obj,
                                                   platform::CancellationToken cancellationToken) override;

    static void DescribeFields(platform::Fields<MetagameResourceHudScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override;

private:
    AnimatedResourceCounterComponent* CounterOf(ResourceType resourceType) const;
    static void Trigger(const platform::ObjectRef<platform::Animator>& animator, const char* trigger);
    platform::Task<> PlayRefillTimeline(platform::ObjectRef<platform::TimelineAsset> timeline,
                                        platform::CancellationToken cancellationToken);

    platform::Subscription _currencyMessage;
    platform::Subscription _languageChangedSubscription;
    std::shared_ptr<BalanceHandler> _currencyRequestHandler;
    bool _isShowing = false;
    int32_t _currentXpLevelOnProgressBar = 0;
};

}  // namespace quorvex
