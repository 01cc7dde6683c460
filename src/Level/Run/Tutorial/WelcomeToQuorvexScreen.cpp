/*
 * Opens and closes the welcome popup and plays its timeline hints. Show activates the object
 * before animating it, and Hide animates first and deactivates afterwards, so the object is active
 * throughout both animations. The hint methods share one director and set its wrap mode before
 * each play, because the mode left by the previous hint would otherwise carry over. Without an
 * animator or director the calls finish at once.
 */
#include "Level/Run/Tutorial/WelcomeToQuorvexScreen.h"

#include <memory>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

// The shared pointer is held by value so that the object's memory lasts through the await. The
// component may still be destroyed in the scene meanwhile, hence the test before its game object
// is touched.
platform::Task<> HideThenDeactivate(std::shared_ptr<WelcomeToQuorvexScreen> self, platform::Task<> hide) {
    co_await hide;
    if (!self->IsDestroyed()) self->gameObject()->SetActive(false);
}

// Ends once the director stops advancing, which needs wrap mode None. A looping timeline would
// hold the caller until the token is cancelled or the director is stopped.
platform::Task<> WaitWhileDirectorPlays(std::shared_ptr<WelcomeToQuorvexScreen> self, double holdAfter,
                                        platform::CancellationToken cancellationToken) {
    // Named waits: a capturing temporary inside a co_await expression is not safe with our compiler.
    auto playing = platform::WaitWhile([self] { return platform::IsAdvancing(self->_playableDirector); }, cancellationToken);
    co_await playing;
    if (holdAfter > 0) {
        // Scaled time stretches the hold: 2 s at half speed last 4 real seconds, and at time scale
        // 0 the hold does not run down.
        auto hold = platform::Delay(holdAfter, platform::DelayType::Scaled, cancellationToken);
        co_await hold;
    }
}

}  // namespace

void WelcomeToQuorvexScreen::OnAwake() { gameObject()->SetActive(false); }

platform::Task<> WelcomeToQuorvexScreen::Show(platform::CancellationToken cancellationToken) {
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    WindowAnimator* animator = _windowAnimator.Get();
    if (!animator) return platform::Task<>::Completed();
    return animator->Show(std::move(cancellationToken));
}

platform::Task<> WelcomeToQuorvexScreen::Hide(platform::CancellationToken cancellationToken) {
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    WindowAnimator* animator = _windowAnimator.Get();
    if (!animator) {
        // There is no animation to wait for, so the object is deactivated here and the caller gets
        // a finished task.
        HideImmediate();
        return platform::Task<>::Completed();
    }
    return HideThenDeactivate(KeepAlive<WelcomeToQuorvexScreen>(), animator->Hide(std::move(cancellationToken)));
}

void WelcomeToQuorvexScreen::HideImmediate() { gameObject()->SetActive(false); }

// The panel and the background are tested separately because either may be unassigned. The
// screen's own object stays active, so a hint can go on playing.
void WelcomeToQuorvexScreen::HideWelcomeTutorial() {
    if (auto* panel = _welcomeTutorialGameObject.Get()) panel->SetActive(false);
    if (auto* background = _darkBackgroundGameObject.Get()) background->SetActive(false);
}

void WelcomeToQuorvexScreen::StartKillAllEnemiesAnimation() {
    auto* director = _playableDirector.Get();
    if (!director) return;
    director->timeUpdateMode = platform::DirectorUpdateMode::GameTime;
    director->extrapolationMode = platform::DirectorWrapMode::Loop;
    director->Play(_killAllEnemiesAnimation.Get());
}

void WelcomeToQuorvexScreen::StopPlayableDirector() {
    auto* director = _playableDirector.Get();
    if (!director) return;
    // Clears the Loop mode set by StartKillAllEnemiesAnimation, so the director is not left
    // looping for the next timeline.
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->Stop();
}

platform::Task<> WelcomeToQuorvexScreen::PlayMoveToCollectAnimation(platform::CancellationToken cancellationToken) {
    auto* director = _playableDirector.Get();
    if (!director) return platform::Task<>::Completed();
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->Play(_moveToCollectAnimation.Get());
    return WaitWhileDirectorPlays(KeepAlive<WelcomeToQuorvexScreen>(), 0.0, std::move(cancellationToken));
}

platform::Task<> WelcomeToQuorvexScreen::PlayKillAllEnemiesAnimation(platform::CancellationToken cancellationToken) {
    auto* director = _playableDirector.Get();
    if (!director) return platform::Task<>::Completed();
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->Play(_killAllEnemiesAnimation.Get());
    return WaitWhileDirectorPlays(KeepAlive<WelcomeToQuorvexScreen>(), 2.0, std::move(cancellationToken));
}

// The keys are plain strings, so renaming a member does not rename its key here.
void WelcomeToQuorvexScreen::DescribeFields(platform::Fields<WelcomeToQuorvexScreen>& fields) {
    fields.Add("_windowAnimator", &WelcomeToQuorvexScreen::_windowAnimator)
        .Add("_playableDirector", &WelcomeToQuorvexScreen::_playableDirector)
        .Add("_moveToCollectAnimation", &WelcomeToQuorvexScreen::_moveToCollectAnimation)
        .Add("_killAllEnemiesAnimation", &WelcomeToQuorvexScreen::_killAllEnemiesAnimation)
        .Add("_darkBackgroundGameObject", &WelcomeToQuorvexScreen::_darkBackgroundGameObject)
        .Add("_welcomeTutorialGameObject", &WelcomeToQuorvexScreen::_welcomeTutorialGameObject);
}

PLATFORM_REGISTER_TYPE(WelcomeToQuorvexScreen)

}  // namespace quorvex
