#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"

#include "Game/Metagame/GameStateMetagame.h"

namespace platform {
class Runtime;
}

namespace quorvex {

class IEnemySystem;
class IPlayerSystem;
class IWaveSystem;
class Joystick;
class QuorvexGameplaySystem;
class QuorvexScope;

// The runner's player: it steers the joystick away from the enemies, picks power-ups and presses
// through every window until the player lands in the hub, and prints one line per wave and a
// summary. Its own choices come from its seed; the game's draws from the global generator.
class Autoplay {
public:
    Autoplay(platform::Runtime& runtime, uint32_t seed);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    void OnGameStateEntered(const std::string& state);
    void OnHubEntered(const GameStateMetagameContext& context);
    // The autoplay ends once the hub's loop runs.
    void OnHubLoopPass(int64_t pass);

    // At the hub, or stuck on a screen that nothing it does moves on.
    bool IsFinished() const { return _finished; }
    // Stops playing; what the game still reports is taken in but no longer acted on.
    void Stop() { _tick = {}; }
    // The closing lines; `stopped` tells that the frames ran out before the hub.
    void PrintSummary(bool stopped) const;

private:
    struct Wave {
        int32_t number = 0;
        int32_t killsAtStart = 0;
        int32_t kills = 0;
        // The game time when last seen in this wave.
        int32_t seconds = 0;
        // Those chosen while the wave ran, in order.
        std::string powerups;
    };

    void Tick();
    void TickLevel();
    void TickWindows();
    // True once the current window has stood long enough and the last press is far enough back.
    bool ReadyToPress();
    void TapEvery();
    bool AttachToLevel();
    void DetachFromLevel();
    void TrackWave();
    void FlushWave();
    void Steer();
    void ReleaseJoystick();
    platform::Vector2 Heading();
    uint32_t Next();

    platform::Runtime& _runtime;
    uint64_t _state;
    platform::Subscription _tick;
    std::string _top = "none";
    int32_t _topSince = 0;
    int32_t _lastPress = 0;
    uint32_t _windowPresses = 0;
    bool _finished = false;
    // The screen the game stayed on, with no way through that the autoplay knows.
    std::string _stuckOn;

    // The level being played; weak, so the level's own teardown frees it.
    platform::ObjectRef<QuorvexScope> _scope;
    std::weak_ptr<QuorvexGameplaySystem> _gameplay;
    std::weak_ptr<IWaveSystem> _waves;
    std::weak_ptr<IEnemySystem> _enemies;
    std::weak_ptr<IPlayerSystem> _player;
    platform::Subscription _powerupChosen;
    platform::ObjectRef<Joystick> _joystick;
    bool _touching = false;
    platform::Vector2 _wander{1.0f, 0.0f};
    int32_t _wanderUntil = 0;

    std::optional<Wave> _wave;
    int32_t _levelKills = 0;
    int32_t _levelSeconds = 0;
    // The player's health as a share of the maximum, when last seen.
    float _health = 0.0f;
    std::string _openingPowerups;
    bool _levelSeen = false;
    // Its end windows have opened: the waves are all told.
    bool _levelOver = false;
    std::string _ending;
    // What the level handed to the hub.
    struct Outcome {
        bool won = false;
        int32_t score = 0;
        bool newHighScore = false;
        int64_t coins = 0;
    };
    std::optional<Outcome> _hub;
    bool _hubEntered = false;
    bool _hubLooping = false;
};

}  // namespace quorvex
