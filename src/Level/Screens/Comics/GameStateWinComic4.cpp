/*
 * Plugs the later win comic into WinComicState, which does the playing; only the screen type and
 * the settings passed to the base are chosen here.
 */
#include "Level/Screens/Comics/GameStateWinComic4.h"

#include <utility>

#include "Constants/ForgetContexts.h"

namespace quorvex {

// The first setting is false here and true in GameStateWinComic, and the forget context is this
// comic's own.
GameStateWinComic4::GameStateWinComic4(std::shared_ptr<UIRootHandler> uiRootHandler,
                                       std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                                       std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler)
    : WinComicState(std::move(uiRootHandler), std::move(soundVolumeHandler), std::move(heartbeatModeHandler),
                    {false, false, ForgetContexts::GameStateWinComic4}) {}

ComicSegmentPlayer* GameStateWinComic4::CreateComicScreen(IScreenSystem& screenSystem) {
    return screenSystem.CreateScreen<WinComicScreen4>();
}

}  // namespace quorvex
