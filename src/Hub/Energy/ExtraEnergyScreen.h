#pragma once

#include <cstdint>

#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The extra-energy popup: energy for gems ("BuyEnergyButton") and energy for a rewarded ad
// ("WatchAdButton"), each with its amount and the uses left today, and five feedback texts. The
// popup's state decides everything; the screen only shows.
class ExtraEnergyScreen : public MenuScreen {
public:
    ExtraEnergyScreen() = default;
    ExtraEnergyScreen(const ExtraEnergyScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<UIFlyTextBase> _cannotBuyFlyText;
    platform::ObjectRef<UIFlyTextBase> _notAvailableFlyText;
    platform::ObjectRef<UIFlyTextBase> _notEnoughGemsFlyText;
    platform::ObjectRef<UIFlyTextBase> _maxEnergyFlyText;
    platform::ObjectRef<UIFlyTextBase> _adNotAvailableFlyText;
    platform::ObjectRef<platform::TextLabel> _firstPanelGemsRequiredText;
    platform::ObjectRef<platform::TextLabel> _firstPanelEnergyAmountText;
    platform::ObjectRef<platform::TextLabel> _secondPanelEnergyAmountText;
    platform::ObjectRef<platform::TextLabel> _firstPanelAvailableOptionsText;
    platform::ObjectRef<platform::TextLabel> _secondPanelAvailableOptionsText;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();

    void SetFirstPanelGemsRequiredText(int32_t gems);
    void SetFirstPanelEnergyAmountText(int32_t energy);
    void SetSecondEnergyAmountText(int32_t energy);
    void SetFirstPanelAvailableOptions(int32_t count);
    void SetSecondPanelAvailableOptions(int32_t count);

    platform::Task<> PlayCannotBuyFlyText(float x, platform::CancellationToken token);
    platform::Task<> PlayNotAvailableFlyText(float x, platform::CancellationToken token);
    platform::Task<> PlayNotEnoughGemsFlyText(float x, platform::CancellationToken token);
    platform::Task<> PlayMaxEnergyFlyText(float x, platform::CancellationToken token);
    platform::Task<> PlayAdNotAvailableFlyText(float x, platform::CancellationToken token);
    // Moves the text to x, keeping its height, and plays it; a missing text completes at once.
    platform::Task<> PlayFlyText(platform::ObjectRef<UIFlyTextBase> flyText, float x, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<ExtraEnergyScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
