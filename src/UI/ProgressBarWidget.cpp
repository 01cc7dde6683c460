/*
 * Sizes a bar made of a centre piece and two optional caps, writes its label, and fills it over
 * time along an animation curve. The immediate path sets text and size together; the animated path
 * writes the final text first, requests a sound, and then resizes the bar frame by frame.
 * GlomitesProgressBarWidget repeats this with a float maximum and an end point that can change
 * during a fill. Both stop their loops through a token linked to the widget's destruction.
 */
#include "UI/ProgressBarWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/compat/Math.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Layout.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

// One step of the fill loop: the fraction reached after `elapsed` of `duration`.
float Fill(const platform::AnimationCurve& curve, float elapsed, float duration, float from, float to) {
    // The clamp keeps a curve that overshoots from passing either end. With a curve value of 0.5,
    // a fill from 0.2 to 0.8 gives 0.2 + 0.5 * 0.6 = 0.5.
    const float share = std::clamp(curve.Evaluate(elapsed / duration), 0.0f, 1.0f);
    return from + share * (to - from);
}

}  // namespace

// _destroyCts and _soundHandler are not copied, so destroying one widget does not cancel fills on
// its copy.
ProgressBarWidget::ProgressBarWidget(const ProgressBarWidget& other)
    : platform::Component(other),
      _barParent(other._barParent),
      rightBarCap(other.rightBarCap),
      centerBar(other.centerBar),
      leftBarCap(other.leftBarCap),
      textComponent(other.textComponent),
      showPercentage(other.showPercentage),
      capRescalingLimit(other.capRescalingLimit),
      fillAnimationCurve(other.fillAnimationCurve),
      _currentProgress(other._currentProgress),
      _currentValue(other._currentValue) {}

// Created on first use. OnDestroy also comes through here, so a token first requested after
// destruction is already cancelled.
platform::CancellationTokenSource& ProgressBarWidget::GetOnDestroyCts() {
    if (!_destroyCts) _destroyCts.emplace();
    return *_destroyCts;
}

void ProgressBarWidget::OnDestroy() { GetOnDestroyCts().Cancel(); }

void ProgressBarWidget::RequestFillSound(const platform::CancellationToken& token) {
    if (_soundHandler) _soundHandler->Invoke(PlaySoundRequest{AudioNames::PROGRESS_BAR_FILL, 0.0f, 0.0f, token});
}

// The time of the curve's last key sets the length: keys at 0 and 0.6 give 0.6. An empty curve
// gives 0, which skips the loop and puts the bar straight at its end.
float ProgressBarWidget::FillDuration() const {
    const auto& keys = fillAnimationCurve.keys();
    return keys.empty() ? 0.0f : keys.back().time;
}

// The label shows the target value from the start, while the bar is still moving towards it.
platform::Task<> ProgressBarWidget::SetProgressAnimated(float startValue, float targetValue, int32_t maxValue,
                                                        platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ProgressBarWidget>();
    UpdateProgressText(targetValue, maxValue);
    // The fill stops when either the caller cancels or the widget is destroyed.
    auto linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, GetOnDestroyCts().Token()});
    auto token = linked.Token();
    co_await AnimateProgressBar(startValue, targetValue, maxValue, token);
}

platform::Task<> ProgressBarWidget::AnimateProgressBar(float startValue, float targetValue, int32_t maxValue,
                                                       platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ProgressBarWidget>();
    RequestFillSound(cancellationToken);
    const auto max = static_cast<float>(maxValue);
    // Values become fractions of the maximum: 20 to 50 out of 200 runs from 0.1 to 0.25.
    co_await LerpProgress(FillDuration(), startValue / max, targetValue / max, fillAnimationCurve, cancellationToken);
}

platform::Task<> ProgressBarWidget::LerpProgress(float duration, float animationStart, float animationEnd,
                                                 platform::AnimationCurve animationCurve,
                                                 platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ProgressBarWidget>();
    // Taken separately from the linked token, because after the loop destruction and a caller's
    // cancel are treated differently.
    auto destroyed = GetOnDestroyCts().Token();
    float elapsed = 0.0f;
    while (elapsed < duration && !cancellationToken.IsCancellationRequested()) {
        // Time is added before drawing, so the first pass already moves the bar. The last pass may
        // go beyond the duration; the clamp in Fill limits the result.
        elapsed += platform::Runtime::Current().deltaTime();
        const float progress = Fill(animationCurve, elapsed, duration, animationStart, animationEnd);
        UpdateProgressBarSize(progress);
        _currentProgress = progress;
        // Cancelling must not throw here: the loop condition notices it, and the code below
        // decides how to finish.
        auto frame = platform::SuppressCancellationThrow(platform::NextFrame(cancellationToken));
        co_await frame;
    }
    // A destroyed widget ends with an exception before its bar is touched again. A caller's cancel
    // passes through, and the bar jumps to its end size.
    if (destroyed.IsCancellationRequested()) throw platform::OperationCanceledException();
    // Sets the exact end even if the curve stops short of 1 or the loop did not run.
    UpdateProgressBarSize(animationEnd);
}

