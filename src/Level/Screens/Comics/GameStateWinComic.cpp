/*
 * Supplies the shared win comic run in WinComicState with this comic's screen and settings; the
 * base calls CreateComicScreen at the start of each run.
 */
#include "Level/Screens/Comics/GameStateWinComic.h"

#include <utility>

#include "Constants/ForgetContexts.h"

namespace quorvex {

GameStateWinComic::GameStateWinComic(std::shared_ptr<UIRootHandler> uiRootHandler,
                                     std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                                     std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler)
    : WinComicState(std::move(uiRootHandler), std::move(soundVolumeHandler), std::move(heartbeatModeHandler),
                    {true, false, ForgetContexts::GameStateWinComic1}) {}

ComicSegmentPlayer* GameStateWinComic::CreateComicScreen(IScreenSystem& screenSystem) {
    // A null result ends the base's run before it touches the heartbeat mode or the music.
    return screenSystem.CreateScreen<WinComicScreen>();
}

}  // namespace quorvex
