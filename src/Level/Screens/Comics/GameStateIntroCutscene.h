/*
 * Declares the state that plays the intro cutscene and the collaborators it works through. They
 * arrive once through the constructor, while OnRun creates the screen and Cleanup disposes it
 * through the same screen system.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

#include "Game/GameManager/GameStateBase.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Root.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

class IntroCutsceneScreen;

// Empty because a run needs no input of its own; what it uses comes from the constructor.
struct GameStateIntroCutsceneContext {};

// The intro cutscene, once per profile: it counts as seen once its first segment has played.
class GameStateIntroCutscene final : public GameStateBase<GameStateIntroCutsceneContext> {
public:
    using Context = GameStateIntroCutsceneContext;
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using SoundVolumeHandler = platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>;

    // The screen system is the game scope's; the analytics handler may be null.
    GameStateIntroCutscene(std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                           std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<AnalyticsHandler> analyticsHandler,
                           std::shared_ptr<UIRootHandler> uiRootHandler,
                           std::shared_ptr<SoundVolumeHandler> soundVolumeHandler);

    // Does nothing while no screen has been created; OnRun calls it as its last step.
    void Cleanup();
    // Back at 0 whenever a run has obtained its screen; the segment run then works on it through a
    // pointer.
    int32_t currentIndex() const { return _currentIndex; }

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<AnalyticsHandler> _analyticsHandler;
    // OnRun dereferences this and the sound handler without a check, so neither may be null.
    std::shared_ptr<UIRootHandler> _uiRootHandler;
    std::shared_ptr<SoundVolumeHandler> _soundVolumeHandler;
    // Assigned before OnRun checks for a missing screen, so Cleanup finds it null when creation
    // failed.
    platform::ObjectRef<IntroCutsceneScreen> _screen;
    int32_t _currentIndex = 0;
};

}  // namespace quorvex
