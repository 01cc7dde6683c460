#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Enemies/Sprites/SpriteAnimationData.h"

namespace quorvex {

// Plays frame sequences out of one sprite list on a sprite renderer, on the engine's scaled clock.
class SpriteAnimation : public platform::Component {
public:
    platform::ObjectRef<platform::SpriteRenderer> spriteRenderer;
    bool supressWarnings = false;
    std::vector<platform::ObjectRef<platform::Sprite>> sprites;
    SpriteAnimationData currentAnimation;
    std::vector<SpriteAnimationData> animations;

    // The frame routine is running (also during its starting delay).
    bool IsPlaying() const { return _isPlaying; }
    int32_t CurrentFrame() const { return currentAnimation.currentFrame; }
    int32_t NumberOfAnimations() const { return static_cast<int32_t>(animations.size()) + 1; }

    SpriteAnimationData GetAnimation(int32_t animationId) const;
    // "@n" selects by index; any other name must match exactly one animation.
    std::optional<SpriteAnimationData> GetAnimationByString(const std::string& name) const;
    SpriteAnimationData GetCurrentAnimation() const { return currentAnimation; }

    void SetAnimation(SpriteAnimationData animation);
    void SetAnimation(int32_t animationId) { SetAnimation(GetAnimation(animationId)); }
    // Throws when the name matches no animation or several.
    void SetAnimationByName(const std::string& animationName);

    void Play() { DelayedPlay(0.0f); }
    void DelayedPlay(float delay);
    void PlayAnimation(SpriteAnimationData animation);
    void PlayAnimation(int32_t animationId);
    void PlayAnimationByName(const std::string& animationName);
    void Stop();

    platform::Sprite* GetSprite(int32_t index) const;
    platform::Sprite* GetCurrentSprite() const { return GetSprite(currentAnimation.currentFrame); }
    void SetSprite(int32_t index);

    static void DescribeFields(platform::Fields<SpriteAnimation>& fields);

protected:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

private:
    platform::Routine Animate(float delay);

    platform::RoutineHandle _animationRoutine;
    bool _isPlaying = false;
};

}  // namespace quorvex
