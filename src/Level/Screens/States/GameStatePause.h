#pragma once

#include <memory>

#include "Game/GameManager/GameStateBase.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class IAudioSystem;
class IGameAnalyticsSystem;
class IPlayerInventorySystem;
class QuorvexPauseScreen;

struct GameStatePauseContext {
    std::shared_ptr<IScreenSystem> gameplayScreenSystem;
    // Set when the player chose Quit. Shared, since the manager runs the state on a copy of the
    // context: the level loop reads it through the copy it pushed.
    std::shared_ptr<bool> wasQuitRequested = std::make_shared<bool>(false);
};

enum class QuorvexPauseInput : int32_t {
    None = 0,
    ToggleMusicOff = 1,
    ToggleMusicOn = 2,
    ToggleSoundOff = 3,
    ToggleSoundOn = 4,
    ToggleHapticsOff = 5,
    ToggleHapticsOn = 6,
    Quit = 7,
    Close = 8,
};

// The pause window over the paused level: counters and power-ups held, the music and sound
// switches, and Continue, the back key or Quit to end it.
class GameStatePause final : public GameStateBase<GameStatePauseContext> {
public:
    using Context = GameStatePauseContext;
    using ScopeFetcher = platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>;
    using LiveChapterHandler =
        platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;

    GameStatePause(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                   std::shared_ptr<platform::ISubscriber<ToggleSwitchedMessage>> toggleSwitchedSubscriber,
                   std::shared_ptr<IAudioSystem> audioSystem, std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                   std::shared_ptr<ScopeFetcher> scopeFetcher,
                   std::shared_ptr<IPlayerInventorySystem> playerInventorySystem);

    // A message that matches no input leaves the pending one as it is.
    void HandleMenuButtonClick(const ButtonClickedMessage& message);
    void HandleMenuToggleClick(const ToggleSwitchedMessage& message);
    void ToggleMusic(int state);
    void ToggleSound(int state);
    void ToggleHaptics(bool) {}
    void ToggleCameraShake(bool) {}
    void Cleanup();

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken);
    void ReleaseSubscriptions();
    void FillScreen();
    void ReportAudioToggle(const char* audioType, int state);

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
    std::shared_ptr<platform::ISubscriber<ToggleSwitchedMessage>> _toggleSwitchedSubscriber;
    std::shared_ptr<IAudioSystem> _audioSystem;
    std::shared_ptr<IGameAnalyticsSystem> _gameAnalyticsSystem;
    std::shared_ptr<ScopeFetcher> _scopeFetcher;
    std::shared_ptr<IPlayerInventorySystem> _playerInventorySystem;
    platform::Subscription _clickSubscription;
    platform::Subscription _toggleSubscription;
    std::shared_ptr<IScreenSystem> _screenSystem;
    platform::ObjectRef<QuorvexPauseScreen> _screen;
    QuorvexPauseInput _playerInput = QuorvexPauseInput::None;
};

}  // namespace quorvex
