#pragma once

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// A chest along a quest token bar: an opening animation and a glow loop while it waits unclaimed.
class QuestChest : public platform::Component {
public:
    platform::PlayableDirector* TimelinePlayer() const { return _timelinePlayer.Get(); }

    // Ends when the opening has played or the player is gone; the token cancels the wait.
    platform::Task<> PlayChestOpenAnimation(platform::CancellationToken cancellationToken);
    void FastForwardChestOpenAnimation();
    void PlayChestGlowAnimationLoop();

    static void DescribeFields(platform::Fields<QuestChest>& fields);

    platform::ObjectRef<platform::PlayableDirector> _timelinePlayer;
    platform::ObjectRef<platform::TimelineAsset> _chestOpenTimeline;
    platform::ObjectRef<platform::TimelineAsset> _chestGlowUnclaimedTimeline;
    platform::ObjectRef<platform::GameObject> _chestGlow;
};

}  // namespace quorvex
