/*
 * Plays pop-up messages in two ways, through a simple animation clip or through an animator
 * trigger. Both activate the object, start the motion and wait until it has ended, the caller
 * cancels or the component is destroyed. Cancellation by the caller also stops and hides the
 * message, whereas a play that ends by itself leaves the object active. The clip version needs the
 * global time scale raised to play in a paused game; the animator version runs on unscaled time
 * instead.
 */
#include "UI/FlyTexts/UIFlyText.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

constexpr const char* PlayTrigger = "Play";

}  // namespace

platform::RectTransform* UIFlyTextBase::rectTransform() const { return gameObject()->rectTransform(); }

// The plain play is enough for UIFlyTextAnimator, whose animator already ignores the time scale.
// UIFlyText overrides this.
platform::Task<> UIFlyTextBase::PlayUnscaled(platform::CancellationToken cancellationToken) {
    co_await Play(cancellationToken);
}

void UIFlyTextBase::PlayTapSound() const {
    // Copying a fly text does not copy the sound method, so a clone stays silent until Inject is
    // called on it.
    if (_playSoundMethod) _playSoundMethod(AudioNames::UI_BUTTON_TAP);
}

platform::Task<> UIFlyText::Play(platform::CancellationToken cancellationToken) {
    return Run(std::move(cancellationToken), false);
}

platform::Task<> UIFlyText::PlayUnscaled(platform::CancellationToken cancellationToken) {
    return Run(std::move(cancellationToken), true);
}

platform::Task<> UIFlyText::Run(platform::CancellationToken cancellationToken, bool unscaled) {
    auto self = KeepAlive<UIFlyText>();
    auto destroyed = DestroyToken();
    PlayTapSound();
    platform::ObjectRef<platform::Animation> animation = _animation;
    // A replay during a running play starts over instead of leaving the old one going.
    if (auto* playing = animation.Get(); playing && playing->isPlaying()) playing->Stop();
    gameObject()->SetActive(true);
    auto& runtime = platform::Runtime::Current();
    const float readScale = runtime.timeScale();
    // Only a scale of exactly 0 is raised; a game slowed to 0.5 keeps its speed, and the text
    // plays at that speed.
    const bool raised = unscaled && readScale == 0;
    // The scale belongs to the whole runtime, so everything else on scaled time moves as well
    // until it is put back.
    if (raised) runtime.SetTimeScale(1);
    try {
        if (auto* clip = animation.Get()) clip->Play();
        auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, destroyed});
        auto token = linked.Token();
        // Cancellation ends this wait normally, so the catch below serves other failures, which
        // must not leave the game unpaused.
        auto wait = platform::SuppressCancellationThrow(
            platform::WaitWhilePlaying(animation, [animation] { return animation.Get()->isPlaying(); }, token));
        co_await wait;
    } catch (...) {
        if (raised) runtime.SetTimeScale(readScale);
        throw;
    }
    if (raised) runtime.SetTimeScale(readScale);
    // Stop uses the game object, so it is skipped when the component is being destroyed, even if
    // the caller cancelled too.
    if (cancellationToken.IsCancellationRequested() && !destroyed.IsCancellationRequested()) Stop();
}

void UIFlyText::Stop() {
    if (auto* animation = _animation.Get()) animation->Stop();
    gameObject()->SetActive(false);
}

float UIFlyText::GetAnimationLength() const {
    auto* animation = _animation.Get();
    auto* clip = animation ? animation->clip.Get() : nullptr;
    // Without an animation or a default clip the length is 0, which callers cannot tell from an
    // empty clip.
    return clip ? clip->length : 0.0f;
}

void UIFlyText::DescribeFields(platform::Fields<UIFlyText>& fields) { fields.Add("_animation", &UIFlyText::_animation); }

void UIFlyTextAnimator::OnStart() {
    // Lets the message move while the time scale is 0, so no change to the runtime is needed.
    if (auto* animator = _animator.Get()) animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
}

platform::Task<> UIFlyTextAnimator::Play(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<UIFlyTextAnimator>();
    auto destroyed = DestroyToken();
    PlayTapSound();
    gameObject()->SetActive(true);
    platform::ObjectRef<platform::Animator> animator = _animator;
    if (auto* machine = animator.Get()) {
        // Clears a trigger left unused by an earlier play before firing a new one.
        machine->ResetTrigger(PlayTrigger);
        machine->SetTrigger(PlayTrigger);
    }
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, destroyed});
    auto token = linked.Token();
    auto wait = platform::SuppressCancellationThrow(platform::WaitWhilePlaying(
        animator,
        [animator] {
            auto* machine = animator.Get();
            // An animator without layers has no state to read, so the play counts as ended.
            if (machine->layerCount() == 0) return false;
            const auto state = machine->CurrentState(0);
            // A normalized time of 0.4 means 40 percent played and keeps waiting; 1.0 ends the
            // wait. A looping state passes 1.0 and goes on, so it waits until cancelled or until
            // another state takes over.
            return state.normalizedTime < 1.0f || state.loop;
        },
        token));
    co_await wait;
    if (cancellationToken.IsCancellationRequested() && !destroyed.IsCancellationRequested()) Stop();
}

void UIFlyTextAnimator::Stop() {
    // A trigger not yet consumed would otherwise remain set on the animator after the message is
    // hidden.
    if (auto* animator = _animator.Get()) animator->ResetTrigger(PlayTrigger);
    gameObject()->SetActive(false);
}

void UIFlyTextAnimator::DescribeFields(platform::Fields<UIFlyTextAnimator>& fields) {
    fields.Add("_animator", &UIFlyTextAnimator::_animator);
}

PLATFORM_REGISTER_TYPE(UIFlyText)
PLATFORM_REGISTER_TYPE(UIFlyTextAnimator)

}  // namespace quorvex
