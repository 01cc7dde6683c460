/*
 * Keeps a comic's screen and its place in the segments as members of a game state. OnRun fills
 * both and calls Cleanup at its end, while the three handlers come in through the constructor and
 * stay for the state's life.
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

class WinComicScreen4;

// The comic after the later story win. The tap on the second-to-last segment ends it: the last
// segment shows only its last frame.
class GameStateWinComic4 final : public GameStateBase<GameStateWinComic4Context> {
public:
    using Context = GameStateWinComic4Context;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using SoundVolumeHandler = platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>;
    using HeartbeatModeHandler = platform::IRequestHandler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>;

    GameStateWinComic4(std::shared_ptr<UIRootHandler> uiRootHandler, std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler);

    // Does nothing while _screen is null, so it may be called before OnRun has created one.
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
    platform::ObjectRef<WinComicScreen4> _screen;
    // OnRun resets this to 0 before the first segment and lends its address to the segment run.
    int32_t _currentIndex = 0;
};

}  // namespace quorvex
