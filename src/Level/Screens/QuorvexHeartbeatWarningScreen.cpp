/*
 * Runs a single director in two modes: an endless loop that lasts until its token is cancelled,
 * and one closing run that ends with the screen inactive. Both coroutines absorb cancellation, so
 * their caller sees a normal return. Pausing and resuming act on the same director, and only from
 * the matching state.
 */
#include "Level/Screens/QuorvexHeartbeatWarningScreen.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

platform::Task<> QuorvexHeartbeatWarningScreen::PlayHeartbeatWarningAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<QuorvexHeartbeatWarningScreen>();
    if (auto* director = _playableDirector.Get()) {
        director->extrapolationMode = platform::DirectorWrapMode::Loop;
        director->Play();
    }
    // This wait ends only by cancellation, which keeps the task alive as long as the warning. The
    // director is not stopped here, so the loop goes on until something else, such as HideScreen,
    // changes it.
    co_await platform::SuppressCancellationThrow(platform::Never(cancellationToken));
}

platform::Task<> QuorvexHeartbeatWarningScreen::HideScreen(platform::CancellationToken cancellationToken) {
    // The handle stays in the coroutine frame because members are still used after the wait. The
    // screen can be destroyed in the meantime all the same, hence the IsDestroyed check at the
    // end.
    auto self = KeepAlive<QuorvexHeartbeatWarningScreen>();
    if (auto* director = _playableDirector.Get()) {
        const double duration = director->duration();
        director->extrapolationMode = platform::DirectorWrapMode::None;
        director->Play();
        // A player without wrap stops (and rewinds) on reaching the end, so a stopped player also
        // counts as done.
        auto reachedEnd = platform::WaitWhilePlaying(
            _playableDirector,
            [this, duration] {
                auto* player = _playableDirector.Get();
                return player->time() < duration && player->state() == platform::PlayState::Playing;
            },
            platform::Phase::Update, cancellationToken);
        co_await platform::SuppressCancellationThrow(std::move(reachedEnd));
        // The director is fetched again, since it may have gone during the wait.
        if (auto* player = _playableDirector.Get()) player->Stop();
    }
    // Placed outside the director check, so a screen without a director is still hidden.
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void QuorvexHeartbeatWarningScreen::PauseAnimation() {
    auto* director = _playableDirector.Get();
    if (director && director->state() == platform::PlayState::Playing) director->Pause();
}

void QuorvexHeartbeatWarningScreen::ResumeAnimation() {
    auto* director = _playableDirector.Get();
    if (director && director->state() == platform::PlayState::Paused) director->Resume();
}

void QuorvexHeartbeatWarningScreen::DescribeFields(platform::Fields<QuorvexHeartbeatWarningScreen>& fields) {
    fields.Add("_playableDirector", &QuorvexHeartbeatWarningScreen::_playableDirector);
}

PLATFORM_REGISTER_TYPE(QuorvexHeartbeatWarningScreen)

}  // namespace quorvex
