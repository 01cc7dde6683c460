/*
 * Runs the intro cutscene from start to finish: it reports the start, creates the screen, plays
 * the segments with the music lowered, then records the cutscene as seen and disposes the screen.
 * The player state is updated after the segment run, so a run that ends by throwing records
 * nothing.
 */
#include "Level/Screens/Comics/GameStateIntroCutscene.h"

#include "Constants/ForgetContexts.h"
#include "Level/Screens/Comics/ComicSegmentPlayer.h"
#include "Level/Screens/Comics/ComicSegmentRun.h"

namespace quorvex {

GameStateIntroCutscene::GameStateIntroCutscene(std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                                               std::shared_ptr<IScreenSystem> screenSystem,
                                               std::shared_ptr<AnalyticsHandler> analyticsHandler,
                                               std::shared_ptr<UIRootHandler> uiRootHandler,
                                               std::shared_ptr<SoundVolumeHandler> soundVolumeHandler)
    : _playerStateSystem(std::move(playerStateSystem)),
      _screenSystem(std::move(screenSystem)),
      _analyticsHandler(std::move(analyticsHandler)),
      _uiRootHandler(std::move(uiRootHandler)),
      _soundVolumeHandler(std::move(soundVolumeHandler)) {}

platform::Task<> GameStateIntroCutscene::OnRun(platform::CancellationToken cancellationToken) {
    if (_analyticsHandler) _analyticsHandler->Invoke(AnalyticsReportEventRequest{"intro cutscene started", {}, false});
    auto* screen = _screenSystem->CreateScreen<IntroCutsceneScreen>();
    _screen = screen;
    // Without a screen the state ends here, with the event already reported but the cutscene not
    // recorded as seen.
    if (!screen) co_return;
    SetupComicOnOverlay(*screen, *_uiRootHandler);
    _currentIndex = 0;
    // A screen with no segments skips the run and both volume changes, yet still counts as seen
    // and is disposed.
    if (screen->GetSegmentsCount() >= 1) {
        SetComicMusicVolume(*_soundVolumeHandler, 0.2f, 0.0f);
        // The run gets the address of _currentIndex, so this state must outlive it.
        co_await RunComicSegments(screen->KeepAlive<ComicSegmentPlayer>(), &_currentIndex,
                                  {false, false, ForgetContexts::IntroCutscene1}, _soundVolumeHandler, cancellationToken);
        SetComicMusicVolume(*_soundVolumeHandler, 1.0f, 0.5f);
    }
    _playerStateSystem->SetIntroCutsceneAsSeen();
    Cleanup();
}

void GameStateIntroCutscene::Cleanup() {
    if (!_screen.IsNull()) _screenSystem->DisposeScreen(_screen.Get());
}

}  // namespace quorvex
