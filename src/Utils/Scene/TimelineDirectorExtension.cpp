/*
 * Queries a timeline player and jumps it to either end, treating a null or destroyed player as
 * nothing to do.
 */
#include "Utils/Scene/TimelineDirectorExtension.h"

#include "platform/compat/FloatMath.h"
#include "platform/render/animation/PlayableDirector.h"

namespace quorvex {

namespace {

bool IsPresent(const platform::PlayableDirector* director) { return director && !director->IsDestroyed(); }

}  // namespace

bool TimelineDirectorExtension::IsPlaying(const platform::PlayableDirector* director) {
    if (!IsPresent(director) || !director->IsGraphValid() || director->state() != platform::PlayState::Playing) {
        return false;
    }
    // A player can still report Playing with its time at the duration; that counts as finished
    // here.
    return director->time() < director->duration() - platform::FloatMath::Epsilon;
}

void TimelineDirectorExtension::SkipToLastFrame(platform::PlayableDirector* director) {
    if (!IsPresent(director) || !director->IsGraphValid()) return;
    // The time is set before Evaluate, which applies the pose for it; Stop comes last.
    director->SetTime(director->duration());
    director->Evaluate();
    director->Stop();
}

void TimelineDirectorExtension::ResetToFirstFrame(platform::PlayableDirector* director) {
    if (!IsPresent(director)) return;
    director->SetTime(0);
    director->Evaluate();
    director->Stop();
}

}  // namespace quorvex
