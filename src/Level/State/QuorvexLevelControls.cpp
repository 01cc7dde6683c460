/*
 * Offers a small set of switches over a running level: tutorial flags and invincibility modes, the
 * joystick, the power-up selection and the stored secrets. They act on the shared run and its
 * systems. The screen system, its HUD and the secrets handler may be absent, and the calls that
 * need them then do nothing or return an empty result.
 */
#include "Level/State/QuorvexLevelControls.h"

#include "platform/Exceptions.h"

#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Scene/Joystick.h"
#include "Level/Screens/Hud/QuorvexHudScreen.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

QuorvexLevelControls::QuorvexLevelControls(Dependencies dependencies, std::shared_ptr<QuorvexLevelRun> run)
    : _deps(std::move(dependencies)), _run(std::move(run)) {}

QuorvexLevelControls::FtueFlags QuorvexLevelControls::ReadFtueFlags() const {
    return {_deps.playerStateSystem->GetFirstMatchTutorialCompleted(),
            _deps.playerStateSystem->GetSecondMatchTutorialCompleted(),
            _deps.playerStateSystem->GetThirdMatchTutorialCompleted()};
}

void QuorvexLevelControls::SetPlayerInvincible(bool enabled) { _run->systems.playerSystem->EnableFtueInvincibility(enabled); }

// Both systems must be switched together, or enemies and waves would follow different modes.
void QuorvexLevelControls::SetWave3Mode(bool enabled) {
    _run->systems.enemySystem->SetFtueInvincibilityModeWave3(enabled);
    _run->systems.waveSystem->SetFtueInvincibilityModeWave3(enabled);
}

void QuorvexLevelControls::SetWave5Mode(bool enabled) {
    _run->systems.enemySystem->SetFtueInvincibilityModeWave5(enabled);
    _run->systems.waveSystem->SetFtueInvincibilityModeWave5(enabled);
}

// Null without a screen system or when the screen found is no QuorvexHudScreen; callers must
// check.
QuorvexHudScreen* QuorvexLevelControls::Hud() const {
    if (!_run->systems.screenSystem) return nullptr;
    return dynamic_cast<QuorvexHudScreen*>(_run->systems.screenSystem->GetScreen<QuorvexHudScreen>());
}

void QuorvexLevelControls::SuspendJoystick() {
    auto* hud = Hud();
    auto joystick = hud ? hud->GetJoystick() : nullptr;
    if (!joystick) return;
    joystick->StopJoystick();
    // Set only once a joystick was really stopped; without one the flag keeps its value.
    _run->isJoystickSuspended = true;
}

void QuorvexLevelControls::ReactivateJoystick() {
    auto* hud = Hud();
    auto joystick = hud ? hud->GetJoystick() : nullptr;
    if (!joystick) return;
    // Reactivating needs the concrete Joystick. Another implementation is passed over, yet the
    // suspended flag is still cleared.
    if (auto* concrete = dynamic_cast<Joystick*>(joystick.get())) concrete->ReactivateJoystick();
    _run->isJoystickSuspended = false;
}

Task<> QuorvexLevelControls::PushPowerupSelection(bool isRecoveryFlow, bool shouldShowReRollButton, CancellationToken token) {
    // Selection is an optional dependency, but unlike the joystick its absence throws, since no
    // choice could be made.
    if (!_deps.powerupSelection)
        throw platform::InvalidOperationException("The level cannot show the power-up selection overlay");
    GameStatePowerUpSelectionContext selection{_run->systems.screenSystem, isRecoveryFlow, shouldShowReRollButton};
    co_await _deps.powerupSelection(std::move(selection), token);
}

std::vector<int32_t> QuorvexLevelControls::StoredSecrets() const {
    // Without a handler the result looks the same as having no secrets.
    if (!_deps.getSecrets) return {};
    return _deps.getSecrets->Invoke(PlayerStateGetSecretsRequest{}).secrets;
}

}  // namespace quorvex
