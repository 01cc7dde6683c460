/*
 * Shows the death comic over the interface, fades out and removes it. OnRun creates the screen,
 * mutes the music, hands the tapping to RunComicSegments, then shows the transition and restores
 * the volume before Cleanup disposes of the screen.
 */
#include "Level/Screens/Comics/GameStateDeathComic.h"

#include "Constants/ForgetContexts.h"
#include "Level/Screens/Comics/ComicSegmentPlayer.h"
#include "Level/Screens/Comics/ComicSegmentRun.h"

namespace quorvex {

GameStateDeathComic::GameStateDeathComic(std::shared_ptr<UIRootHandler> uiRootHandler,
                                         std::shared_ptr<SoundVolumeHandler> soundVolumeHandler)
    : _uiRootHandler(std::move(uiRootHandler)), _soundVolumeHandler(std::move(soundVolumeHandler)) {}

platform::Task<> GameStateDeathComic::OnRun(platform::CancellationToken cancellationToken) {
    auto* screen = context().screenSystem->CreateScreen<DeathComicScreen>();
    _screen = screen;
    // Nothing was created, so there is no screen to dispose of.
    if (!screen) co_return;
    SetupComicOnOverlay(*screen, *_uiRootHandler);
    _currentIndex = 0;
    if (screen->GetSegmentsCount() > 0) {
        SetComicMusicVolume(*_soundVolumeHandler, 0.0f, 0.5f);
        // The run writes through the pointer to _currentIndex, so this state must outlive it.
        co_await RunComicSegments(screen->KeepAlive<ComicSegmentPlayer>(), &_currentIndex,
                                  {true, true, ForgetContexts::GameStateLevelDefeat1}, _soundVolumeHandler,
                                  cancellationToken);
        auto transition = context().transitionHandler->Invoke(
            TransitionScreenRequest{TransitionAction::Show, TransitionType::FtueFade});
        // Waiting for the fade keeps the comic in place until the transition has finished showing.
        co_await transition.transitionTask;
        SetComicMusicVolume(*_soundVolumeHandler, 1.0f, 0.5f);
    }
    // Also reached when the comic has no segments, where music and transition are left alone.
    Cleanup();
}

void GameStateDeathComic::Cleanup() {
    if (!_screen.IsNull()) context().screenSystem->DisposeScreen(_screen.Get());
}

}  // namespace quorvex
