#pragma once

#include <cstdint>
#include <memory>

#include "Game/GameManager/GameStateBase.h"
#include "Level/Screens/Comics/ComicSegmentRun.h"
#include "Level/Screens/Comics/ComicStateContext.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Root.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// A comic after a won level, before the win screen: one segment per tap, the music low and the
// heartbeat mode off. The win comics differ in their screen and in how the last segment starts.
class WinComicState : public GameStateBase<GameStateWinComicContext> {
public:
    using Context = GameStateWinComicContext;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using SoundVolumeHandler = platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>;
    using HeartbeatModeHandler = platform::IRequestHandler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>;

    void Cleanup();
    int32_t currentIndex() const { return _currentIndex; }

protected:
    WinComicState(std::shared_ptr<UIRootHandler> uiRootHandler, std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                  std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler, ComicRunSettings settings);

    // This comic's screen from the screen system; null when there is none to show.
    virtual ComicSegmentPlayer* CreateComicScreen(IScreenSystem& screenSystem) = 0;

    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<UIRootHandler> _uiRootHandler;
    std::shared_ptr<SoundVolumeHandler> _soundVolumeHandler;
    std::shared_ptr<HeartbeatModeHandler> _heartbeatModeHandler;
    ComicRunSettings _settings;
    platform::ObjectRef<ComicSegmentPlayer> _screen;
    int32_t _currentIndex = 0;
};

}  // namespace quorvex
