#pragma once

#include <memory>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// An idle animation placed in a template: after a start delay it plays its timeline over and
// over, each run starting when the last has ended (interval exactly 0) or at a fixed interval of
// game time. The loop ends with the component.
class AnimationPlayer : public platform::Component {
public:
    AnimationPlayer() = default;
    AnimationPlayer(const AnimationPlayer& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _idleAnimations;
    float _startDelay = 0.0f;
    float _playInterval = 0.0f;

    static void DescribeFields(platform::Fields<AnimationPlayer>& fields);

protected:
    void OnStart() override;

private:
    static platform::Task<> StartAfterDelay(std::shared_ptr<AnimationPlayer> self, platform::CancellationToken token);
    // One run; it starts the next before it ends.
    static platform::Task<> PlayAnimation(std::shared_ptr<AnimationPlayer> self, platform::CancellationToken token);
};

}  // namespace quorvex
