#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Screens/LevelState/QuorvexLevelDependencies.h"
#include "Level/Screens/LevelState/QuorvexLevelRun.h"

namespace quorvex {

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

    QuorvexLevelControls(std::shared_ptr<const QuorvexLevelDependencies> dependencies, std::shared_ptr<QuorvexLevelRun> run);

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
    std::shared_ptr<const QuorvexLevelDependencies> _deps;
    std::shared_ptr<QuorvexLevelRun> _run;
};

}  // namespace quorvex
