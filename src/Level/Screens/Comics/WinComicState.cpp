/*
 * Plays a win comic: the derived class makes the screen, and this class sets up the overlay,
 * lowers the music, runs the segments and disposes the screen. The screen system comes from the
 * state's context, so creation and disposal both need that context set.
 */
#include "Level/Screens/Comics/WinComicState.h"

#include <utility>

namespace quorvex {

WinComicState::WinComicState(std::shared_ptr<UIRootHandler> uiRootHandler,
                             std::shared_ptr<SoundVolumeHandler> soundVolumeHandler,
                             std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler, ComicRunSettings settings)
    : _uiRootHandler(std::move(uiRootHandler)),
      _soundVolumeHandler(std::move(soundVolumeHandler)),
      _heartbeatModeHandler(std::move(heartbeatModeHandler)),
      _settings(settings) {}

platform::Task<> WinComicState::OnRun(platform::CancellationToken cancellationToken) {
    auto* screen = CreateComicScreen(*context().screenSystem);
    _screen = screen;
    // Leaving before the first request means a missing screen changes neither heartbeat mode nor
    // music.
    if (!screen) co_return;
    _heartbeatModeHandler->Invoke(SetHeartbeatModeRequest{false, 1.0f, 1.0f});
    SetupComicOnOverlay(*screen, *_uiRootHandler);
    _currentIndex = 0;
    // With no segments the music is left alone, but the screen is still disposed below.
    if (screen->GetSegmentsCount() > 0) {
        SetComicMusicVolume(*_soundVolumeHandler, 0.2f, 0.0f);
        co_await RunComicSegments(screen->KeepAlive<ComicSegmentPlayer>(), &_currentIndex, _settings, _soundVolumeHandler,
                                  cancellationToken);
        SetComicMusicVolume(*_soundVolumeHandler, 1.0f, 0.5f);
    }
    Cleanup();
}

void WinComicState::Cleanup() {
    if (!_screen.IsNull()) context().screenSystem->DisposeScreen(_screen.Get());
}

}  // namespace quorvex