void ProgressBarWidget::SetProgress(float currentValue, int32_t maxValue) {
    UpdateProgressText(currentValue, maxValue);
    UpdateProgressBarSize(currentValue / static_cast<float>(maxValue));
    // The stored value drops the fraction while the label rounds: 7.9 is kept as 7 but shown as 8.
    _currentValue = platform::Math::TruncateTo<int32_t>(currentValue);
}

void ProgressBarWidget::UpdateProgressText(float currentValue, int32_t maxValue) {
    auto label = textComponent.Lock();
    if (!label) return;
    if (showPercentage) {
        // Avoids dividing by zero; an empty range reads as 0%.
        if (maxValue == 0) {
            label->SetText("0%");
            return;
        }
        float percentage = currentValue / static_cast<float>(maxValue) * 100.0f;
        // Rounds to the nearest whole percent: 37 of 80 is 46.25 and shows as 46%. Without
        // percentages the same values show as 37/80.
        label->SetText(platform::Format("{0}%", platform::Math::TruncateTo<int32_t>(std::nearbyint(percentage))));
    } else {
        label->SetText(platform::Format("{0}/{1}", platform::Math::TruncateTo<int32_t>(std::nearbyint(currentValue)), maxValue));
    }
}

// The bar needs its parent and centre piece; a missing cap just counts as zero width.
void ProgressBarWidget::UpdateProgressBarSize(float progress) {
    auto parent = _barParent.Lock();
    auto center = centerBar.Lock();
    if (!parent || !center) return;
    auto left = leftBarCap.Lock();
    auto right = rightBarCap.Lock();
    float width = parent->rect().width;
    float height = parent->rect().height;
    float caps = (left ? left->rect().width : 0.0f) + (right ? right->rect().width : 0.0f);
    // The caps take their width first and the centre fills a share of the rest. With a 300 wide
    // parent, two 20 wide caps and progress 0.5, the centre gets 0.5 * 260 = 130.
    center->sizeDelta = {std::clamp(progress, 0.0f, 1.0f) * (width - caps), height};
    auto scale = center->localScale();
    center->SetLocalScale({scale.x, 1.0f, scale.z});
    // Near empty the caps shrink so they do not show a bar wider than the progress. With a limit
    // of 0.1, progress 0.05 scales them to 0.5. At or above the limit they keep full scale, and a
    // limit of 0 is not divided by when progress is 0.
    float k = progress < capRescalingLimit ? progress / capRescalingLimit : 1.0f;
    for (auto* cap : {right.get(), left.get()}) {
        if (!cap) continue;
        auto capScale = cap->localScale();
        cap->SetLocalScale({k, 1.0f, capScale.z});
    }
    // Lays the parent out again now, since the centre's new width shifts the pieces beside it.
    platform::Layout::RebuildNow(parent.get());
}

// The names are plain strings, so renaming a member does not change them. Running state such as
// _currentProgress is not listed.
void ProgressBarWidget::DescribeFields(platform::Fields<ProgressBarWidget>& fields) {
    fields.Add("_barParent", &ProgressBarWidget::_barParent)
        .Add("rightBarCap", &ProgressBarWidget::rightBarCap)
        .Add("centerBar", &ProgressBarWidget::centerBar)
        .Add("leftBarCap", &ProgressBarWidget::leftBarCap)
        .Add("textComponent", &ProgressBarWidget::textComponent)
        .Add("showPercentage", &ProgressBarWidget::showPercentage)
        .Add("capRescalingLimit", &ProgressBarWidget::capRescalingLimit)
        .Add("fillAnimationCurve", &ProgressBarWidget::fillAnimationCurve);
}

// Unlike the base version, this takes a float maximum and does not record _currentValue.
void GlomitesProgressBarWidget::SetProgress(float currentValue, float maxValue) {
    UpdateProgressText(currentValue, maxValue);
    UpdateProgressBarSize(currentValue / maxValue);
}

void GlomitesProgressBarWidget::UpdateProgressText(float currentValue, float maxValue) {
    auto* label = textComponent.Get();
    if (!label) return;
    if (showPercentage) {
        if (maxValue == 0) {
            label->SetText("0%");
            return;
        }
        const float percentage = currentValue / maxValue * 100.0f;
        label->SetText(platform::Format("{0}%", platform::Math::TruncateTo<int32_t>(std::nearbyint(percentage))));
    } else {
        // Only the current value is rounded; the maximum goes to the formatter as a float.
        label->SetText(
            platform::Format("{0}/{1}", platform::Math::TruncateTo<int32_t>(std::nearbyint(currentValue)), maxValue));
    }
}

platform::Task<> GlomitesProgressBarWidget::SetProgressAnimated(float startValue, float targetValue, float maxValue,
                                                                platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<GlomitesProgressBarWidget>();
    UpdateProgressText(targetValue, maxValue);
    auto linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, GetOnDestroyCts().Token()});
    auto token = linked.Token();
    co_await AnimateProgressBar(startValue, targetValue, maxValue, token);
}

