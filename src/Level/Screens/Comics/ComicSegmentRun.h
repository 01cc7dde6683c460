#pragma once

#include <cstdint>
#include <memory>

#include "Level/Screens/Comics/ComicSegmentPlayer.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Root.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// How one comic runs its segments after the first.
struct ComicRunSettings {
    // Without it the last segment gets no tap: it starts and is skipped to its end in the frame
    // of the tap on the one before.
    bool tapBeforeLastSegment = true;
    // The death comic raises the music to 0.3 from its fourth segment.
    bool raiseMusicAtFourthSegment = false;
    const char* forgetContext = "";
};

using ComicSoundVolumeHandler = platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>;
using ComicUIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;

void SetComicMusicVolume(ComicSoundVolumeHandler& handler, float volume, float fadeDuration);

// Puts the comic under the interface's overlay root.
void SetupComicOnOverlay(ComicSegmentPlayer& screen, ComicUIRootHandler& uiRootHandler);

// Plays segment 0 (a cancellation here ends the task as cancelled), then one segment per tap
// until the one after the last; a cancellation during the taps only ends them. currentIndex is
// the caller's, kept up to date.
platform::Task<> RunComicSegments(std::shared_ptr<ComicSegmentPlayer> screen, int32_t* currentIndex,
                                  ComicRunSettings settings, std::shared_ptr<ComicSoundVolumeHandler> soundVolumeHandler,
                                  platform::CancellationToken cancellationToken);

}  // namespace quorvex
