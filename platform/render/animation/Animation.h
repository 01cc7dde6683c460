#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/render/animation/AnimationClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// The simple clip player: plays one clip at a time on game time. A clip that does not loop stops
// at its end.
class Animation : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);

    ObjectRef<AnimationClip> clip;  // the default clip
    std::vector<ObjectRef<AnimationClip>> clips;
    bool playOnCreate = true;

    // The default clip; false without one.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return !_playing.IsNull(); }
    bool IsPlaying(std::string_view name) const;
    float time() const { return _time; }
    AnimationClip* GetClip(std::string_view name) const;

    static void DescribeFields(Fields<Animation>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Start(AnimationClip* clip);
    void Advance(float dt);

    ObjectRef<AnimationClip> _playing;
    float _time = 0.0f;
    Subscription _step;
};

}  // namespace platform
