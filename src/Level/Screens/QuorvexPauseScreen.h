#pragma once

#include <cstdint>
#include <vector>

#include "Level/Powerups/IQuorvexPauseSystem.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Toggles/ToggleComponent.h"
#include "UI/WindowAnimator.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The pause window: the run's counters, the power-ups held, the music and sound switches, Continue
// and Quit.
class QuorvexPauseScreen : public MenuScreen, public IQuorvexPauseScreen {
public:
    QuorvexPauseScreen() = default;
    QuorvexPauseScreen(const QuorvexPauseScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::GameObject> _quitButton;
    platform::ObjectRef<ToggleComponent> _musicToggle;
    platform::ObjectRef<ToggleComponent> _fxToggle;
    // Each row's slots as two parallel lists: the slot's icon (it carries an image) and the
    // container of its level pips, null for a slot without pips.
    std::vector<platform::ObjectRef<platform::RectTransform>> _activePowerupSlotKeys;
    std::vector<platform::ObjectRef<platform::RectTransform>> _activePowerupSlotValues;
    std::vector<platform::ObjectRef<platform::RectTransform>> _passivePowerupSlotKeys;
    std::vector<platform::ObjectRef<platform::RectTransform>> _passivePowerupSlotValues;
    platform::ObjectRef<platform::TextLabel> _coinCounter;
    platform::ObjectRef<platform::TextLabel> _killsCounter;
    platform::ObjectRef<platform::TextLabel> _lifeCounter;
    platform::ObjectRef<platform::TextLabel> _reviveTokensCounter;

    platform::Task<> DoShowAnimation(platform::CancellationToken token);
    platform::Task<> DoHideAnimation(platform::CancellationToken token);
    void SetQuitButtonActive(bool isActive);
    // Only the switch's look: no toggle message goes out.
    void ToggleMusic(bool state);
    void ToggleFx(bool state);

    void UpdateCoinCounter(int32_t value) override;
    void UpdateKillCounter(int32_t value) override;
    void UpdateLifeCounter(int32_t value) override;
    void UpdateReviveTokensCounter(int32_t value);
    void ClearPowerupSlots() override;
    // The weapon's own power-up takes the top active slot; the other actives and the passives go
    // by sort order; entries past the last slot are left out.
    void UpdatePowerupSlots(const std::vector<PowerupSlotData>& powerupSlotDataList) override;

    static void DescribeFields(platform::Fields<QuorvexPauseScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    struct Slot {
        platform::RectTransform* key = nullptr;
        platform::RectTransform* pips = nullptr;
    };
    // Highest anchored position first.
    static std::vector<Slot> OrderedSlots(const std::vector<platform::ObjectRef<platform::RectTransform>>& keys,
                                          const std::vector<platform::ObjectRef<platform::RectTransform>>& values);
    static void UpdatePowerupSlotData(const Slot& slot, const PowerupSlotData& data);
};

}  // namespace quorvex
