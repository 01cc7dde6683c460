#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/compat/Random.h"
#include "platform/tasks/Task.h"

#include "Autoplay.h"
#include "Data/Assets/AssetBundleLocation.h"
#include "Messages/PlayerState/State.h"
#include "Messages/UI/Transition.h"
#include "Runner.h"

namespace platform {
class Container;
class Runtime;
}  // namespace platform

namespace quorvex {
class IAssetBundleService;
class IGameBackgroundSystem;
class IPlayerInventorySystem;
}  // namespace quorvex

namespace quorvex::runner {

struct LevelStart {
    PlayerState profile;
    platform::Random::State random;
    quorvex::Autoplay::Carried autoplay;
    // The runtime's clocks and the phone's: level code reads them as they stand.
    int32_t frame = 0;
    int64_t timeMicros = 0;
    int64_t unscaledTimeMicros = 0;
    platform::DateTime now;
    // The asset bundles loaded by then (the gear the hub showed, say): a level's own load of one
    // finishes at once where it stands loaded, a frame or more later where it does not.
    std::vector<quorvex::AssetBundleLocation> bundles;
    // The name of the background it came up on.
    std::string background;
};

// The game scope's container, while the game scope is up.
platform::Container* GameContainer();

// Brings each wallet to the profile's amount by a transaction: the wallets read the profile once,
// as the game scope comes up, and an overwrite of the profile leaves them as they stood. The
// transactions tell the profile of themselves (quests, lifetime counts): it is overwritten after.
void AlignWallets(quorvex::IPlayerInventorySystem& inventory, const quorvex::PlayerState& profile);
// The bundles that stand loaded, failed loads and those still under way left out.
std::vector<quorvex::AssetBundleLocation> LoadedBundles(const quorvex::IAssetBundleService& bundles);
// Asks for a chapter's background until `up` holds, a frame apart, for at most `frames` frames:
// the background system drops a load asked for while another is under way (the hub entry's, of
// the profile's chapter), and that one lands after. Without `up` it asks once.
platform::Task<> LoadBackgroundUntil(std::shared_ptr<quorvex::IGameBackgroundSystem> background, int32_t chapter,
                                     std::function<bool()> up, int32_t frames);
// Loads, one after another, those of `wanted` the service holds no entry for, each keeping its
// reference as the users that loaded them in another run kept theirs.
platform::Task<> LoadBundlesNotHeld(std::shared_ptr<quorvex::IAssetBundleService> bundles,
                                    std::vector<quorvex::AssetBundleLocation> wanted);

// What a start notes of its levels for a run that plays them again: each one's beginning, taken
// as the level first comes up, and each one's end as the autoplay tells it.
struct LevelNotes {
    std::vector<std::shared_ptr<const quorvex::runner::LevelStart>> starts;
    std::vector<std::pair<int32_t, int32_t>> ends;
    // The runtime's frame as each level came up and as each one ended.
    std::vector<int32_t> began;
    std::vector<int32_t> endedAt;
    bool inLevel = false;
    // The phone's clock.
    std::function<platform::DateTime()> now;

    void OnGameStateEntered(const std::string& state, const quorvex::Autoplay* player);
    void OnHubEntered() { inLevel = false; }
};

// Plays a list of levels in one start with no hub between them: once the hub's entry is done
// the next level is asked for at once, as the hub's own start of a level asks for it, under a
// new autoplay with the level's seed; only the frames from each level's start to its end count.
// A level with a noted beginning goes on from the clocks it had, back or forth.
class LevelFloor {
public:
    explicit LevelFloor(const std::vector<quorvex::runner::PlayedLevel>& levels) {
        // The first level of a new profile is the game's own start; the others are asked for.
        for (const auto& level : levels) {
            _count += 1;
            if (!level.tutorial) _queue.push_back(level);
        }
        if (!levels.empty()) _seed = levels.front().seed;
        for (const auto& level : levels)
            if (level.start) {
                _startedAt = level.start->now.AddTicks(-level.start->unscaledTimeMicros * 10);
                break;
            }
    }
    // The levels of a run, one floor per start that played them.
    static std::vector<LevelFloor> PerStart(const std::vector<quorvex::runner::PlayedLevel>& levels);

    void Attach(platform::Runtime& runtime, std::unique_ptr<quorvex::Autoplay>& player,
                std::function<void(int32_t, int32_t)> levelEnded, std::function<void(platform::DateTime)> carryClock) {
        _runtime = &runtime;
        _player = &player;
        _levelEnded = std::move(levelEnded);
        _carryClock = std::move(carryClock);
    }
    // How long a floor's level may run: four times the day's own frames and a minute, or an hour
    // of play where the day's length is not known.
    static int32_t LevelFrameCap(int32_t dayFrames) {
        return dayFrames > 0 ? (dayFrames > (INT32_MAX - 3600) / 4 ? INT32_MAX : dayFrames * 4 + 3600) : 216000;
    }
    // Levels ended as losses for running past their cap.
    int levelsGivenUp() const { return _levelsGivenUp; }

    // The seed of the start that played the levels, and when that start began, if noted.
    int32_t seed() const { return _seed; }
    std::optional<platform::DateTime> startedAt() const { return _startedAt; }
    size_t size() const { return _count; }
    // Levels that went on from their noted clocks.
    int levelsCarried() const { return _levelsCarried; }

    void OnGameStateEntered(const std::string& state);
    void OnHubEntered();
    void OnHubLoopPass();
    // Once a frame, from the run that plays the floor.
    void OnFrame();

    bool Done() const { return _done; }
    int levelsStarted() const { return _levelsStarted; }
    // Each level's own frames, in the order they were played, and whether it was cut at its day's end.
    const std::vector<std::pair<int32_t, bool>>& levelFrames() const { return _levelFrames; }

    int64_t frames = 0;
    double wallSeconds = 0.0;

private:
    // What the hub's own start of a level does to the profile, the state stack, the background and
    // the transition screen, without the energy and the hub's visuals.
    void StartLevel(const quorvex::runner::PlayedLevel& level);
    platform::Task<> EnterLevel(quorvex::runner::PlayedLevel level, quorvex::TransitionType transition);

    std::vector<quorvex::runner::PlayedLevel> _queue;
    size_t _next = 0;
    platform::Runtime* _runtime = nullptr;
    std::unique_ptr<quorvex::Autoplay>* _player = nullptr;
    std::function<void(int32_t, int32_t)> _levelEnded;
    std::function<void(platform::DateTime)> _carryClock;
    int32_t _seed = 0;
    std::optional<platform::DateTime> _startedAt;
    size_t _count = 0;
    int _levelsCarried = 0;
    bool _inLevel = false;
    bool _hopped = false;
    bool _pending = false;
    bool _awaitingHub = false;
    int32_t _levelFrameCap = 0;
    int _levelsGivenUp = 0;
    bool _done = false;
    int _levelsStarted = 0;
    int _levelFrame = 0;
    std::chrono::steady_clock::time_point _levelStarted;
    std::vector<std::pair<int32_t, bool>> _levelFrames;
};

}  // namespace quorvex::runner
