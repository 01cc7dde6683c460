/*
 * Drives a comic from tap to tap and sends its music and overlay requests. RunComicSegments waits
 * for the first segment to finish, then on each tap cuts the current segment short and starts the
 * next without waiting for it. The index lives with the caller, so the pointer must stay valid
 * until the task ends.
 */
#include "Level/Screens/Comics/ComicSegmentRun.h"

#include "Constants/AudioNames.h"
#include "Level/Screens/States/TapAnywhere.h"
#include "Utils/TaskExtensions.h"
#include "platform/tasks/SuppressCancellationThrow.h"

namespace quorvex {

namespace {

constexpr const char* MusicId = AudioNames::BGM_QUORVEX;

}  // namespace

void SetComicMusicVolume(ComicSoundVolumeHandler& handler, float volume, float fadeDuration) {
    handler.Invoke(SetSoundVolumeRequest{MusicId, volume, fadeDuration, true, {}});
}

void SetupComicOnOverlay(ComicSegmentPlayer& screen, ComicUIRootHandler& uiRootHandler) {
    auto overlay = uiRootHandler.Invoke(UIRootRequest{UIRootRequest::RootType::Overlay}).rootTransform;
    screen.SetupForOverlay(overlay.Get());
}

platform::Task<> RunComicSegments(std::shared_ptr<ComicSegmentPlayer> screen, int32_t* currentIndex,
                                  ComicRunSettings settings, std::shared_ptr<ComicSoundVolumeHandler> soundVolumeHandler,
                                  platform::CancellationToken cancellationToken) {
    const int32_t total = screen->GetSegmentsCount();
    co_await screen->PlaySegment(0, cancellationToken);
    while (!cancellationToken.IsCancellationRequested()) {
        // With four segments and no tap before the last, index 2 still waits (2 < 3) but index 3
        // goes straight on to the skip.
        if (settings.tapBeforeLastSegment || *currentIndex < total - 1) {
            // Cancellation is swallowed here and checked on the next line, so the run ends
            // normally and the caller's closing steps still happen.
            co_await platform::SuppressCancellationThrow(WaitForTapAnywhere(cancellationToken));
            if (cancellationToken.IsCancellationRequested()) break;
        }
        // If the segment already ended by itself, the tap just moves on.
        if (screen->IsSegmentPlaying()) screen->SkipCurrentSegment();
        *currentIndex += 1;
        // On a full run the caller's index ends equal to total, one past the last segment.
        if (*currentIndex >= total) break;
        if (settings.raiseMusicAtFourthSegment && *currentIndex == 3) SetComicMusicVolume(*soundVolumeHandler, 0.3f, 0.5f);
        // Not awaited, so the loop can listen for a tap while the segment plays.
        TaskExtensions::ForgetQuietly(screen->PlaySegment(*currentIndex, cancellationToken), settings.forgetContext);
    }
}

}  // namespace quorvex
