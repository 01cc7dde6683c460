#pragma once

#include <memory>

#include "Level/Screens/Comics/WinComicState.h"

namespace quorvex {

// The comic after the first won level: every segment gets its tap.
class GameStateWinComic final : public WinComicState {
public:
    GameStateWinComic(std::shared_ptr<UIRootHandler> uiRootHandler, std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                      std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler);

protected:
    ComicSegmentPlayer* CreateComicScreen(IScreenSystem& screenSystem) override;
};

}  // namespace quorvex
