#pragma once

#include <cstdint>
#include <string>

#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The patrol popup: the running timer, the hourly rates, what a claim would pay now, the claim
// button ("ClaimButton") and the extra shift ("QuickClaim_Button").
class PatrolScreen : public MenuScreen {
public:
    PatrolScreen() = default;
    PatrolScreen(const PatrolScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _timerText;
    platform::ObjectRef<platform::TextLabel> _quickRewardEnergyText;
    platform::ObjectRef<platform::TextLabel> _gearRateText;
    platform::ObjectRef<platform::TextLabel> _coinsRateText;
    platform::ObjectRef<platform::TextLabel> _gemsRateText;
    platform::ObjectRef<platform::Transform> _rewardsParent;
    platform::ObjectRef<platform::GameObject> _gearPreview;
    platform::ObjectRef<platform::TextLabel> _gearPreviewCountText;
    platform::ObjectRef<platform::GameObject> _claimLabel;
    platform::ObjectRef<platform::GameObject> _claimInLabel;
    platform::ObjectRef<platform::TextLabel> _claimInText;
    platform::ObjectRef<platform::Image> _claimButtonImage;
    platform::ObjectRef<platform::Sprite> _claimDefaultSprite;
    platform::ObjectRef<platform::Sprite> _claimLockedSprite;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void SetTimerText(const std::string& timerText);
    void SetQuickRewardEnergyRequired(int32_t energyRequired);
    void SetRewardRates(float gearPerHour, float coinsPerHour, float gemsPerHour);
    // Removes the preview's reward icons and hides the gear preview.
    void ClearRewards();
    void ShowGearRewardPreview(int32_t gearCount);
    void SetClaimButtonState(bool canClaim, const std::string& claimInText);
    platform::Transform* GetRewardsParent() const { return _rewardsParent.Get(); }

    // The rates as the labels show them: the number without trailing zeros, then "/h".
    static std::string RateText(float perHour);

    static void DescribeFields(platform::Fields<PatrolScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
