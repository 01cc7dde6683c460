/*
 * Puts the shared popup behaviour together for the found-secret window and fills in its one
 * secret. Show starts the idle loop after the opening animation; Hide releases that loop before
 * the closing animation. The base class owns the animator and the idle player, which the skip and
 * stop methods here reach directly.
 */
#include "Hub/Secrets/SecretFoundScreen.h"

#include <utility>

#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

constexpr const char* kIdleContext = "SecretFoundScreen1";

}  // namespace

platform::Task<> SecretFoundScreen::Show(platform::CancellationToken token) {
    // Holds the screen across the wait, since StartIdleLoop still uses its members afterwards.
    auto self = KeepAlive<SecretFoundScreen>();
    co_await ShowWindow(std::move(token));
    StartIdleLoop(kIdleContext);
}

platform::Task<> SecretFoundScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<SecretFoundScreen>();
    EndIdleLoop();
    co_await HideWindow(std::move(token));
}

// Each reference is tested separately, so a missing label or image leaves the others filled.
void SecretFoundScreen::SetSecretData(platform::ObjectRef<platform::Sprite> icon, platform::ObjectRef<platform::Sprite> frameSprite,
                                      const std::string& title, const std::string& description) {
    if (auto* image = _iconSprite.Get()) image->sprite = std::move(icon);
    if (auto* label = _titleText.Get()) label->SetText(title);
    if (auto* label = _descriptionText.Get()) label->SetText(description);
    if (auto* image = _frameSprite.Get()) image->sprite = std::move(frameSprite);
}

void SecretFoundScreen::SkipShowAnimation() {
    if (auto* animator = _windowAnimator.Get()) animator->SkipShowAnimation();
}

void SecretFoundScreen::SkipHideAnimation() {
    if (auto* animator = _windowAnimator.Get()) animator->SkipHideAnimation();
}

// Cuts the idle timeline off at once, unlike EndIdleLoop, which lets the current run finish.
// OnDestroying calls it, so no timeline outlasts the screen.
void SecretFoundScreen::StopIdleTimeline() {
    auto* player = _playableDirector.Get();
    if (!player) return;
    player->extrapolationMode = platform::DirectorWrapMode::None;
    player->Stop();
}

void SecretFoundScreen::DescribeFields(platform::Fields<SecretFoundScreen>& fields) {
    using S = SecretFoundScreen;
    fields.Inherit<SecretPopupScreen>()
        .Add("_titleText", &S::_titleText)
        .Add("_descriptionText", &S::_descriptionText)
        .Add("_frameSprite", &S::_frameSprite)
        .Add("_iconSprite", &S::_iconSprite);
}

PLATFORM_REGISTER_TYPE(SecretFoundScreen)

}  // namespace quorvex
