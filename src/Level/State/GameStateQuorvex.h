#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "platform/di/ScopeComponent.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/GameStateQuorvexContext.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/GameManager/IGameManager.h"
#include "Level/Run/Gameplay/QuorvexGameplayResult.h"
#include "Level/State/QuorvexLevelCompletion.h"
#include "Level/State/QuorvexLevelControls.h"
#include "Level/State/QuorvexLevelDependencies.h"
#include "Level/State/QuorvexLevelEntry.h"
#include "Level/State/QuorvexLevelLoop.h"
#include "Level/State/QuorvexLevelRun.h"

namespace quorvex {

class ChapterConfiguration;

// The root state that runs one level: the entry and start (QuorvexLevelEntry), the level loop
// with its overlays (QuorvexLevelLoop), the completion and the switch back to the hub. It owns
// the level scope "QuorvexScope" for its run.
class GameStateQuorvex final : public GameStateBase<GameStateQuorvexContext>,
                               public std::enable_shared_from_this<GameStateQuorvex> {
public:
    using Context = GameStateQuorvexContext;
    using RunMode = QuorvexRunMode;
    using ScoreBreakdown = quorvex::ScoreBreakdown;
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;
    using OverlayPushes = QuorvexLevelOverlayPushes;
    using Dependencies = QuorvexLevelDependencies;
    using LevelSystems = QuorvexLevelSystems;

    static constexpr const char* ScopeName = QuorvexLevelNames::ScopeName;
    static constexpr const char* SoundbankName = QuorvexLevelNames::SoundbankName;
    static constexpr const char* MusicTrack = QuorvexLevelNames::MusicTrack;

    // The pushes of the game's own overlay states, and the completion flow over the given services
    // (the level-scope systems are filled in when the level ends).
    // Without completion overlays of its own the completion pushes the win, defeat and win-comic
    // states; the level rewards are built over each level's own wave and timer systems.
    static OverlayPushes StateOverlayPushes(std::shared_ptr<IGameManager> gameManager,
                                            std::shared_ptr<QuorvexLevelCompletion::Services> completionServices,
                                            platform::ObjectRef<ChapterConfiguration> chapterConfiguration = {});

    explicit GameStateQuorvex(Dependencies dependencies);
    ~GameStateQuorvex() override;

    // What the completion hands on to the win comics.
    const Handler<TransitionScreenRequest, TransitionScreenResponse>& transitionScreen() const {
        return _exit.transitionScreen;
    }
    const LevelSystems& levelSystems() const { return _run->systems; }
    // Null before the level scope is created and after it is disposed.
    platform::ScopeComponent* levelScope() const { return _run->levelScope.Get(); }
    std::shared_ptr<QuorvexGameplayResult> gameResult() const { return _run->gameResult; }
    int32_t liveChapterAtLevelStart() const { return _run->liveChapterAtLevelStart; }
    bool isJoystickSuspended() const { return _run->isJoystickSuspended; }
    bool isHeartbeatWarningActive() const;
    const std::set<int32_t>& triggeredSecrets() const { return _run->triggeredSecrets; }

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    // What the state itself reads once the loop has ended: the completion, the teardown and the
    // switch back to the hub.
    struct ExitDependencies {
        std::shared_ptr<IGameManager> gameManager;
        std::function<platform::Task<PostGameData>(GameStateQuorvex&, platform::CancellationToken)> completion;
        Handler<DisposeScopeRequest, DisposeScopeResponse> disposeScope;
        Handler<RemoveOverriderRequest, RemoveOverriderResponse> removeOverrider;
        Handler<SetHeartbeatModeRequest, SetHeartbeatModeResponse> setHeartbeatMode;
        Handler<TransitionScreenRequest, TransitionScreenResponse> transitionScreen;
        std::shared_ptr<IAudioSystem> audioSystem;
        std::shared_ptr<IBadgeSystem> badgeSystem;
        std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IGameSceneSystem> gameSceneSystem;
    };

    static ExitDependencies ExitPart(const Dependencies& d);
    static QuorvexLevelControls::Dependencies ControlsPart(const Dependencies& d);
    static QuorvexLevelEntry::Dependencies EntryPart(const Dependencies& d);
    static QuorvexLevelLoop::Dependencies LoopPart(const Dependencies& d);

    void CreatePhases();
    platform::Task<> RunEntry(platform::CancellationToken token);
    platform::Task<> RunExit(platform::CancellationToken token);
    void Cleanup(bool isWithWin);

    ExitDependencies _exit;
    QuorvexLevelEntry::Dependencies _entryDependencies;
    QuorvexLevelLoop::Dependencies _loopDependencies;
    std::shared_ptr<QuorvexLevelRun> _run;
    std::shared_ptr<QuorvexLevelControls> _controls;
    std::shared_ptr<QuorvexLevelEntry> _entry;
    std::shared_ptr<QuorvexLevelLoop> _loop;
    bool _cleanedUp = false;
};

}  // namespace quorvex
