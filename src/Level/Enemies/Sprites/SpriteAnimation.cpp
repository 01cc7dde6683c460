/*
 * Steps a renderer through the frames of the current animation and then follows its link to a next
 * one. SetAnimation copies and rewinds an animation and shows its first frame; Play and
 * DelayedPlay start the Animate routine, which waits, advances and shows frame by frame. At most
 * one routine is meant to run, so starting a new one first stops the one in _animationRoutine.
 */
#include "Level/Enemies/Sprites/SpriteAnimation.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/log/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// The list must not be empty: the upper bound would be -1, below the lower one, which std::clamp
// does not allow.
template <typename T>
int32_t ClampIndex(int32_t index, const std::vector<T>& list) {
    return std::clamp(index, 0, static_cast<int32_t>(list.size()) - 1);
}

}  // namespace

void SpriteAnimation::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<platform::SpriteRenderer>();
    // A missing renderer is merely logged here; SetSprite throws once a frame is to be shown.
    if (!spriteRenderer && !supressWarnings) {
        platform::Log::Warning("The sprite renderer of " + gameObject()->name +
                               " has not been set: playing its animation will fail");
    }
}

SpriteAnimationData SpriteAnimation::GetAnimation(int32_t animationId) const {
    // An empty list gives a default animation: frame 0, played once.
    if (animations.empty()) return {};
    return animations[static_cast<size_t>(ClampIndex(animationId, animations))];
}

std::optional<SpriteAnimationData> SpriteAnimation::GetAnimationByString(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    // All leading @ signs are dropped, so "@2" and "@@2" both select index 2. If no number
    // follows, as in "@walk", the full text is matched as a name.
    if (name.front() == '@') {
        const std::string rest = name.substr(name.find_first_not_of('@') == std::string::npos
                                                 ? name.size()
                                                 : name.find_first_not_of('@'));
        // An optional minus sign is skipped before the digit test; a lone "-" would pass that test
        // and is ruled out separately.
        const bool isNumber = !rest.empty() && std::all_of(rest.begin() + (rest.front() == '-' ? 1 : 0), rest.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; }) &&
                              rest != "-";
        // Nine characters at most keep std::stoi within int range. The index is clamped later, so
        // "@12" with 5 animations gives the last one.
        if (isNumber && rest.size() <= 9) return GetAnimation(std::stoi(rest));
    }
    const SpriteAnimationData* found = nullptr;
    int matches = 0;
    for (const auto& animation : animations) {
        if (animation.name != name) continue;
        found = &animation;
        ++matches;
    }
    // Two animations sharing the name count as not found, since neither can be preferred.
    if (matches == 1) return *found;
    if (!supressWarnings) {
        platform::Log::Warning("Warning: Animation with name \"" + name +
                               "\" not found. Crying a lot because of it. Please make sure that the name is spelled "
                               "correctly and that there is only one animation with that name");
    }
    return std::nullopt;
}

// Works on its own copy, so the entry in animations keeps its frame and direction. A running
// routine is not restarted and carries on with the new data.
void SpriteAnimation::SetAnimation(SpriteAnimationData animation) {
    animation.Initialize();
    currentAnimation = std::move(animation);
    SetSprite(currentAnimation.currentFrame);
}

void SpriteAnimation::SetAnimationByName(const std::string& animationName) {
    if (animationName.empty()) return;
    auto animation = GetAnimationByString(animationName);
    if (!animation) throw platform::InvalidOperationException("No single animation named \"" + animationName + "\".");
    SetAnimation(std::move(*animation));
}

// Goes on from currentFrame without rewinding; the PlayAnimation methods rewind through
// SetAnimation first. On an inactive object nothing happens.
void SpriteAnimation::DelayedPlay(float delay) {
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine(_animationRoutine);
    _isPlaying = false;
    _animationRoutine = StartRoutine(Animate(delay));
}

void SpriteAnimation::PlayAnimation(SpriteAnimationData animation) {
    SetAnimation(std::move(animation));
    Play();
}

void SpriteAnimation::PlayAnimation(int32_t animationId) {
    SetAnimation(animationId);
    Play();
}

void SpriteAnimation::PlayAnimationByName(const std::string& animationName) {
    SetAnimationByName(animationName);
    Play();
}

void SpriteAnimation::Stop() {
    StopRoutine(_animationRoutine);
    _isPlaying = false;
}

platform::Sprite* SpriteAnimation::GetSprite(int32_t index) const {
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<size_t>(ClampIndex(index, sprites))].Get();
}

void SpriteAnimation::SetSprite(int32_t index) {
    auto* renderer = spriteRenderer.Get();
    if (!renderer) throw platform::MissingReferenceException("The sprite renderer of the animation is not set.");
    renderer->sprite = GetSprite(index);
}

platform::Routine SpriteAnimation::Animate(float delay) {
    _isPlaying = true;
    if (delay > 0.0f) co_await platform::Delay(delay);
    // Read once, after the starting delay: a frame time changed during play takes effect at the
    // next start.
    const float timePerFrame = currentAnimation.timePerFrame;
    // Starts at 1 because SetAnimation has already shown the first frame.
    int32_t shown = 1;
    while (true) {
        co_await platform::Delay(timePerFrame);
        // Tested after the wait, so the last frame also stays for its full time: with frames 0 to
        // 2 played once, Length is 3, two frames are advanced and the third wait ends the loop.
        if (shown >= currentAnimation.Length() && !currentAnimation.IsInfinite()) break;
        SetSprite(currentAnimation.AdvanceFrame());
        ++shown;
    }
    _isPlaying = false;
    if (currentAnimation.nextAnimation.empty()) co_return;
    // An unknown name ends the chain without throwing. PlayAnimation stops the routine in
    // _animationRoutine, which is this one, so no further step should follow it.
    if (auto next = GetAnimationByString(currentAnimation.nextAnimation)) PlayAnimation(std::move(*next));
}

void SpriteAnimation::DescribeFields(platform::Fields<SpriteAnimation>& fields) {
    fields.Add("spriteRenderer", &SpriteAnimation::spriteRenderer)
        .Add("supressWarnings", &SpriteAnimation::supressWarnings)
        .Add("sprites", &SpriteAnimation::sprites)
        .Add("animations", &SpriteAnimation::animations);
}

PLATFORM_REGISTER_TYPE(SpriteAnimation)

}  // namespace quorvex
