#pragma once

#include "platform/core/Subscription.h"
#include "platform/render/animation/TimelinePlayback.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// A timeline player in the scene, advanced in the Animation step by game time or, in the
// unscaled update mode, by real time.
class PlayableDirector : public Component, public TimelinePlayback {
public:
    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& other);

    using TimelinePlayback::IsPlaying;
    // False for a missing or destroyed director; otherwise the director's own rule.
    static bool IsPlaying(const PlayableDirector* director);
    static bool IsPlaying(const ObjectRef<PlayableDirector>& director) { return IsPlaying(director.Get()); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _step;

public:
    static void DescribeFields(Fields<PlayableDirector>& fields);
};

}  // namespace platform
