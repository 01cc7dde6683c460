/*
 * Couples one comic screen with the three services its run steers: the UI root, the sound volume
 * and the heartbeat mode. The work belongs in OnRun; the screen and the segment index are members,
 * so Cleanup and currentIndex can reach them from outside that coroutine.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Game/GameManager/GameStateBase.h"
#include "Game/LevelScreens/Comics/ComicStateContext.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Root.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Only named through an ObjectRef here, so the screen's full header stays out of the files that
// include this one.
class WinComicScreen;

// The comic after the first won level, before the win screen: one segment per tap, the music
// low and the heartbeat mode off.
class GameStateWinComic final : public GameStateBase<GameStateWinComicContext> {
public:
    using Context = GameStateWinComicContext;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using SoundVolumeHandler = platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>;
    using HeartbeatModeHandler = platform::IRequestHandler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>;

    GameStateWinComic(std::shared_ptr<UIRootHandler> uiRootHandler, std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler);

    void Cleanup();
    int32_t currentIndex() const { return _currentIndex; }

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<UIRootHandler> _uiRootHandler;
    std::shared_ptr<SoundVolumeHandler> _soundVolumeHandler;
    std::shared_ptr<HeartbeatModeHandler> _heartbeatModeHandler;
    platform::ObjectRef<WinComicScreen> _screen;
    // Starts at 0, so currentIndex() has a defined answer before the first segment.
    int32_t _currentIndex = 0;
};

}  // namespace quorvex
