#pragma once

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Plays a window's show and hide timelines on its timeline player. Which one is current, and
// whether it still plays, is read back from the player.
class WindowAnimator : public platform::Component {
public:
    WindowAnimator() = default;
    WindowAnimator(const WindowAnimator& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _director;
    platform::ObjectRef<platform::TimelineAsset> _showTimeline;
    platform::ObjectRef<platform::TimelineAsset> _hideTimeline;

    // Ends when the show timeline has stopped playing, at once without a player; cancellation
    // ends the wait and leaves the timeline playing.
    platform::Task<> Show(platform::CancellationToken cancellationToken);
    // The same with the hide timeline.
    platform::Task<> Hide(platform::CancellationToken cancellationToken);
    // Put the timeline at its end at once, only while it is the player's current one.
    void SkipShowAnimation();
    void SkipHideAnimation();

    static void DescribeFields(platform::Fields<WindowAnimator>& fields);

private:
    platform::Task<> PlayTimeline(platform::TimelineAsset* timeline, platform::CancellationToken cancellationToken);
    void SkipTimeline(const platform::TimelineAsset* timeline);
};

}  // namespace quorvex
