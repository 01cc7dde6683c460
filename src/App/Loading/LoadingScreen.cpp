/*
 * Shows, hides and fades the full-screen cover by switching its object on and off and driving the
 * widgets set in content. Show and Hide act at once through the canvas group's alpha and the
 * object's active state, while the fades play a clip and complete when it ends. The background
 * setters all go through one texture and colour pair, except the reset, which changes the texture
 * alone. Each widget is looked up when needed and skipped if it is gone.
 */
#include "App/Loading/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/Text.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void LoadingScreen::Show(const std::string& message, bool withProgress, float progress) {
    if (auto label = _labelMessage.Lock()) {
        // A message of blanks only counts as no message and hides the label; otherwise the text is
        // shown as given, blanks included.
        bool hasMessage = !platform::Text::Trim(message).empty();
        label->gameObject()->SetActive(hasMessage);
        if (hasMessage) label->SetText(message);
    }
    if (auto bar = _progressBar.Lock()) {
        bar->gameObject()->SetActive(withProgress);
        // With the bar hidden the progress argument is dropped, so the bar keeps its old value.
        if (withProgress) Progress(progress);
    }
    // Hide leaves alpha at 0; without this line a cover shown again would be active yet
    // transparent.
    if (auto group = _canvasGroup.Lock()) group->alpha = 1.0f;
    gameObject()->SetActive(true);
}

void LoadingScreen::Progress(float v) {
    // NaN passes the clamp; it shows as no progress.
    if (auto bar = _progressBar.Lock()) bar->SetProgress(std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f), 1);
}

void LoadingScreen::SetBackground(platform::Object* texture, platform::Color color) {
    auto image = _backgroundImage.Lock();
    if (!image) return;
    image->texture = texture;
    image->color = color;
}

void LoadingScreen::SetBackgroundColor(platform::Color color) { SetBackground(_blankTexture.Get(), color); }

// White replaces whatever solid colour an earlier SetBackgroundColor left on the image.
void LoadingScreen::SetBackgroundImage(platform::Object* image) { SetBackground(image, platform::Color::white()); }

void LoadingScreen::SetBackgroundSplash() { SetBackground(_splashTexture.Get(), platform::Color::white()); }

// Leaves the colour untouched, so a colour set earlier stays on the blank texture.
void LoadingScreen::ResetBackgroundImage() {
    if (auto image = _backgroundImage.Lock()) image->texture = _blankTexture.Get();
}

void LoadingScreen::Hide() {
    if (auto group = _canvasGroup.Lock()) group->alpha = 0.0f;
    gameObject()->SetActive(false);
}

platform::Task<> LoadingScreen::FadeIn(platform::CancellationToken cancellationToken) {
    return PlayFade(_animationComponent, _fadeInClip, std::move(cancellationToken));
}

platform::Task<> LoadingScreen::FadeOut(platform::CancellationToken cancellationToken) {
    return PlayFade(_animationComponent, _fadeOutClip, std::move(cancellationToken));
}

// Static and given everything by value: the coroutine's frame holds its own copies, so it does not
// touch the LoadingScreen after the first suspension.
platform::Task<> LoadingScreen::PlayFade(platform::ObjectRef<platform::Animation> player,
                                         platform::ObjectRef<platform::AnimationClip> clip,
                                         platform::CancellationToken cancellationToken) {
    std::string name;
    if (auto animation = player.Lock()) {
        animation->clip = clip;
        animation->Play();
        // The name stays empty when the player or the clip is gone; the condition below is then
        // false at once and there is nothing to wait for.
        if (auto* playing = clip.Get()) name = playing->name;
    }
    auto whilePlaying = platform::WaitWhilePlaying(
        player, [player, name] { return !name.empty() && player.Get()->IsPlaying(name); }, platform::Phase::Update,
        cancellationToken);
    co_await whilePlaying;
}

void LoadingScreen::DescribeFields(platform::Fields<LoadingScreen>& fields) {
    fields.Add("_canvasGroup", &LoadingScreen::_canvasGroup)
        .Add("_progressBar", &LoadingScreen::_progressBar)
        .Add("_labelMessage", &LoadingScreen::_labelMessage)
        .Add("_backgroundImage", &LoadingScreen::_backgroundImage)
        .Add("_animationComponent", &LoadingScreen::_animationComponent)
        .Add("_blankTexture", &LoadingScreen::_blankTexture)
        .Add("_splashTexture", &LoadingScreen::_splashTexture)
        .Add("_fadeInClip", &LoadingScreen::_fadeInClip)
        .Add("_fadeOutClip", &LoadingScreen::_fadeOutClip);
}

PLATFORM_REGISTER_TYPE(LoadingScreen)

}  // namespace quorvex
