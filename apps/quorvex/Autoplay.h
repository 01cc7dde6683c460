#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"

#include "Data/ResourceType.h"
#include "Hub/State/GameStateMetagame.h"

namespace platform {
class Container;
class Runtime;
}

namespace quorvex {

class DayPlan;

// A chapter as players name it: its map and its place in the map, "2-3" for index 5.
inline std::string ChapterName(int32_t index) { return std::to_string(index / 3 + 1) + "-" + std::to_string(index % 3 + 1); }
// A trial's difficulty as its number is stored: 0 easy, 1 medium, 2 hard.
inline std::string TrialDifficultyName(int32_t difficulty) {
    static const char* const names[] = {"easy", "medium", "hard"};
    return difficulty >= 0 && difficulty < 3 ? names[difficulty] : "difficulty " + std::to_string(difficulty);
}

// "1 chapter won", "2 chapters won": a count and its noun, plural unless the count is one.
inline std::string Counted(int64_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

struct BaseGearLevelsData;
struct PlayerStateGearData;
// The level costs of the gear's design at its rarity; none when the design has no levels.
std::optional<BaseGearLevelsData> GearLevelCosts(const PlayerStateGearData& gear);

class IEnemySystem;
class PlayerStateSystem;
struct PlayerState;
class IWaveSystem;
class Joystick;
class QuorvexGameplaySystem;
class QuorvexScope;

// The runner's player: it plays the levels (steers the joystick away from the enemies, picks
// power-ups, revives with a token, presses through the end windows) and acts in the hub between
// them as a player would (follows the tutorial, equips, evolves, opens crates, claims rewards),
// until its energy is spent; then it closes the app. It prints a line per level and per hub
// action. Its own choices come from its seed; the game's draws from the global generator.
class Autoplay {
public:
    // Its timers, which run on the runtime's frame count: the steering's and the last press's.
    struct Timers {
        platform::Vector2 wander{1.0f, 0.0f};
        int32_t wanderUntil = 0;
        // Where the player was at the last check for being stuck, and the way it walks off meanwhile.
        platform::Vector2 stuckFrom{0.0f, 0.0f};
        int32_t stuckCheckAt = 0;
        platform::Vector2 unstick{1.0f, 0.0f};
        int32_t unstickUntil = 0;
        int32_t lastPress = 0;
    };
    // What its play of a level goes on from, besides the game: its generator and its timers.
    struct Carried {
        uint64_t generator = 0;
        Timers timers;
        // How many of the game's one-off generators it has seeded.
        uint32_t generatorsSeeded = 0;
        // Its presses on the lucky chest so far: whether the next one swipes or taps.
        uint32_t windowPresses = 0;
    };
    struct Setup {
        uint32_t seed = 1;
        // The days being played: the tally it adds to.
        DayPlan* plan = nullptr;
        // The phone's clock.
        std::function<platform::DateTime()> now;
        // Where its own generator stands at first, in place of where the seed puts it: a run that
        // begins a level another run played goes on with that run's draws.
        std::optional<uint64_t> generator;
        // Told of each level's end, as its line is printed: the wave it reached and its kills.
        std::function<void(int32_t wave, int32_t kills)> levelEnded;
    };

    Autoplay(platform::Runtime& runtime, Setup setup);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    void OnGameStateEntered(const std::string& state);
    void OnHubEntered(const GameStateMetagameContext& context);
    void OnHubLoopPass(int64_t pass);

    // Done with this start: the app is closed, or it is stuck on a screen that nothing it does
    // moves on.
    bool IsFinished() const { return _finished; }
    // Where its own generator stands now.
    uint64_t generator() const { return _state; }
    Carried carried() const { return {_state, _timers, _generatorsSeeded->load(), _windowPresses}; }
    // Goes on from where another run's autoplay stood (a run that plays that run's level again).
    void CarryOn(const Carried& from) {
        _state = from.generator;
        _timers = from.timers;
        _generatorsSeeded->store(from.generatorsSeeded);
        _windowPresses = from.windowPresses;
    }
    // Stops playing; what the game still reports is taken in but no longer acted on.
    void Stop() { _tick = {}; }
    // The start's closing lines, and the profile's figures into the tally; `stopped` tells that
    // the frames ran out.
    void EndStart(bool stopped);
    // The closing summary of the days played.
    static void PrintDays(const DayPlan& plan);

private:
    // A hub action under way: the buttons still to press, in order. A button that does not show
    // within a while ends the action. `TapScreen` in place of a name is a tap anywhere: a window
    // that waits for a touch.
    static constexpr const char* TapScreen = "";
    struct HubAction {
        std::string name;
        std::vector<std::string> buttons;
        size_t next = 0;
        int32_t since = 0;
        // Run at the last press.
        std::function<void()> done;
        // Checks what the action did once the hub has settled after it: a purchase can finish
        // well after its last press (a connection check first, a window after).
        std::function<void()> settled = nullptr;
        // When the press before was last given again.
        int32_t repressedAt = 0;
    };

    void Tick();
    void TickLevel();
    void TickWindows();
    void TickHub();
    // True once the current window has stood long enough and the last press is far enough back.
    bool ReadyToPress();
    void TapEvery();
    bool AttachToLevel();
    void DetachFromLevel();
    void TrackLevel();
    void Steer();
    void ReleaseJoystick();
    platform::Vector2 Heading();
    uint32_t Next();
    void Finish(const std::string& why);
    void Print(const std::string& line);

    // The hub's side (AutoplayHub.cpp).
    platform::Container* GameContainer() const;
    // The hub's own scope, while the hub is up.
    platform::Container* HubContainer() const;
    int64_t WalletAmount(ResourceType type) const;
    // Taps what the hub tutorial's step lets through; else, when `tapAnywhere`, taps the screen.
    bool FollowTutorial(bool tapAnywhere);
    bool ContinueAction();
    // The hub has not yet taken in the last press made on it (see _hubPressPass).
    bool HubBusy() const;
    std::optional<HubAction> ChooseAction();
    // The next side road not yet taken (AutoplayRoads.cpp).
    std::optional<HubAction> ChooseRoad();
    std::optional<HubAction> ChooseManualMerge();
    void TakeRoad(const std::string& road);
    // A road whose buttons were all pressed is told taken once the hub has settled, by what it
    // did (a purchase lands after its advert or its reward window).
    void SettleRoad();
    struct RoadCheck {
        std::string action;
        std::string road;
        std::function<bool()> took;
        std::function<std::string()> refused = {};
    };
    std::optional<RoadCheck> _roadCheck;
    // Presses what a side road's window asks for; true when it pressed.
    bool TickRoadWindow();
    // What the hub's choosers look at: the game's container and the profile as it stands.
    struct HubView {
        platform::Container& game;
        std::shared_ptr<PlayerStateSystem> stateSystem;
        const PlayerState& state;
    };
    // An action of that name, unless it was taken this visit or came to nothing a while ago.
    std::optional<HubAction> Offer(std::string name, std::vector<std::string> buttons);
    std::optional<HubAction> ChooseCrate(const HubView& hub);
    std::optional<HubAction> ChooseMerge(const HubView& hub);
    std::optional<HubAction> ChooseEquip(const HubView& hub);
    std::optional<HubAction> ChooseWeaponLevel(const HubView& hub);
    std::optional<HubAction> ChooseGearLevel(const HubView& hub);
    std::optional<HubAction> ChooseEvolve(const HubView& hub);
    std::optional<HubAction> ChoosePatrol(const HubView& hub);
    std::optional<HubAction> ChooseTrial(const HubView& hub);
    std::optional<HubAction> ChooseDailyCase(const HubView& hub);
    std::optional<HubAction> ChooseEnergy(const HubView& hub);
    std::optional<HubAction> ChooseChapter(const HubView& hub);
    std::optional<HubAction> ChoosePlayOrQuests(const HubView& hub);
    std::optional<HubAction> LookAtQuests();
    void StartAction(HubAction action, int32_t frame);
    static constexpr const char* QuestsActionName = "look at the quests";
    static int64_t LevelEnergyCost(platform::Container& game);
    bool PressNamed(const std::string& name);
    bool DoneThisVisit(const std::string& name) const;
    bool TickHubWindow();
    bool TickQuestsWindow();
    void NoteProfile();
    // The level just played into the worn weapon kind's record (its kills and time on the chapter).
    void NoteWeaponRun(const std::string& chapter, int32_t kills, int32_t seconds, bool won);
    // "power: attack 120, health 300": the character's stats as the start's hub first shows.
    void PrintPower();

    platform::Runtime& _runtime;
    Setup _setup;
    platform::DateTime _startedAt;
    int _lastHour = -1;
    uint64_t _state;
    std::shared_ptr<std::atomic<uint32_t>> _generatorsSeeded = std::make_shared<std::atomic<uint32_t>>(0);
    platform::Subscription _tick;
    std::string _top = "none";
    int32_t _topSince = 0;
    int32_t _lastProgress = 0;
    uint32_t _windowPresses = 0;
    bool _finished = false;
    std::string _why;

    // The level being played; weak, so the level's own teardown frees it.
    platform::ObjectRef<QuorvexScope> _scope;
    std::weak_ptr<QuorvexGameplaySystem> _gameplay;
    std::weak_ptr<IWaveSystem> _waves;
    std::weak_ptr<IEnemySystem> _enemies;
    platform::Subscription _powerupChosen;
    platform::ObjectRef<Joystick> _joystick;
    bool _touching = false;
    Timers _timers;

    // The level under way, as last seen.
    struct Level {
        std::string chapter;
        int32_t chapterIndex = 0;
        bool trial = false;
        int32_t trialDifficulty = 0;
        int32_t wave = 0;
        int32_t kills = 0;
        int32_t seconds = 0;
        int32_t powerups = 0;
        bool revived = false;
        bool winShown = false;
        // A trial is counted as its end opens: a kill before the hub would lose it otherwise.
        bool counted = false;
        bool seen = false;
        int32_t lastKillFrame = 0;
    };
    std::optional<Level> _level;
    bool _levelOver = false;

    bool _hubLooping = false;
    // The hub takes a press in when its loop waits for input, and drops one made while it is
    // still busy with the last (a page changing, a reward shown until a touch): a press on it
    // waits until the loop has come round since the last one, or gives up waiting after a while.
    int64_t _hubPass = 0;
    int64_t _hubPressPass = -1;
    int32_t _hubPressAt = 0;
    // Between the hub's entry and the next level: its windows are the hub's.
    bool _inHub = false;
    std::optional<HubAction> _action;
    // The check of the last action, waiting for the hub to settle.
    std::function<void()> _actionSettled;
    std::string _tutorialStep;
    int32_t _hubIdleSince = 0;
    // Actions that came to nothing, by name, and when: not tried again for a while.
    std::vector<std::pair<std::string, int32_t>> _failed;
    // Actions taken since the hub was last entered: each at most once a visit.
    std::vector<std::string> _doneThisVisit;
    // The window on top has had its claim.
    bool _windowClaimed = false;
    bool _patrolSeen = false;
    bool _questsSeen = false;
    bool _weaponTried = false;
    bool _storeSeen = false;
    bool _powerPrinted = false;
    bool _trialTried = false;
    // The quests window as it is gone through: the tab shown (daily, weekly, achievements, then
    // closing), and the claimable quests of the tab as its claim was tapped, until they drop.
    int32_t _questTab = 0;
    int32_t _questsBeforeClaim = -1;
    int32_t _questClaimAt = 0;
};

}  // namespace quorvex
