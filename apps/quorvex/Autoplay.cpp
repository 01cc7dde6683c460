#include "Autoplay.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/input/Input.h"
#include "platform/input/PointerEventData.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"

#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/LevelState.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/ResourceType.h"
#include "Game/Enemies/EnemyBehaviourBase.h"
#include "Game/Enemies/IEnemySystem.h"
#include "Game/Enemies/IWaveSystem.h"
#include "Game/Level/Drops/DropComponentBase.h"
#include "Game/Level/Gameplay/QuorvexGameplaySystem.h"
#include "Game/LevelContracts/IPlayerSystem.h"
#include "Game/LevelScene/Joystick.h"
#include "Game/LevelScene/PlayerController.h"
#include "Game/Scopes/QuorvexScope.h"
#include "Game/Level/Tutorial/WelcomeToQuorvexScreen.h"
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

}  // namespace

Autoplay::Autoplay(platform::Runtime& runtime, uint32_t seed)
    : _runtime(runtime), _state(0x9E3779B97F4A7C15ull ^ seed) {
    _tick = runtime.AddFrameHook(platform::FrameHook::Tick, [this] { Tick(); });
}

Autoplay::~Autoplay() = default;

// splitmix64: the same numbers on every machine and standard library.
uint32_t Autoplay::Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void Autoplay::OnGameStateEntered(const std::string& state) {
    _top = state;
    _topSince = _runtime.frameCount();
    if (!IsPlayState(state)) ReleaseJoystick();
    if (IsEndState(state) && !_levelOver) {
        if (!_scope.IsNull() && _scope.Get()) TrackWave();
        FlushWave();
        _levelOver = true;
    }
}

void Autoplay::OnHubEntered(const GameStateMetagameContext& context) {
    _hubEntered = true;
    if (!context.isFromQuorvex) return;
    const PostGameResourcesData& resources = context.postGameResourcesData;
    _hub = Outcome{context.fromQuorvexWithWin, resources.totalScore, resources.wasNewHighScore,
                   resources.resourceGroup ? CoinsIn(*resources.resourceGroup) : 0};
}

void Autoplay::OnHubLoopPass(int64_t) { _hubLooping = true; }

