#include "RunLevels.h"

#include "platform/messaging/HandlerOf.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "App/Scopes/GameScope.h"
#include "App/Scopes/QuorvexScope.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Autoplay.h"
#include "Contracts/IGameSceneSystem.h"
#include "Data/Level/GameStateQuorvexContext.h"
#include "Data/TransactionDetails.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/PlayerInventorySystem.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/State/GameStateQuorvex.h"
#include "Messages/UI/Transition.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "Utils/TaskExtensions.h"

namespace quorvex::runner {

platform::Container* GameContainer() {
    platform::GameObject* object = platform::GameObject::FindByName(quorvex::GameScope::ScopeName);
    auto* scope = object ? object->GetComponent<quorvex::GameScope>() : nullptr;
    return scope ? scope->container().get() : nullptr;
}

void AlignWallets(quorvex::IPlayerInventorySystem& inventory, const quorvex::PlayerState& profile) {
    const auto align = [](const std::shared_ptr<quorvex::IPlayerWallet>& wallet, int64_t amount) {
        const int64_t delta = wallet ? amount - wallet->GetTotalAmount() : 0;
        if (delta == 0) return;
        quorvex::TransactionDetails details;
        details.amount = delta;
        details.amountBeforeRounding = delta;
        details.transactionSource = "level floor";
        wallet->PerformTransactionImmediate(std::move(details));
    };
    const auto amounts = quorvex::PlayerInventorySystem::AmountsIn(profile);
    for (const auto& [type, amount] : amounts.plain) align(inventory.GetWallet(type), amount);
    for (const auto& [rarity, amount] : amounts.duplicates) align(inventory.GetGearDuplicateWallet(rarity), amount);
}

std::vector<quorvex::AssetBundleLocation> LoadedBundles(const quorvex::IAssetBundleService& bundles) {
    std::vector<quorvex::AssetBundleLocation> loaded;
    for (const auto& [location, handle] : bundles.GetAllBundles())
        if (handle && handle->state == quorvex::AsyncResourceReferenceState::Available) loaded.push_back(location);
    return loaded;
}

platform::Task<> LoadBackgroundUntil(std::shared_ptr<quorvex::IGameBackgroundSystem> background, int32_t chapter,
                                     std::function<bool()> up, int32_t frames) {
    for (int32_t frame = 0;; ++frame) {
        platform::Task<bool> loaded = platform::SuppressCancellationThrow(
            background->LoadAndInstantiateBackgroundIfNeeded(chapter, platform::CancellationToken{}));
        co_await loaded;
        if (!up || frame >= frames || up()) co_return;
        co_await platform::NextFrame();
    }
}

platform::Task<> LoadBundlesNotHeld(std::shared_ptr<quorvex::IAssetBundleService> bundles,
                                    std::vector<quorvex::AssetBundleLocation> wanted) {
    for (const quorvex::AssetBundleLocation& location : wanted) {
        if (bundles->GetAllBundles().contains(location)) continue;
        // A load that fails leaves the level to load it as the game would.
        platform::Task<std::pair<bool, quorvex::Result<platform::ObjectRef<platform::AssetBundle>>>> held =
            platform::SuppressCancellationThrow(bundles->LoadBundle(location, platform::CancellationToken{}));
        co_await held;
    }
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
    if (auto bundles = game->TryResolve<quorvex::IAssetBundleService>()) start->bundles = LoadedBundles(*bundles);
    if (auto background = game->TryResolve<quorvex::IGameBackgroundSystem>())
        start->background = background->GetLastBackgroundName();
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
    if (_next > 0) _levelFrameCap = LevelFrameCap(_queue[_next - 1].frames);
    // The clocks, the game's draws and the autoplay go on from where the day's stood as its level
    // began, back or forth: a floor's level ahead of the day's clock would read other times.
    if (_hopped && _next > 0 && _queue[_next - 1].start) {
        const LevelStart& start = *_queue[_next - 1].start;
        if (_runtime->CarryOnFrom(start.frame, start.timeMicros, start.unscaledTimeMicros)) {
            ++_levelsCarried;
            if (_carryClock) _carryClock(start.now);
        }
        _levelFrame = _runtime->frameCount();
        platform::Random::SetState(start.random);
        if (*_player) {
            (*_player)->CarryOn(start.autoplay);
            // It saw the level come up on the floor's clock; the day's saw it on the day's.
            (*_player)->OnGameStateEntered(state);
        }
    }
}

void LevelFloor::OnFrame() {
    if (!_inLevel || _levelFrameCap <= 0 || _runtime->frameCount() - _levelFrame < _levelFrameCap) return;
    // A level gone far past the day's length (an enemy the autoplay never reaches) ends as a
    // loss, so the floor goes on to the next one.
    _levelFrameCap = 0;
    ++_levelsGivenUp;
    QuorvexScope* scope = platform::SceneTypeIndex::FirstActive<QuorvexScope>();
    auto player = scope && scope->container() ? scope->container()->TryResolve<IPlayerSystem>() : nullptr;
    if (player) player->KillPlayer();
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
    _awaitingHub = true;
}

void LevelFloor::OnHubLoopPass() {
    // The hub's entry hides the transition the last level left; the next level starts once the
    // hub is idle, as a player's press would.
    if (!_awaitingHub || _inLevel) return;
    _awaitingHub = false;
    StartLevel(_queue[_next++]);
}

void LevelFloor::StartLevel(const quorvex::runner::PlayedLevel& level) {
    platform::Container* game = GameContainer();
    auto manager = game ? game->TryResolve<quorvex::IGameManager>() : nullptr;
    if (!manager) {
        _done = true;
        return;
    }
    // The day's own profile as the level began: the same gear, talents, player level and wallets
    // (a revive token the floor's start lacked, say).
    if (level.start) {
        if (auto inventory = game->TryResolve<quorvex::IPlayerInventorySystem>())
            AlignWallets(*inventory, level.start->profile);
        if (auto system = game->TryResolve<quorvex::PlayerStateSystem>())
            system->Invoke(quorvex::PlayerStateOverwriteRequest{level.start->profile});
    }
    // The hub picks its transition from the first-time matches done before this level.
    quorvex::TransitionType transition = quorvex::TransitionType::BlackScreen;
    if (auto profile = game->TryResolve<quorvex::IPlayerStateSystem>()) {
        if (!level.trial) profile->SetCurrentSelectedChapter(level.chapter);
        const bool first = profile->GetFirstMatchTutorialCompleted();
        const bool second = profile->GetSecondMatchTutorialCompleted();
        const bool third = profile->GetThirdMatchTutorialCompleted();
        if (!first || !second || !third) transition = quorvex::TransitionType::FtueFade;
        if (!first && !second && !third)
            profile->SetFirstMatchTutorialCompleted(true);
        else if (first && !second && !third)
            profile->SetSecondMatchTutorialCompleted(true);
    }
    // The last level's player is done: it must not play the hub while the transition shows.
    if (*_player) (*_player)->Stop();
    quorvex::TaskExtensions::Forget(EnterLevel(level, transition), "LevelFloor.EnterLevel");
}

platform::Task<> LevelFloor::EnterLevel(quorvex::runner::PlayedLevel level, quorvex::TransitionType transition) {
    platform::Container* game = GameContainer();
    if (!game) co_return;
    // The level comes up on its chapter's background, which the day's hub has mostly loaded by the
    // time a level is asked for (and on the one the day's came up on, not one the floor's hub entry
    // was still loading), and under the transition it hides (and, in the first matches, waits on),
    // as the hub's own start of a level shows it.
    if (auto background = game->TryResolve<quorvex::IGameBackgroundSystem>()) {
        // Its name reads as the one asked for while a load is under way: the clone under the node tells.
        std::function<bool()> up;
        auto scene = game->TryResolve<quorvex::IGameSceneSystem>();
        if (scene && level.start && !level.start->background.empty())
            up = [scene, name = level.start->background] {
                platform::Transform* node = scene->GetQuorvexBackgroundNode();
                for (int i = 0; node && i < node->childCount(); ++i)
                    if (node->GetChild(i)->gameObject()->name == name) return true;
                return false;
            };
        platform::Task<> loaded = LoadBackgroundUntil(std::move(background), level.chapter, std::move(up), 600);
        co_await loaded;
        game = GameContainer();
        if (!game) co_return;
    }
    // The bundles the day's level found loaded stand loaded for it here too.
    if (level.start)
        if (auto bundles = game->TryResolve<quorvex::IAssetBundleService>()) {
            platform::Task<> loaded = LoadBundlesNotHeld(std::move(bundles), level.start->bundles);
            co_await loaded;
            game = GameContainer();
            if (!game) co_return;
        }
    if (auto transitions =
            platform::TryHandlerOf<quorvex::TransitionScreenRequest, quorvex::TransitionScreenResponse>(*game)) {
        platform::Task<> shown =
            transitions->Invoke(quorvex::TransitionScreenRequest{quorvex::TransitionAction::Show, transition})
                .transitionTask;
        co_await shown;
    }
    game = GameContainer();
    auto manager = game ? game->TryResolve<quorvex::IGameManager>() : nullptr;
    if (!manager) {
        _done = true;
        co_return;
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
    // The hub's entry hid the gameplay camera; the hub's own start of a level shows it again.
    if (auto scene = game->TryResolve<quorvex::IGameSceneSystem>()) scene->EnableQuorvexCamera();
    _hopped = true;
    _pending = true;
}

}  // namespace quorvex::runner