platform::Task<> GlomitesProgressBarWidget::AnimateProgressBar(float startValue, float targetValue, float maxValue,
                                                               platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<GlomitesProgressBarWidget>();
    RequestFillSound(cancellationToken);
    // One loop at a time may drive the bar. A call during a fill still requests the sound but
    // leaves the running loop alone; use UpdateAnimationEnd to move that loop's end.
    if (_isProgressBarActive) co_return;
    co_await LerpProgress(FillDuration(), startValue / maxValue, targetValue / maxValue, fillAnimationCurve,
                          cancellationToken);
}

platform::Task<> GlomitesProgressBarWidget::LerpProgress(float duration, float animationStart, float animationEnd,
                                                         platform::AnimationCurve animationCurve,
                                                         platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<GlomitesProgressBarWidget>();
    auto destroyed = GetOnDestroyCts().Token();
    _isProgressBarActive = true;
    // Held in a field rather than read from the parameter, so UpdateAnimationEnd and
    // SetAnimationToZero can redirect a running fill.
    _animationEnd = animationEnd;
    float elapsed = 0.0f;
    while (elapsed < duration && !cancellationToken.IsCancellationRequested()) {
        elapsed += platform::Runtime::Current().deltaTime();
        // The end is read afresh each frame and the start stays fixed, so a change moves the bar
        // at once: from 0.2 at half share, raising the end from 0.6 to 1.0 takes it from 0.4 to
        // 0.6.
        const float progress = Fill(animationCurve, elapsed, duration, animationStart, _animationEnd);
        UpdateProgressBarSize(progress);
        _currentProgress = progress;
        auto frame = platform::SuppressCancellationThrow(platform::NextFrame(cancellationToken));
        co_await frame;
    }
    // As in the base widget, destruction throws before the bar is touched, while a caller's cancel
    // goes on to the final size.
    if (destroyed.IsCancellationRequested()) throw platform::OperationCanceledException();
    // Uses the latest end, which may differ from the one this fill started with.
    UpdateProgressBarSize(_animationEnd);
    _isProgressBarActive = false;
}

// During a fill, the next frame heads for the new end. With no fill running only the label
// changes, because the next LerpProgress overwrites _animationEnd.
void GlomitesProgressBarWidget::UpdateAnimationEnd(float targetValue, float maxValue) {
    _animationEnd = targetValue / maxValue;
    UpdateProgressText(targetValue, maxValue);
}

void GlomitesProgressBarWidget::SetAnimationToZero(float maxValue) {
    // Gives the label a usable maximum when none is known, so the count form reads 0/1.
    if (maxValue <= 0) maxValue = 1;
    UpdateProgressText(0, maxValue);
    // A running fill would overwrite a direct resize on its next frame, so its end is moved to
    // zero instead. An idle bar is emptied at once.
    if (_isProgressBarActive) _animationEnd = 0;
    else UpdateProgressBarSize(0);
}

void GlomitesProgressBarWidget::SetTierText(std::string text) {
    if (auto* label = tierTextComponent.Get()) label->SetText(std::move(text));
}

// Without a director it returns at once and leaves the fill sprite unchanged.
platform::Task<> GlomitesProgressBarWidget::DoLevelUpAnimation(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<GlomitesProgressBarWidget>();
    auto* director = _director.Get();
    if (!director) co_return;
    director->Play(_levelUpAsset.Get());
    // While looping, the timeline does not end by itself, so the wait below lasts until the
    // director stops or the token is cancelled. SetDirectorWrapMode can change the mode meanwhile.
    director->extrapolationMode = platform::DirectorWrapMode::Loop;
    director->Play();
    platform::ObjectRef<platform::PlayableDirector> player(director);
    auto playing = platform::WaitWhilePlaying(player, cancellationToken);
    co_await playing;
    // The image is resolved only after the wait, since it may have been destroyed by then. The
    // sprite is set last so the finished animation does not replace it.
    if (auto* fill = _fillImage.Get()) fill->sprite = _progressBarSprite;
}

void GlomitesProgressBarWidget::SetDirectorWrapMode(platform::DirectorWrapMode mode) {
    if (auto* director = _director.Get()) director->extrapolationMode = mode;
}

void GlomitesProgressBarWidget::DescribeFields(platform::Fields<GlomitesProgressBarWidget>& fields) {
    // Adds the base widget's fields first, so the bar parts and the curve are described for this
    // type too.
    fields.Inherit<ProgressBarWidget>()
        .Add("tierTextComponent", &GlomitesProgressBarWidget::tierTextComponent)
        .Add("_director", &GlomitesProgressBarWidget::_director)
        .Add("_levelUpAsset", &GlomitesProgressBarWidget::_levelUpAsset)
        .Add("_fillImage", &GlomitesProgressBarWidget::_fillImage)
        .Add("_progressBarSprite", &GlomitesProgressBarWidget::_progressBarSprite);
}

PLATFORM_REGISTER_TYPE(ProgressBarWidget)
PLATFORM_REGISTER_TYPE(GlomitesProgressBarWidget)

}  // namespace quorvex
