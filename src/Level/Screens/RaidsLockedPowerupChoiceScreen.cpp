/*
 * Makes the show step of the notice last as long as its timeline: DoShowAnimation only awaits
 * WaitForDirector, which watches the director and starts nothing itself.
 */
#include "Level/Screens/RaidsLockedPowerupChoiceScreen.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

platform::Task<> RaidsLockedPowerupChoiceScreen::DoShowAnimation(platform::CancellationToken token) {
    co_await WaitForDirector(std::move(token));
}

platform::Task<> RaidsLockedPowerupChoiceScreen::WaitForDirector(platform::CancellationToken token) {
    if (_playableDirector.IsNull()) co_return;
    // The wait runs on a copy held in the coroutine frame, so nothing after this line reads the
    // screen's own field while the task is suspended.
    const platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    auto stopped = platform::WaitWhilePlaying(director, token);
    co_await stopped;
}

void RaidsLockedPowerupChoiceScreen::DescribeFields(platform::Fields<RaidsLockedPowerupChoiceScreen>& fields) {
    fields.Add("_playableDirector", &RaidsLockedPowerupChoiceScreen::_playableDirector)
        .Add("_windowAnimator", &RaidsLockedPowerupChoiceScreen::_windowAnimator);
}

PLATFORM_REGISTER_TYPE(RaidsLockedPowerupChoiceScreen)

}  // namespace quorvex
