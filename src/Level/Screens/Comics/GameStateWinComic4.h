#pragma once

#include <memory>

#include "Level/Screens/Comics/WinComicState.h"

namespace quorvex {

// The comic after the later story win. The tap on the second-to-last segment ends it: the last
// segment shows only its last frame.
class GameStateWinComic4 final : public WinComicState {
public:
    GameStateWinComic4(std::shared_ptr<UIRootHandler> uiRootHandler, std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                       std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler);

protected:
    ComicSegmentPlayer* CreateComicScreen(IScreenSystem& screenSystem) override;
};

}  // namespace quorvex
