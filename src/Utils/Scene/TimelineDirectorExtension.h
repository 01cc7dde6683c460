#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/render/animation/PlayableDirector.h"

namespace platform {
class PlayableDirector;
}  // namespace platform

namespace quorvex {

// Timeline players that may be missing or destroyed.
class TimelineDirectorExtension {
public:
    // A valid graph that plays and has not reached its end.
    static bool IsPlaying(const platform::PlayableDirector* director);
    // Shows the last frame and stops; needs a valid graph.
    static void SkipToLastFrame(platform::PlayableDirector* director);
    // Shows the first frame and stops.
    static void ResetToFirstFrame(platform::PlayableDirector* director);

    static bool IsPlaying(const platform::ObjectRef<platform::PlayableDirector>& director) {
        return IsPlaying(director.Get());
    }
    static void SkipToLastFrame(const platform::ObjectRef<platform::PlayableDirector>& director) {
        SkipToLastFrame(director.Get());
    }
    static void ResetToFirstFrame(const platform::ObjectRef<platform::PlayableDirector>& director) {
        ResetToFirstFrame(director.Get());
    }
};

}  // namespace quorvex
