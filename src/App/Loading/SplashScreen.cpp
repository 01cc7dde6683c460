/*
 * Removes the start-up picture, either at once or after its fade-out animation. The delayed way is
 * a coroutine that keeps the component's memory alive while it waits, then destroys the object.
 */
#include "App/Loading/SplashScreen.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void SplashScreen::Hide() { platform::Object::Destroy(gameObject()); }

platform::Task<> SplashScreen::FadeOutAndDestroy(platform::CancellationToken cancellationToken) {
    return FadeOut(KeepAlive<SplashScreen>(), std::move(cancellationToken));
}

platform::Task<> SplashScreen::FadeOut(std::shared_ptr<SplashScreen> self, platform::CancellationToken cancellationToken) {
    platform::ObjectRef<platform::Animation> animation = self->_fadeOutAnimation;
    // An animation that already plays is not restarted; the coroutine just waits for its end.
    if (auto player = animation.Lock(); player && !player->isPlaying()) player->Play();
    auto whilePlaying = platform::WaitWhilePlaying(
        animation, [animation] { return animation.Get()->isPlaying(); }, platform::Phase::Update, cancellationToken);
    co_await whilePlaying;
    // Hide may have destroyed the object during the fade; self keeps the memory valid, so the
    // check can still be made.
    if (!self->IsDestroyed()) platform::Object::Destroy(self->gameObject());
}

void SplashScreen::DescribeFields(platform::Fields<SplashScreen>& fields) {
    fields.Add("_fadeOutAnimation", &SplashScreen::_fadeOutAnimation);
}

PLATFORM_REGISTER_TYPE(SplashScreen)

}  // namespace quorvex
