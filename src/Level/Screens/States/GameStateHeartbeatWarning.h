/*
 * Keeps what the warning must undo when it ends: the click subscription, the screen and the
 * heartbeat's cancellation source. OnRun sets them up in that order and Release gives them back,
 * while the waiting, animation and heartbeat steps are separate methods that work on these shared
 * members.
 */
#pragma once

#include <memory>
#include <optional>

#include "Game/GameManager/GameStateBase.h"
#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

class QuorvexHeartbeatWarningScreen;

struct GameStateHeartbeatWarningContext {
    // May be null; the state then ends without a warning.
    std::shared_ptr<IScreenSystem> screenSystem;
    bool isActive = false;
};

// The critical-health warning: a pulsing overlay, a heartbeat with a haptic pulse every 1.5 s of
// game time and the music ducked, pushed over the running level until its token is cancelled.
class GameStateHeartbeatWarning final : public GameStateBase<GameStateHeartbeatWarningContext> {
public:
    using Context = GameStateHeartbeatWarningContext;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using HeartbeatModeHandler = platform::IRequestHandler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>;

    // The handlers are called without a null check, so each must be set before the state runs.
    GameStateHeartbeatWarning(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                              std::shared_ptr<PlaySoundHandler> playSoundHandler,
                              std::shared_ptr<HapticHandler> hapticHandler,
                              std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler);

    // Completes at the first click after the call; earlier clicks are forgotten.
    platform::Task<> WaitForInput(platform::CancellationToken cancellationToken);
    // True for the pause button alone, which ends the warning.
    static bool ProcessUserInput(const ButtonClickedMessage& message, platform::CancellationToken cancellationToken);
    platform::Task<> PlayHeartbeatWarningAnimation(platform::CancellationToken cancellationToken);
    // Ducks the music and starts the loop; pair it with StopHeartbeatSystem, or the music stays
    // low.
    void StartHeartbeatSystem(platform::CancellationToken cancellationToken);
    void StopHeartbeatSystem();

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override;
    void OnResume() override;

private:
    platform::Task<> DoHeartbeatLoop(platform::CancellationToken cancellationToken);
    // The shared way out for pause and cancellation.
    platform::Task<> Release(platform::CancellationToken cancellationToken);

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
    std::shared_ptr<PlaySoundHandler> _playSoundHandler;
    std::shared_ptr<HapticHandler> _hapticHandler;
    std::shared_ptr<HeartbeatModeHandler> _heartbeatModeHandler;
    platform::Subscription _clickSubscription;
    // The newest click overwrites an unread one.
    std::optional<ButtonClickedMessage> _lastClick;
    std::shared_ptr<IScreenSystem> _screenSystem;
    // Read again after waits, because the screen can go away meanwhile.
    platform::ObjectRef<QuorvexHeartbeatWarningScreen> _screen;
    // Holds a value only between StartHeartbeatSystem and StopHeartbeatSystem.
    std::optional<platform::CancellationTokenSource> _heartbeatCts;
};

}  // namespace quorvex
