#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

#include "Contracts/IHudScreen.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Weapons/IBulletCounterDisplay.h"
#include "UI/ProgressBarWidget.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/Screens/MenuScreen.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The heads-up display of a running level. A passive view: every value it shows is pushed in by
// the level's systems.
class QuorvexHudScreen : public MenuScreen, public IHudScreen, public IQuorvexHudScreen, public IBulletCounterDisplay {
public:
    // Written as "/∞" instead of a number.
    static constexpr int32_t UnlimitedTotalWaves = 2147483647;

    QuorvexHudScreen() = default;
    QuorvexHudScreen(const QuorvexHudScreen& other) = default;

    platform::ObjectRef<GlomitesProgressBarWidget> _waveProgressBar;
    // The collecting view's component; only its object's visibility is handled here.
    platform::ObjectRef<platform::Component> _playerCollectingView;
    platform::ObjectRef<platform::TextLabel> _timerText;
    platform::ObjectRef<platform::TextLabel> _bossFightText;
    // The bullet counter as a whole is this label's parent object.
    platform::ObjectRef<platform::TextLabel> _bulletCounterText;
    platform::ObjectRef<platform::TextLabel> _currentWaveText;
    platform::ObjectRef<platform::TextLabel> _totalWavesText;
    platform::ObjectRef<platform::GameObject> _optionsButton;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _showBossFightAnimation;
    platform::ObjectRef<platform::TimelineAsset> _hideBossFightAnimation;
    platform::ObjectRef<platform::TimelineAsset> _showHudTimeline;
    platform::ObjectRef<platform::TimelineAsset> _showWaveCounterTimeline;
    platform::ObjectRef<ProgressBarWidget> _bossHealth;
    platform::ObjectRef<platform::GameObject> _deathScreen;
    // On the template; the death overlay plays on the shared player instead.
    platform::ObjectRef<platform::PlayableDirector> _deathScreenPlayableDirector;

    bool IsShowing() override { return _isShowing; }
    void ShowImmediate() override;
    void SetHudVisible(bool visible);
    void HideImmediate() override;
    // A cancelled entrance still ends normally, with the display shown.
    platform::Task<> ShowAllAnimated(platform::CancellationToken cancellationToken) override;
    // Completes at once and changes nothing.
    platform::Task<> HideAllAnimated(platform::CancellationToken cancellationToken) override;
    void GearGainAnimation() override {}
    void StoreGainAnimation() override {}

    // Never touches the joystick, the wave labels or the death screen.
    void SetHudContentVisible(bool visible) override;
    void SetHudLockedHidden(bool value) { _lockHudHidden = value; }
    void SetLockHudHidden(bool locked) override { SetHudLockedHidden(locked); }
    bool IsHudLockedHidden() const { return _lockHudHidden; }

    void SetTimerText(const std::string& text) override;
    bool IsTimerTextShowing() const;
    void SetBulletCounterText(const std::string& text) override;
    void EnableBulletCounterText() override;
    void DisableBulletCounterText() override;

    void SetCurrentWaveText(const std::string& text);
    void SetTotalWavesText(const std::string& text);
    void SetWaveText(const std::string& localizedWavesText, int32_t currentWave, int32_t totalWaves) override;
    // While locked, the totals given to SetWaveText are ignored.
    void LockTotalWavesDisplay(int32_t totalWaves);
    // The label keeps its text until the next SetWaveText.
    void UnlockTotalWavesDisplay() { _isTotalWavesLocked = false; }
    platform::Task<> SetWaveLabelsVisible(bool visible, platform::CancellationToken cancellationToken);

    void SetBossName(const std::string& bossName);
    platform::Task<> ShowBossFightTextAnimation(platform::CancellationToken cancellationToken,
                                                const std::string& bossName) override;
    platform::Task<> HideBossFightTextAnimation(platform::CancellationToken cancellationToken) override;
    void SetBossHealthProgressBar(float currentHealth, int32_t maxHealth);
    void SetBossHealthProgressBar(float currentHealth, float maxHealth) override;

    platform::Task<> ShowDeathScreenAnimation(platform::CancellationToken cancellationToken) override;
    void HideDeathScreen() override;

    // Completes at once without an asset; otherwise plays it on the shared player and waits
    // until that player stops playing or is gone.
    platform::Task<> PlayTimeline(platform::ObjectRef<platform::TimelineAsset> asset,
                                  platform::CancellationToken cancellationToken);

    std::shared_ptr<IGlomitesProgressBar> GetWaveProgressBar() override;
    platform::ObjectRef<PlayerCollectingView> GetPlayerCollectingView() override;
    // The first component below the display, inactive objects included, that is a joystick.
    std::shared_ptr<IJoystick> GetJoystick() override;

    bool isTotalWavesLocked() const { return _isTotalWavesLocked; }

    static std::string TotalWavesText(int32_t totalWaves);
    static void DescribeFields(platform::Fields<QuorvexHudScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    bool _isShowing = false;
    bool _lockHudHidden = false;
    bool _isTotalWavesLocked = false;
    int32_t _lockedTotalWaves = 0;
};

// The display as the level run obtains it: created through the level's screen system, null when
// the system gives none. The pointer shares the display component's lifetime.
std::function<std::shared_ptr<IQuorvexHudScreen>()> MakeQuorvexHudScreenFactory(
    std::shared_ptr<IScreenSystem> screenSystem);

}  // namespace quorvex