void Autoplay::Tick() {
    if (_finished) return;
    if (!_scope.IsNull() || _top == "GameStateQuorvex") {
        if (_scope.IsNull()) AttachToLevel();
        if (!_scope.IsNull() && !_scope.Get()) DetachFromLevel();
    }
    if (!_scope.IsNull() && _scope.Get()) TrackWave();
    if (_hubLooping) {
        FlushWave();
        DetachFromLevel();
        _finished = true;
        return;
    }
    if (IsPlayState(_top)) {
        TickLevel();
        return;
    }
    if (_runtime.frameCount() - _topSince >= StuckFrames) {
        FlushWave();
        ReleaseJoystick();
        _stuckOn = _top;
        _finished = true;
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
    _player = container.TryResolve<IPlayerSystem>();
    if (auto chosen = container.TryResolve<platform::ISubscriber<PowerupChosenMessage>>()) {
        _powerupChosen = chosen->Subscribe([this](const PowerupChosenMessage& message) {
            std::string& into = _wave ? _wave->powerups : _openingPowerups;
            if (!into.empty()) into += ", ";
            into += ToString(message.powerupId);
        });
    }
    _levelSeen = true;
    _levelOver = false;
    return true;
}

void Autoplay::DetachFromLevel() {
    _powerupChosen = {};
    _scope = {};
    _gameplay.reset();
    _waves.reset();
    _enemies.reset();
    _player.reset();
    _joystick = {};
    _touching = false;
}

void Autoplay::TrackWave() {
    auto gameplay = _gameplay.lock();
    auto waves = _waves.lock();
    if (!gameplay || !waves || _levelOver) return;
    auto level = gameplay->GetCurrentLevelState();
    if (!level || !level->levelRelatedData) return;
    _levelKills = level->levelRelatedData->GetTotalEnemyKillCount();
    _levelSeconds = gameplay->GetCurrentTimeInSeconds();
    if (auto player = _player.lock()) _health = player->GetCurrentHealthPercentage();
    const int32_t number = waves->GetCurrentWave();
    if (number <= 0) return;
    if (!_wave || _wave->number != number) {
        // A kill in the frame the next wave began still belongs to the wave it ended.
        if (_wave) _wave->kills = _levelKills - _wave->killsAtStart;
        FlushWave();
        if (!_openingPowerups.empty()) {
            std::printf("before wave 1: power-up %s\n", _openingPowerups.c_str());
            _openingPowerups.clear();
        }
        _wave = Wave{number, _levelKills, 0, 0, {}};
    }
    _wave->kills = _levelKills - _wave->killsAtStart;
    _wave->seconds = _levelSeconds;
}

void Autoplay::FlushWave() {
    if (!_wave) return;
    const Wave& wave = *_wave;
    std::printf("wave %d: %d kills, power-up %s, game time %s\n", wave.number, wave.kills,
                wave.powerups.empty() ? "none" : wave.powerups.c_str(), Clock(wave.seconds).c_str());
    _wave.reset();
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
    if (frame >= _wanderUntil) {
        _wander = WanderDirections[Next() % WanderDirections.size()];
        _wanderUntil = frame + WanderMinFrames + static_cast<int32_t>(Next() % WanderSpanFrames);
    }
    PlayerController* player = platform::SceneTypeIndex::FirstActive<PlayerController>();
    if (!player) return _wander;
    const platform::Vector3 at = player->transform()->position();
    platform::Vector2 push{0.0f, 0.0f};
    // The weapon only fires at what is in its reach: a far enemy, a boss above all, is closed in on.
    platform::Vector2 closeIn{0.0f, 0.0f};
    float nearestEnemy = SeekRadius;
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
                const float reach = hidden ? distance + FightDistance - HiddenEnemyDistance : distance;
                if (reach < nearestEnemy) {
                    nearestEnemy = reach;
                    closeIn = away * (-1.0f / distance);
                }
                if (hidden || distance > ThreatRadius) continue;
                // Nearer enemies push harder.
                const float weight = (ThreatRadius - distance) / (distance * ThreatRadius);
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
    platform::Vector2 heading = (pull.magnitude() > 0.0f ? pull * 0.8f : _wander * 0.35f) + push;
    if (push.magnitude() < 0.05f && nearestEnemy > FightDistance && nearestEnemy < SeekRadius) heading = heading + closeIn * 0.6f;
    const platform::Vector2 home{-at.x, -at.y};
    const float fromHome = home.magnitude();
    if (fromHome > HomeRadius) heading = heading + home * ((fromHome - HomeRadius) / fromHome);
    if (heading.magnitude() < 0.05f) return _wander;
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
    if (frame - _topSince < ReactionFrames || frame - _lastPress < PressIntervalFrames) return false;
    _lastPress = frame;
    return true;
}

void Autoplay::TapEvery() {
    if (ReadyToPress()) platform::Input::Script().Tap(TapPoint);
}

void Autoplay::TickWindows() {
    if (!ReadyToPress()) return;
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
        if (platform::Button* button = ActiveButton(name)) {
            button->Press();
            return;
        }
    }
    // The lucky chest's wheel turns on a swipe; its prize then goes on with a tap, so the two take turns.
    if (_top == "GameStateLuckyChest" && (_windowPresses++ % 2) == 0) {
        platform::Input::Script().Drag(TapPoint, {TapPoint.x, TapPoint.y - SwipeLength}, 3);
        return;
    }
    // Comics, the cutscene and the notices go on with a tap anywhere.
    platform::Input::Script().Tap(TapPoint);
}

void Autoplay::PrintSummary(bool stopped) const {
    if (!_stuckOn.empty()) {
        std::printf("autoplay: stopped, the game waits on %s and nothing the autoplay does moves it on (%d s without "
                    "progress)\n",
                    _stuckOn == "none" ? "its start-up" : _stuckOn.c_str(), StuckFrames / 60);
        if (_levelSeen) std::printf("autoplay: %d kills, game time %s\n", _levelKills, Clock(_levelSeconds).c_str());
        return;
    }
    if (!_levelSeen) {
        std::printf("autoplay: no level was entered%s\n", stopped ? " before the frames ran out" : "");
        return;
    }
    if (stopped || !_hubEntered) {
        std::printf("autoplay: stopped before the hub, %d kills, game time %s\n", _levelKills, Clock(_levelSeconds).c_str());
        return;
    }
    if (!_hub) {
        std::printf("autoplay: the hub was reached without a level's result\n");
        return;
    }
    std::printf("result: %s, score %d%s, coins %lld, %d kills, health %d%%, game time %s\n", _hub->won ? "win" : "loss",
                _hub->score, _hub->newHighScore ? " (new high score)" : "", static_cast<long long>(_hub->coins), _levelKills,
                static_cast<int>(std::lround(_health * 100.0f)), Clock(_levelSeconds).c_str());
}

}  // namespace quorvex
