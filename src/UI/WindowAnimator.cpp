#include "UI/WindowAnimator.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

platform::Task<> WindowAnimator::Show(platform::CancellationToken cancellationToken) {
    return PlayTimeline(_showTimeline.Get(), cancellationToken);
}

platform::Task<> WindowAnimator::Hide(platform::CancellationToken cancellationToken) {
    return PlayTimeline(_hideTimeline.Get(), cancellationToken);
}

void WindowAnimator::SkipShowAnimation() { SkipTimeline(_showTimeline.Get()); }

void WindowAnimator::SkipHideAnimation() { SkipTimeline(_hideTimeline.Get()); }

platform::Task<> WindowAnimator::PlayTimeline(platform::TimelineAsset* timeline,
                                              platform::CancellationToken cancellationToken) {
    auto director = _director.Lock();
    if (!director) co_return;
    director->Play(timeline);
    platform::ObjectRef<platform::PlayableDirector> player = director.get();
    // Named: g++ 12 destroys owning lambda captures twice when the wait is built inside co_await.
    auto whilePlaying = platform::WaitWhilePlaying(player, platform::Phase::Update, cancellationToken);
    co_await whilePlaying;
}

void WindowAnimator::SkipTimeline(const platform::TimelineAsset* timeline) {
    platform::PlayableDirector* director = _director.Get();
    if (!director || !timeline || director->playableAsset() != timeline) return;
    director->SetTime(timeline->duration);
    director->Evaluate();
    director->Stop();
}

void WindowAnimator::DescribeFields(platform::Fields<WindowAnimator>& fields) {
    fields.Add("_director", &WindowAnimator::_director)
        .Add("_showTimeline", &WindowAnimator::_showTimeline)
        .Add("_hideTimeline", &WindowAnimator::_hideTimeline);
}

PLATFORM_REGISTER_TYPE(WindowAnimator)

}  // namespace quorvex
