#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "platform/core/Subscription.h"
#include "platform/di/ScopeComponent.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Constants/AudioNames.h"
#include "Level/Run/Gameplay/QuorvexGameplayResult.h"

namespace quorvex {

class IScreenSystem;
class QuorvexGameplaySystem;
class IPlayerCollectingSystem;
class IPlayerPowerupSystem;
class IGameBackgroundSystem;
class IWaveSystem;
class IEnemySystem;
class IPlayerSystem;
class IEnemyIntroSystem;
class IQuorvexTutorialSystem;
class IPlayerStatsSystem;

// The names the level's scope and sounds go by.
struct QuorvexLevelNames {
    static constexpr const char* ScopeName = "QuorvexScope";
    static constexpr const char* SoundbankName = AudioNames::SOUNDBANK_QUORVEX;
    static constexpr const char* MusicTrack = AudioNames::BGM_QUORVEX;
};

// The systems of the level scope, resolved at entry.
struct QuorvexLevelSystems {
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<QuorvexGameplaySystem> gameplaySystem;
    std::shared_ptr<IPlayerCollectingSystem> playerCollectingSystem;
    std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem;
    std::shared_ptr<IGameBackgroundSystem> gameBackgroundSystem;
    std::shared_ptr<IWaveSystem> waveSystem;
    std::shared_ptr<IEnemySystem> enemySystem;
    std::shared_ptr<IPlayerSystem> playerSystem;
    std::shared_ptr<IEnemyIntroSystem> enemyIntroSystem;
    std::shared_ptr<IQuorvexTutorialSystem> tutorialSystem;
    std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
};

// What the entry, the loop and the exit of one level share: the entry fills it, the loop reads
// it, the state's exit tears it down.
struct QuorvexLevelRun {
    QuorvexLevelSystems systems;
    platform::ObjectRef<platform::ScopeComponent> levelScope;
    std::shared_ptr<QuorvexGameplayResult> gameResult;
    // The state's own token: a heartbeat warning outlives the loop branch that starts it.
    platform::CancellationToken stateToken;
    platform::Subscription clickSubscription;
    platform::Subscription onPausedDisposable;
    platform::Subscription healthSubscription;
    std::set<int32_t> triggeredSecrets;
    int32_t chapterCached = 0;
    int32_t liveChapterAtLevelStart = 0;
    bool isJoystickSuspended = false;
};

}  // namespace quorvex
