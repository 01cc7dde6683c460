#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/Random.h"

#include "Messages/PlayerState/State.h"
#include "Runner.h"

namespace platform {
class Container;
class Runtime;
}  // namespace platform

namespace quorvex {
class Autoplay;
}  // namespace quorvex

namespace quorvex::runner {

struct LevelStart {
    PlayerState profile;
    platform::Random::State random;
    uint64_t autoplay = 0;
};

// The game scope's container, while the game scope is up.
platform::Container* GameContainer();

// What a start notes of its levels for a run that plays them again: each one's beginning, taken
// as the level first comes up, and each one's end as the autoplay tells it.
struct LevelNotes {
    std::vector<std::shared_ptr<const quorvex::runner::LevelStart>> starts;
    std::vector<std::pair<int32_t, int32_t>> ends;
    bool inLevel = false;

    void OnGameStateEntered(const std::string& state, const quorvex::Autoplay* player);
    void OnHubEntered() { inLevel = false; }
};

// Plays a list of levels in one start with no hub between them: at each entry of the hub the
// next level is asked for at once (the hub is left at its entry), under a new autoplay with the
// level's seed; only the frames from each level's start to its end count.
class LevelFloor {
public:
    explicit LevelFloor(const std::vector<quorvex::runner::PlayedLevel>& levels) {
        // The first level of a new profile is the game's own start; the others are asked for.
        for (const auto& level : levels)
            if (!level.tutorial) _queue.push_back(level);
    }
    void Attach(platform::Runtime& runtime, std::unique_ptr<quorvex::Autoplay>& player,
                std::function<void(int32_t, int32_t)> levelEnded) {
        _runtime = &runtime;
        _player = &player;
        _levelEnded = std::move(levelEnded);
    }

    void OnGameStateEntered(const std::string& state);
    void OnHubEntered();

    bool Done() const { return _done; }
    int levelsStarted() const { return _levelsStarted; }

    int64_t frames = 0;
    double wallSeconds = 0.0;

private:
    // What the hub's own start of a level does to the profile and the state stack, without the
    // energy, the transition screen and the hub's visuals.
    void StartLevel(const quorvex::runner::PlayedLevel& level);

    std::vector<quorvex::runner::PlayedLevel> _queue;
    size_t _next = 0;
    platform::Runtime* _runtime = nullptr;
    std::unique_ptr<quorvex::Autoplay>* _player = nullptr;
    std::function<void(int32_t, int32_t)> _levelEnded;
    bool _inLevel = false;
    bool _hopped = false;
    bool _pending = false;
    bool _done = false;
    int _levelsStarted = 0;
    int _levelFrame = 0;
    std::chrono::steady_clock::time_point _levelStarted;
};

}  // namespace quorvex::runner
