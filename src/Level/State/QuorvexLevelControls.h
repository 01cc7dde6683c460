#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Screens/States/GameStatePowerUpSelection.h"
#include "Level/State/QuorvexLevelRun.h"
#include "Messages/PlayerState/Secrets.h"

namespace quorvex {

class IPlayerStateSystem;
class QuorvexHudScreen;

// What both the entry and the loop do to the running level: the match tutorials' flags and the
// modes they set, the HUD and its joystick, the power-up choice and the stored secrets.
class QuorvexLevelControls {
public:
    struct FtueFlags {
        bool first = false;
        bool second = false;
        bool third = false;
    };

    struct Dependencies {
        // Where the match tutorials' flags are read.
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::function<platform::Task<>(GameStatePowerUpSelectionContext, platform::CancellationToken)> powerupSelection;
        // May be empty: no secrets are stored then.
        std::shared_ptr<platform::IRequestHandler<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>>
            getSecrets;
    };

    QuorvexLevelControls(Dependencies dependencies, std::shared_ptr<QuorvexLevelRun> run);

    FtueFlags ReadFtueFlags() const;
    void SetPlayerInvincible(bool enabled);
    void SetWave3Mode(bool enabled);
    void SetWave5Mode(bool enabled);

    // Null before the level scope's screens exist.
    QuorvexHudScreen* Hud() const;
    void SuspendJoystick();
    void ReactivateJoystick();

    platform::Task<> PushPowerupSelection(bool isRecoveryFlow, bool shouldShowReRollButton, platform::CancellationToken token);
    std::vector<int32_t> StoredSecrets() const;

private:
    Dependencies _deps;
    std::shared_ptr<QuorvexLevelRun> _run;
};

}  // namespace quorvex
