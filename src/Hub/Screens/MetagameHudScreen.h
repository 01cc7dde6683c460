#pragma once

#include <cstdint>

#include "Contracts/IHudScreen.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The Meta page's heads-up display: the play button and its energy cost.
class MetagameHudScreen : public MenuScreen, public IHudScreen {
public:
    MetagameHudScreen() = default;
    MetagameHudScreen(const MetagameHudScreen& other) = default;

    platform::ObjectRef<platform::TextLabel> _energyAmountText;

    // "<sprite=0> x {amount}": sprite 0 of the label's sprite set is the energy icon.
    void SetPlayEnergyCostText(int32_t energyAmount);

    bool IsShowing() override { return _isShowing; }
    void ShowImmediate() override;
    platform::Task<> ShowAllAnimated(platform::CancellationToken cancellationToken) override;
    void HideImmediate() override;
    // Only clears the showing flag: the display stays on screen, and a later animated show
    // changes nothing there.
    platform::Task<> HideAllAnimated(platform::CancellationToken cancellationToken) override;
    void GearGainAnimation() override {}
    void StoreGainAnimation() override {}

    static void DescribeFields(platform::Fields<MetagameHudScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}

private:
    bool _isShowing = false;
};

}  // namespace quorvex
