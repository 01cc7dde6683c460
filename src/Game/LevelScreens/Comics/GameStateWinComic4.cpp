/*
 * Plays one comic from start to end in a single coroutine: it creates the screen, turns the
 * heartbeat mode off, sets the comic up on the overlay, runs the segments with the music lowered
 * and disposes of the screen. Cleanup comes last and relies on _screen, which OnRun sets first.
 */
#include "Game/LevelScreens/Comics/GameStateWinComic4.h"

#include "Constants/ForgetContexts.h"
#include "Game/LevelScreens/Comics/ComicSegmentPlayer.h"
#include "Game/LevelScreens/Comics/ComicSegmentRun.h"

namespace quorvex {

GameStateWinComic4::GameStateWinComic4(std::shared_ptr<UIRootHandler> uiRootHandler,
                                 std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                                 std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler)
    : _uiRootHandler(std::move(uiRootHandler)),
      _soundVolumeHandler(std::move(soundVolumeHandler)),
      _heartbeatModeHandler(std::move(heartbeatModeHandler)) {}

platform::Task<> GameStateWinComic4::OnRun(platform::CancellationToken cancellationToken) {
    auto* screen = context().screenSystem->CreateScreen<WinComicScreen4>();
    _screen = screen;
    // Nothing else has been changed yet, so leaving here needs no undoing.
    if (!screen) co_return;
    _heartbeatModeHandler->Invoke(SetHeartbeatModeRequest{false, 1.0f, 1.0f});
    SetupComicOnOverlay(*screen, *_uiRootHandler);
    _currentIndex = 0;
    if (screen->GetSegmentsCount() > 0) {
        SetComicMusicVolume(*_soundVolumeHandler, 0.2f, 0.0f);
        // The segment run gets the address of _currentIndex, so this state must outlive it.
        co_await RunComicSegments(screen->KeepAlive<ComicSegmentPlayer>(), &_currentIndex,
                                  {false, false, ForgetContexts::GameStateWinComic4}, _soundVolumeHandler, cancellationToken);
        SetComicMusicVolume(*_soundVolumeHandler, 1.0f, 0.5f);
    }
    Cleanup();
}

void GameStateWinComic4::Cleanup() {
    if (!_screen.IsNull()) context().screenSystem->DisposeScreen(_screen.Get());
}

}  // namespace quorvex
