#include "Autoplay.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

#include "platform/compat/RandomFactory.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEventData.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"

#include "App/Scopes/QuorvexScope.h"
#include "BossReach.h"
#include "ChapterChoice.h"
#include "Data/Enemies/EnemyType.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/LevelState.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/ResourceType.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "DayPlan.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Run/Drops/DropComponentBase.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/Tutorial/WelcomeToQuorvexScreen.h"
#include "Level/Scene/Joystick.h"
#include "Level/Scene/PlayerController.h"
#include "Level/Weapons/WeaponAxeController.h"
#include "Level/Weapons/WeaponComponentMelee.h"
#include "Level/Weapons/WeaponHammerController.h"
#include "Messages/Level/Powerups.h"

namespace quorvex {
namespace {

// Frames at the runner's 60 a second.
constexpr int32_t ReactionFrames = 36;      // from a window appearing to the first press
constexpr int32_t PressIntervalFrames = 36;  // between presses while a window stays
constexpr int32_t WanderMinFrames = 60;
constexpr int32_t WanderSpanFrames = 120;
// Enemies nearer than this push the player away.
constexpr float ThreatRadius = 2.2f;
// With none that near, the player closes in on the nearest enemy beyond this distance, which
// the starter weapon reaches, and within the other.
constexpr float FightDistance = 3.0f;
constexpr float SeekRadius = 30.0f;
// How near the player comes to an enemy that the weapon cannot aim at.
constexpr float HiddenEnemyDistance = 1.2f;
// Drops nearer than this draw the player.
constexpr float PickupRadius = 6.0f;
// Beyond this distance from the middle of the map the player drifts back: near its edges a
// boss arena can shut the player out.
constexpr float HomeRadius = 3.0f;
// Frames without a kill after which the player goes after the enemies wherever they are.
constexpr int32_t HuntAfterFrames = 30 * 60;
// A player that has moved less than this over so many frames is up against something on its way
// (a wall between it and a hidden enemy, the map's edge): it walks off one way for a while.
constexpr float StuckDistance = 0.05f;
constexpr int32_t StuckCheckFrames = 2 * 60;
constexpr int32_t UnstickFrames = 90;

// The wandering headings: the eight compass points, written out so that no machine's maths
// library rounds them differently.
constexpr float Diagonal = 0.70710678f;
constexpr std::array<platform::Vector2, 8> WanderDirections = {
    platform::Vector2{1.0f, 0.0f},       platform::Vector2{Diagonal, Diagonal},   platform::Vector2{0.0f, 1.0f},
    platform::Vector2{-Diagonal, Diagonal}, platform::Vector2{-1.0f, 0.0f},      platform::Vector2{-Diagonal, -Diagonal},
    platform::Vector2{0.0f, -1.0f},      platform::Vector2{Diagonal, -Diagonal}};

// A screen that stays this long while the autoplay presses and taps (a minute of game time) has
// nothing it can act on: a notice that waits for a connection, a dialog without a known button.
constexpr int32_t StuckFrames = 60 * 60;

// Somewhere in the middle of a portrait screen.
constexpr platform::Vector2 TapPoint{540.0f, 960.0f};
// Well past the swipe detector's least distance on a 1080-wide screen.
constexpr float SwipeLength = 400.0f;

constexpr std::array<const char*, 3> PowerupChoices = {"FirstPowerupChoice", "SecondPowerupChoice", "ThirdPowerupChoice"};
// Buttons that move a window on, in the order a player would reach for them.
constexpr std::array<const char*, 6> ProceedButtons = {"NextButton",  "UseTokenButton",          "LoseProgressButton",
                                                       "QuitButton", "ButtonComponent_Continue", "AcceptButton"};

// The worn weapon hits only what stands in the sweep around the player (the bat): the axe and the
// hammer are melee weapons too, but throw at what is far.
bool SweepsOnly() {
    WeaponComponentMelee* melee = platform::SceneTypeIndex::FirstActive<WeaponComponentMelee>();
    return melee && !dynamic_cast<WeaponAxeController*>(melee) && !dynamic_cast<WeaponHammerController*>(melee);
}

// The level plays on under these; the player keeps steering.
bool IsPlayState(const std::string& state) { return state == "GameStateQuorvex" || state == "GameStateHeartbeatWarning"; }

// The windows and comics of a level's end: the last wave is over once one of them opens.
bool IsEndState(const std::string& state) {
    return state.starts_with("GameStateWinComic") || state == "GameStateDeathComic" || state == "GameStateLevelWin" ||
           state == "GameStateLevelDefeat" || state == "GameStateChapterProgress";
}

platform::Button* ActiveButton(const char* name) {
    platform::GameObject* object = platform::GameObject::FindByName(name);
    if (!object) return nullptr;
    auto* button = object->GetComponent<platform::Button>();
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return nullptr;
    return button;
}

std::string Clock(int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

int64_t CoinsIn(const IResourceGroup& group) {
    int64_t coins = 0;
    for (const auto& item : group.Items())
        if (item && item->GetResourceType() == ResourceType::Coins) coins += item->Amount();
    for (const auto& child : group.ChildGroups())
        if (child) coins += CoinsIn(*child);
    return coins;
}

long ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

}  // namespace

Autoplay::Autoplay(platform::Runtime& runtime, Setup setup)
    : _runtime(runtime), _setup(std::move(setup)), _state(_setup.generator.value_or(0x9E3779B97F4A7C15ull ^ _setup.seed)) {
    _tick = runtime.AddFrameHook(platform::FrameHook::Tick, [this] { Tick(); });
    if (_setup.now) _startedAt = _setup.now();
    // The game's one-off generators (the quests' picks among them) are seeded from the clock; here
    // from the seed, so that one seed plays one day.
    platform::RandomFactory::SetSeedSource([made = _generatorsSeeded, seed = _setup.seed] {
        return static_cast<int32_t>((seed ^ 0x9E3779B9u) * 2654435761u + made->fetch_add(1) * 0x85EBCA6Bu);
    });
}

Autoplay::~Autoplay() { platform::RandomFactory::SetSeedSource(nullptr); }

// splitmix64: the same numbers on every machine and standard library.
uint32_t Autoplay::Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void Autoplay::Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

void Autoplay::Finish(const std::string& why) {
    ReleaseJoystick();
    _finished = true;
    _why = why;
}

void Autoplay::OnGameStateEntered(const std::string& state) {
    // A trial's end hands the hub no result: its win window tells it.
    if (state == "GameStateLevelWin" && _level) _level->winShown = true;
    _top = state;
    _topSince = _runtime.frameCount();
    _windowClaimed = false;
    if (state == "GameStateQuorvex") _hubLooping = _inHub = false;
    _lastProgress = _topSince;
    if (!IsPlayState(state)) ReleaseJoystick();
    if (IsEndState(state) && !_levelOver) {
        if (!_scope.IsNull() && _scope.Get()) TrackLevel();
        _levelOver = true;
        // The stored trial is gone by now, so a start after a kill would not see it again.
        if (_level && _level->trial && !_level->counted && _setup.plan) {
            _level->counted = true;
            ++_setup.plan->tally().trialsPlayed;
            _setup.plan->Save();
        }
    }
}

void Autoplay::OnHubEntered(const GameStateMetagameContext& context) {
    _hubLooping = false;
    _inHub = true;
    _hubPressPass = -1;
    _doneThisVisit.clear();
    if (!_powerPrinted) {
        _powerPrinted = true;
        PrintPower();
    }
    if (!context.isFromQuorvex || !_level) return;
    const Level& level = *_level;
    const PostGameResourcesData& resources = context.postGameResourcesData;
    const bool won = level.trial ? level.winShown : context.fromQuorvexWithWin;
    std::string line = std::string(level.trial ? "trial: " : "level: ") + "chapter " + level.chapter;
    if (level.trial) line += " (" + TrialDifficultyName(level.trialDifficulty) + ")";
    line += won ? ", win" : ", loss";
    // A trial scores nothing.
    if (!level.trial)
        line += ", score " + std::to_string(resources.totalScore) + (resources.wasNewHighScore ? " (new high score)" : "");
    line += ", " + Counted(level.kills, "kill", "kills") + ", " + Counted(level.powerups, "power-up", "power-ups") + ", wave " +
            std::to_string(level.wave) + ", game time " + Clock(level.seconds);
    const int64_t coins = resources.resourceGroup ? CoinsIn(*resources.resourceGroup) : 0;
    if (coins > 0) line += ", " + std::to_string(coins) + " coins";
    if (level.revived) line += ", revived with a token";
    Print(line);
    if (_setup.levelEnded) _setup.levelEnded(level.wave, level.kills);
    if (!level.trial) NoteWeaponRun(level.chapter, level.kills, level.seconds, won);
    if (auto* plan = _setup.plan) {
        auto& tally = plan->tally();
        if (level.trial) tally.trialsPlayed += level.counted ? 0 : 1;
        else if (won) ++tally.levelsWon;
        else ++tally.levelsLost;
        platform::Container* game = GameContainer();
        auto state = game ? game->TryResolve<IPlayerStateSystem>() : nullptr;
        if (!level.trial && state)
            tally.lossesInARow = ChapterChoice::LossesAfter(tally.lossesInARow, level.chapterIndex, state->GetCurrentLiveChapter(), won);
        if (level.revived) ++tally.revives;
        plan->Save();
    }
    _level.reset();
}

void Autoplay::OnHubLoopPass(int64_t pass) {
    _hubPass = pass;
    if (!_hubLooping) _hubIdleSince = _runtime.frameCount();
    _hubLooping = true;
}

void Autoplay::Tick() {
    if (_finished) return;
    if (!_scope.IsNull() || _top == "GameStateQuorvex") {
        if (_scope.IsNull()) AttachToLevel();
        if (!_scope.IsNull() && !_scope.Get()) DetachFromLevel();
    }
    if (!_scope.IsNull() && _scope.Get()) TrackLevel();
    if (_setup.plan && _setup.now) {
        const platform::DateTime now = _setup.now();
        _setup.plan->Advance(now);
        // The resident size as a start begins and once a simulated hour: measured, so on standard error.
        if (now.Hour() != _lastHour) {
            std::fprintf(stderr, "resident: %s, %ld MB\n", _setup.plan->Describe(now).c_str(), ResidentMegabytes());
            _lastHour = now.Hour();
        }
    }
    if (IsPlayState(_top)) {
        TickLevel();
        return;
    }
    if (_runtime.frameCount() - _lastProgress >= StuckFrames) {
        Finish("the game waits on " + (_top == "none" ? std::string("its start-up") : _top) +
               " and nothing the autoplay does moves it on (" + std::to_string(StuckFrames / 60) + " s without progress)");
        return;
    }
    if (_hubLooping && _top == "GameStateMetagame") {
        TickHub();
        return;
    }
    TickWindows();
}

bool Autoplay::AttachToLevel() {
    // The scene's type indexes find without walking the scene what FindAllActive would.
    QuorvexScope* scope = platform::SceneTypeIndex::FirstActive<QuorvexScope>();
    if (!scope || !scope->container()) return false;
    auto& container = *scope->container();
    auto gameplay = container.TryResolve<QuorvexGameplaySystem>();
    if (!gameplay) return false;
    _scope = scope;
    _gameplay = gameplay;
    _waves = container.TryResolve<IWaveSystem>();
    _enemies = container.TryResolve<IEnemySystem>();
    if (auto chosen = container.TryResolve<platform::ISubscriber<PowerupChosenMessage>>()) {
        _powerupChosen = chosen->Subscribe([this](const PowerupChosenMessage&) {
            if (_level) ++_level->powerups;
        });
    }
    _level = Level{};
    _levelOver = false;
    return true;
}

void Autoplay::DetachFromLevel() {
    _powerupChosen = {};
    _scope = {};
    _gameplay.reset();
    _waves.reset();
    _enemies.reset();
    _joystick = {};
    _touching = false;
}

void Autoplay::TrackLevel() {
    auto gameplay = _gameplay.lock();
    auto waves = _waves.lock();
    if (!gameplay || !waves || _levelOver || !_level) return;
    auto level = gameplay->GetCurrentLevelState();
    if (!level || !level->levelRelatedData) return;
    const LevelRelatedData& data = *level->levelRelatedData;
    // A level the app left running when it was closed carries on at its wave.
    if (!_level->seen) {
        _level->seen = true;
        if (level->context == "Existing Game")
            Print("resume: chapter " + ChapterName(data.currentChapter) + " at wave " + std::to_string(data.currentWave));
    }
    _level->chapter = ChapterName(data.currentChapter);
    _level->chapterIndex = data.currentChapter;
    _level->trial = data.isTrial;
    _level->trialDifficulty = data.currentTrialDifficulty;
    const int32_t kills = data.GetTotalEnemyKillCount();
    if (kills != _level->kills || _level->lastKillFrame == 0) _level->lastKillFrame = _runtime.frameCount();
    _level->kills = kills;
    _level->seconds = gameplay->GetCurrentTimeInSeconds();
    const int32_t wave = waves->GetCurrentWave();
    if (wave != _level->wave) _lastProgress = _runtime.frameCount();
    _level->wave = wave;
}

void Autoplay::TickLevel() {
    auto gameplay = _gameplay.lock();
    if (!gameplay || gameplay->IsPaused()) {
        ReleaseJoystick();
        return;
    }
    // The first level's welcome waits for a touch before the level goes on; the joystick is
    // driven apart from the touches, so steering goes on meanwhile.
    bool welcomed = false;
    platform::SceneTypeIndex::ForEachActive<WelcomeToQuorvexScreen>([&welcomed](WelcomeToQuorvexScreen* welcome) {
        platform::GameObject* panel = welcome->_welcomeTutorialGameObject.Get();
        welcomed = welcomed || (panel && panel->activeInHierarchy());
    });
    if (welcomed) TapEvery();
    Steer();
}

platform::Vector2 Autoplay::Heading() {
    const int32_t frame = _runtime.frameCount();
    if (frame >= _timers.wanderUntil) {
        _timers.wander = WanderDirections[Next() % WanderDirections.size()];
        _timers.wanderUntil = frame + WanderMinFrames + static_cast<int32_t>(Next() % WanderSpanFrames);
    }
    PlayerController* player = platform::SceneTypeIndex::FirstActive<PlayerController>();
    if (!player) return _timers.wander;
    const platform::Vector3 at = player->transform()->position();
    if (frame >= _timers.stuckCheckAt) {
        const platform::Vector2 moved{at.x - _timers.stuckFrom.x, at.y - _timers.stuckFrom.y};
        if (_timers.stuckCheckAt > 0 && moved.magnitude() < StuckDistance) {
            _timers.unstick = WanderDirections[Next() % WanderDirections.size()];
            _timers.unstickUntil = frame + UnstickFrames;
        }
        _timers.stuckFrom = {at.x, at.y};
        _timers.stuckCheckAt = frame + StuckCheckFrames;
    }
    if (frame < _timers.unstickUntil) return _timers.unstick;
    platform::Vector2 push{0.0f, 0.0f};
    // The weapon only fires at what is in its reach: a far enemy, a boss above all, is closed in on.
    platform::Vector2 closeIn{0.0f, 0.0f};
    // A wave that has gone long without a kill has its last enemies somewhere far: they are hunted
    // down wherever they are.
    const bool hunting = _level && _runtime.frameCount() - _level->lastKillFrame > HuntAfterFrames;
    const float seekRadius = hunting ? 1.0e6f : SeekRadius;
    float nearestEnemy = seekRadius;
    const bool sweepsOnly = SweepsOnly();
    const float bossThreat = BossReach::Threat(sweepsOnly);
    const float bossFight = BossReach::Fight(sweepsOnly);
    if (auto enemies = _enemies.lock()) {
        if (auto list = enemies->GetEnemyList()) {
            for (int32_t i = 0; i < list->Count(); ++i) {
                EnemyBehaviourBase* enemy = (*list)[i].Get();
                if (!enemy || enemy->IsEnemyDead()) continue;
                const platform::Vector3 where = enemy->transform()->position();
                platform::Vector2 away{at.x - where.x, at.y - where.y};
                const float distance = away.magnitude();
                if (distance <= 0.001f) continue;
                // One that hides from the weapon (a burrowed worm eye) shows itself only to a player
                // who comes near: it is walked up to and does not push the player away.
                const bool hidden = !enemy->IsTargetableByAutoAim();
                // A boss is fought from further off, unless the weapon hits only beside the player.
                const bool boss = enemy->GetEnemyType() == EnemyType::Boss;
                const float threat = boss ? bossThreat : ThreatRadius;
                float reach = hidden ? distance + FightDistance - HiddenEnemyDistance : distance;
                if (boss) reach = distance + FightDistance - bossFight;
                if (reach < nearestEnemy) {
                    nearestEnemy = reach;
                    closeIn = away * (-1.0f / distance);
                }
                if (hidden || distance > threat) continue;
                // Nearer enemies push harder.
                const float weight = (threat - distance) / (distance * threat) * (boss ? 2.0f : 1.0f);
                push = push + away * (weight / distance);
            }
        }
    }
    // The nearest drop in reach draws the player: glomites fill the tiers that offer power-ups.
    platform::Vector2 pull{0.0f, 0.0f};
    float nearest = PickupRadius;
    platform::SceneTypeIndex::ForEachActive<DropComponentBase>([&](DropComponentBase* drop) {
        const platform::Vector3 where = drop->transform()->position();
        const platform::Vector2 toward{where.x - at.x, where.y - at.y};
        const float distance = toward.magnitude();
        if (distance < 0.001f || distance >= nearest) return;
        nearest = distance;
        pull = toward * (1.0f / distance);
    });
    platform::Vector2 heading = (pull.magnitude() > 0.0f ? pull * 0.8f : _timers.wander * 0.35f) + push;
    if (push.magnitude() < 0.05f && nearestEnemy > FightDistance && nearestEnemy < seekRadius) heading = heading + closeIn * 0.6f;
    const platform::Vector2 home{-at.x, -at.y};
    const float fromHome = home.magnitude();
    if (!hunting && fromHome > HomeRadius) heading = heading + home * ((fromHome - HomeRadius) / fromHome);
    if (heading.magnitude() < 0.05f) return _timers.wander;
    return heading.normalized();
}

void Autoplay::Steer() {
    if (!_joystick.Get()) {
        Joystick* found = platform::SceneTypeIndex::FirstActive<Joystick>();
        if (!found) return;
        _joystick = found;
        _touching = false;
    }
    Joystick* stick = _joystick.Get();
    platform::RectTransform* base = stick->background.Get();
    if (!base) return;
    platform::Vector2 centre;
    if (!platform::RectTransformUtility::ScreenCenter(base->gameObject(), centre)) return;
    platform::PointerEventData event;
    event.position = centre;
    if (!_touching) {
        stick->OnPointerDown(event);
        _touching = true;
        if (!platform::RectTransformUtility::ScreenCenter(base->gameObject(), centre)) return;
    }
    const float radius = base->rect().width / 2.0f;
    event.position = centre + Heading() * radius;
    stick->OnDrag(event);
}

void Autoplay::ReleaseJoystick() {
    if (!_touching) return;
    _touching = false;
    Joystick* stick = _joystick.Get();
    if (!stick) return;
    platform::PointerEventData event;
    stick->OnPointerUp(event);
}

bool Autoplay::ReadyToPress() {
    const int32_t frame = _runtime.frameCount();
    if (frame - _topSince < ReactionFrames || frame - _timers.lastPress < PressIntervalFrames) return false;
    _timers.lastPress = frame;
    return true;
}

void Autoplay::TapEvery() {
    if (ReadyToPress()) platform::Input::Script().Tap(TapPoint);
}

void Autoplay::TickWindows() {
    if (!ReadyToPress()) return;
    // The tutorial's step and an action's own button in a window come first.
    if (_inHub && FollowTutorial(false)) return;
    if (_action && ContinueAction()) return;
    if (_inHub && (TickRoadWindow() || TickHubWindow())) return;
    // A power-up offer: one of the cards shown, by the seed.
    std::array<platform::Button*, 3> cards{};
    uint32_t shown = 0;
    for (const char* name : PowerupChoices)
        if (platform::Button* card = ActiveButton(name)) cards[shown++] = card;
    if (shown > 0) {
        cards[Next() % shown]->Press();
        return;
    }
    for (const char* name : ProceedButtons) {
        // A token revives once a level, when the player holds one.
        if (std::string_view(name) == "UseTokenButton" &&
            ((_level && _level->revived) || WalletAmount(ResourceType::ReviveTokens) < 1))
            continue;
        if (platform::Button* button = ActiveButton(name)) {
            if (_level && std::string_view(name) == "UseTokenButton") _level->revived = true;
            button->Press();
            return;
        }
    }
    // A secret found on the way shows until it is closed.
    if (_top == "GameStateSecretFound" && PressNamed("CloseButton")) return;
    // The lucky chest's wheel turns on a swipe; its prize then goes on with a tap, so the two take turns.
    if (_top == "GameStateLuckyChest" && (_windowPresses++ % 2) == 0) {
        platform::Input::Script().Drag(TapPoint, {TapPoint.x, TapPoint.y - SwipeLength}, 3);
        return;
    }
    // Comics, the cutscene and the notices go on with a tap anywhere.
    platform::Input::Script().Tap(TapPoint);
}

}  // namespace quorvex
