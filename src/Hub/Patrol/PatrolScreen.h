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

// The patrol popup: the running timer, the hourly rates, what a claim would pay now with a gear
// preview, the claim button ("ClaimButton") and the extra shift ("QuickClaim_Button"). Every
// operation skips the parts its template leaves unset; it plays no sound of its own.
class PatrolScreen : public MenuScreen {
public:
    PatrolScreen() = default;
    PatrolScreen(const PatrolScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _timerText;
    // The number is appended to the label's own text.
    platform::ObjectRef<platform::TextLabel> _quickRewardEnergyRequiredText;
    platform::ObjectRef<platform::TextLabel> _gearPerHourText;
    platform::ObjectRef<platform::TextLabel> _coinsPerHourText;
    platform::ObjectRef<platform::TextLabel> _gemsPerHourText;
    platform::ObjectRef<platform::Transform> _rewardsParent;
    // Shown while claiming is possible.
    platform::ObjectRef<platform::TextLabel> _claimText;
    // The countdown, shown while claiming is not yet possible.
    platform::ObjectRef<platform::TextLabel> _claimInText;
    platform::ObjectRef<platform::Image> _claimButtonImage;
    platform::ObjectRef<platform::Image> _extraShiftButtonImage;
    platform::ObjectRef<platform::Sprite> _lockedButtonSprite;
    platform::ObjectRef<platform::GameObject> _gearRewardPreviewPrefab;
    platform::ObjectRef<platform::TextLabel> _gearRewardCountText;
    // Taken from the two buttons' images when the screen is created.
    platform::ObjectRef<platform::Sprite> _claimButtonDefaultSprite;
    platform::ObjectRef<platform::Sprite> _extraShiftButtonDefaultSprite;
    // The gear preview now shown, or none.
    platform::ObjectRef<platform::GameObject> _gearRewardPreviewInstance;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();
    void SetTimerText(const std::string& timerText);
    void SetQuickRewardEnergyRequired(int32_t energyRequired);
    void SetRewardRates(float gearPerHour, float coinsPerHour, float gemsPerHour);
    platform::Transform* GetRewardsParent() const { return _rewardsParent.Get(); }
    // Destroys the reward views and then the gear preview; nothing without a rewards parent.
    void ClearRewards();
    // Replaces the gear preview with a new one under the rewards parent showing the count.
    void ShowGearRewardPreview(int32_t gearCount);
    void SetClaimButtonState(bool canClaim, const std::string& claimInText);
    void SetExtraShiftButtonLocked(bool isLocked);

    // The rates as the labels show them: the number without trailing zeros, then "/h".
    static std::string RateText(float perHour);

    static void DescribeFields(platform::Fields<PatrolScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}
};

}  // namespace quorvex
