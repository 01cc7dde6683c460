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

// The extra shift: its price, its reward, and the two ways to pay ("SpendEnergyButton",
// "WatchAdButton").
class QuickPatrolScreen : public MenuScreen {
public:
    QuickPatrolScreen() = default;
    QuickPatrolScreen(const QuickPatrolScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::Transform> _rewardsParent;
    // The number is appended to the label's own text.
    platform::ObjectRef<platform::TextLabel> _energyRequiredText;
    platform::ObjectRef<platform::Image> _energyButtonImage;
    platform::ObjectRef<platform::Sprite> _lockedButtonSprite;

    platform::Task<> Show(platform::CancellationToken token);
    // Plays "ui_popup_close", waits for the hide timeline and deactivates the screen.
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();
    void SetEnergyRequired(int32_t energyRequired);
    // Only true changes the look.
    void SetEnergyButtonLockedVisual(bool isLocked);
    void ClearRewards();
    platform::Transform* GetRewardsParent() const { return _rewardsParent.Get(); }

    static void DescribeFields(platform::Fields<QuickPatrolScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
