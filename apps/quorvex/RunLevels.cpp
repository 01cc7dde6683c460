#include "RunLevels.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "App/Scopes/GameScope.h"
#include "Autoplay.h"
#include "Contracts/IGameSceneSystem.h"
#include "Data/Level/GameStateQuorvexContext.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Level/State/GameStateQuorvex.h"

namespace quorvex::runner {

platform::Container* GameContainer() {
    platform::GameObject* object = platform::GameObject::FindByName(quorvex::GameScope::ScopeName);
    auto* scope = object ? object->GetComponent<quorvex::GameScope>() : nullptr;
    return scope ? scope->container().get() : nullptr;
}

void LevelNotes::OnGameStateEntered(const std::string& state, const quorvex::Autoplay* player) {
    if (state != "GameStateQuorvex" || inLevel) return;
    inLevel = true;
    if (auto* runtime = platform::Runtime::TryCurrent()) began.push_back(runtime->frameCount());
    auto start = std::make_shared<quorvex::runner::LevelStart>();
    platform::Container* game = GameContainer();
    auto system = game ? game->TryResolve<quorvex::PlayerStateSystem>() : nullptr;
    // Without its profile a level's beginning is not known: it plays from a fresh one.
    if (!system || !player) {
        starts.push_back(nullptr);
        return;
    }
    start->profile = system->State();
    start->random = platform::Random::GetState();
    start->autoplay = player->carried();
    if (auto* runtime = platform::Runtime::TryCurrent()) {
        start->frame = runtime->frameCount();
        start->timeMicros = runtime->timeMicros();
        start->unscaledTimeMicros = runtime->unscaledTimeMicros();
    }
    start->now = now ? now() : platform::DateTime::UtcNow();
    starts.push_back(std::move(start));
}

std::vector<LevelFloor> LevelFloor::PerStart(const std::vector<quorvex::runner::PlayedLevel>& levels) {
    std::vector<LevelFloor> floors;
    for (size_t first = 0; first < levels.size();) {
        size_t end = first + 1;
        while (end < levels.size() && levels[end].seed == levels[first].seed && !levels[end].tutorial) ++end;
        floors.emplace_back(std::vector<quorvex::runner::PlayedLevel>(
            levels.begin() + static_cast<std::ptrdiff_t>(first), levels.begin() + static_cast<std::ptrdiff_t>(end)));
        first = end;
    }
    return floors;
}

void LevelFloor::OnGameStateEntered(const std::string& state) {
    // A popup the hub's entry opened (a feature unlock, say) drops the switch that was asked
    // for meanwhile: it is asked for again when the hub is back on top.
    if (state == "GameStateMetagame" && _pending && !_inLevel) {
        _pending = false;
        StartLevel(_queue[_next - 1]);
        return;
    }
    if (state != "GameStateQuorvex" || _inLevel) return;
    _pending = false;
    _inLevel = true;
    ++_levelsStarted;
    _levelFrame = _runtime->frameCount();
    _levelStarted = std::chrono::steady_clock::now();
    // The clocks, the game's draws and the autoplay go on from where the day's stood as its level
    // began. Clocks only go forward: a level whose day clock lies behind the floor's plays on the floor's.
    if (_hopped && _next > 0 && _queue[_next - 1].start) {
        const LevelStart& start = *_queue[_next - 1].start;
        if (_runtime->CarryOnFrom(start.frame, start.timeMicros, start.unscaledTimeMicros)) {
            ++_levelsCarried;
            if (_carryClock) _carryClock(start.now);
        }
        _levelFrame = _runtime->frameCount();
        platform::Random::SetState(start.random);
        if (*_player) (*_player)->CarryOn(start.autoplay);
    }
    // The hub's entry hid the gameplay camera; the hub's own start of a level shows it again.
    if (_hopped)
        if (auto* game = GameContainer())
            if (auto scene = game->TryResolve<quorvex::IGameSceneSystem>()) scene->EnableQuorvexCamera();
}

void LevelFloor::OnHubEntered() {
    if (_inLevel) {
        _inLevel = false;
        frames += _runtime->frameCount() - _levelFrame;
        _levelFrames.emplace_back(_runtime->frameCount() - _levelFrame, false);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _levelStarted).count();
    }
    if (_next >= _queue.size()) {
        _done = true;
        return;
    }
    StartLevel(_queue[_next++]);
}

void LevelFloor::StartLevel(const quorvex::runner::PlayedLevel& level) {
    platform::Container* game = GameContainer();
    auto manager = game ? game->TryResolve<quorvex::IGameManager>() : nullptr;
    if (!manager) {
        _done = true;
        return;
    }
    // The day's own profile as the level began: the same gear, talents and player level.
    if (level.start)
        if (auto system = game->TryResolve<quorvex::PlayerStateSystem>())
            system->Invoke(quorvex::PlayerStateOverwriteRequest{level.start->profile});
    if (auto profile = game->TryResolve<quorvex::IPlayerStateSystem>()) {
        if (!level.trial) profile->SetCurrentSelectedChapter(level.chapter);
        const bool first = profile->GetFirstMatchTutorialCompleted();
        const bool second = profile->GetSecondMatchTutorialCompleted();
        const bool third = profile->GetThirdMatchTutorialCompleted();
        if (!first && !second && !third)
            profile->SetFirstMatchTutorialCompleted(true);
        else if (first && !second && !third)
            profile->SetSecondMatchTutorialCompleted(true);
    }
    platform::Random::InitState(level.seed);
    // The old player goes first: its end gives the game's one-off generators back to the clock.
    _player->reset();
    quorvex::Autoplay::Setup setup;
    setup.seed = static_cast<uint32_t>(level.seed);
    if (level.start) setup.generator = level.start->autoplay.generator;
    setup.levelEnded = _levelEnded;
    *_player = std::make_unique<quorvex::Autoplay>(*_runtime, std::move(setup));
    // The new player starts where the game is, so it does not take the hub for a start-up that never ended.
    (*_player)->OnGameStateEntered("GameStateMetagame");
    quorvex::GameStateQuorvexContext context;
    context.runMode = quorvex::QuorvexRunMode::FromLevelList;
    context.isTrial = level.trial;
    context.currentChapter = level.chapter;
    context.currentTrialDifficulty = level.trialDifficulty;
    manager->EnqueueSwitchState<quorvex::GameStateQuorvex>(std::move(context));
    _hopped = true;
    _pending = true;
}

}  // namespace quorvex::runner
