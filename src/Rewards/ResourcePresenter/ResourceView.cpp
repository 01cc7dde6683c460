/*
 * Shows one resource on screen and moves it in and out, either along curves or by a timeline. The
 * setters write through optional scene references and do nothing where one is unset.
 * SetAnimationToPos has to come before a curve-driven show or hide, which reads the target as it
 * starts; both then run through DynamicPresentation, while the timeline variants run through
 * StaticPresentation. The playing methods share one director, so the asset, wrap mode and clock
 * that one of them sets stay in force until another changes them. The animation coroutines hold
 * the view alive across their waits, yet its scene object can still be destroyed meanwhile.
 */
#include "Rewards/ResourcePresenter/ResourceView.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/CanvasGroup.h"

namespace quorvex {

namespace {

// A delay of a sequence's first member is no wait at all, not the frame a zero delay takes.
platform::Task<> SequenceDelay(float seconds, platform::CancellationToken token) {
    // Both branches throw when the token is cancelled, so a first member without a wait reacts to
    // cancellation just like the later ones.
    if (seconds > 0) co_await platform::Delay(seconds, platform::DelayType::Scaled, token);
    else token.ThrowIfCancellationRequested();
}

// Made apart from the await: a capturing lambda inside the awaited expression is destroyed twice by
// the compiler in use.
platform::Task<> WhilePlaying(platform::ObjectRef<platform::PlayableDirector> director, platform::CancellationToken token) {
    return platform::WaitWhilePlaying(director, platform::Phase::Update, std::move(token)).ToTask();
}

// Builds the exception but leaves the throw to the caller, which may have something to finish
// first, as HideAnimated does with its handle.
platform::IndexOutOfRangeException NoPresentationFor(ResourceAnimationType type) {
    return platform::IndexOutOfRangeException(platform::Format("[{0}] : Could not find presentation for animation type {1}",
                                                               "ResourceView", static_cast<int32_t>(type)));
}

}  // namespace

// Starts with a default animation. Since SetPresentationAnimation ignores null, the methods below
// use the pointer without testing it.
ResourceView::ResourceView() : _presentationAnimation(std::make_shared<ResourcePresentationAnimation>()) {}

// The identifier counts only for Dynamic, where many resources share one type: asked for Dynamic
// with "a", only a Dynamic view whose id is "a" matches. For other types it is ignored.
bool ResourceView::HasResourceData(ResourceType resourceType, const std::string& identifier) const {
    if (resourceType != ResourceType::Dynamic) return resourceType == _resourceType;
    return _resourceType == ResourceType::Dynamic && identifier == _resourceId;
}

// Writes the size twice, as the preferred size for a layout that arranges the view and directly on
// the rectangle. Either reference may be unset.
void ResourceView::SetSize(float width, float height) {
    if (auto* element = _layoutElement.Get()) {
        element->preferredWidthValue = width;
        element->preferredHeightValue = height;
    }
    if (auto* rect = _viewRect.Get()) {
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, width);
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
    }
}

void ResourceView::SetFontSize(float fontSize) {
    if (auto* text = _amountText.Get()) text->fontSize = fontSize;
}

// _hideAmount wins over the argument. It is read only now, so a later change of the flag shows
// after the next call.
void ResourceView::EnableText(bool shouldEnable) {
    if (auto* text = _amountText.Get()) text->gameObject()->SetActive(shouldEnable && !_hideAmount);
}

void ResourceView::EnableParticle(bool shouldEnable) {
    if (auto* particle = _particleImage.Get()) particle->SetActive(shouldEnable);
}

void ResourceView::SetTextAlignment(platform::TextAlignment textAlignmentOptions) {
    if (auto* text = _amountText.Get()) text->alignment = textAlignmentOptions;
}

void ResourceView::SetTextMargin(platform::Vector4 textPadding) {
    if (auto* text = _amountText.Get()) text->margins = textPadding;
}

void ResourceView::DisableCanvasSorting() {
    if (auto* canvas = _canvas.Get()) canvas->overrideSorting = false;
}

// Stores the order only; whether the canvas overrides its sorting is set apart, by
// EnableCanvasSorting.
void ResourceView::SetLayerOrder(int16_t layer) {
    if (auto* canvas = _canvas.Get()) canvas->sortingOrder = layer;
}

void ResourceView::EnableCanvasSorting(bool shouldEnable) {
    if (auto* canvas = _canvas.Get()) canvas->overrideSorting = shouldEnable;
}

std::string ResourceView::GetTextValue() const {
    auto* text = _amountText.Get();
    return text ? text->text() : std::string();
}

void ResourceView::SetTextValue(const std::string& text) {
    if (auto* label = _amountText.Get()) label->SetText(text);
}

// Changes no text and completes at once, without looking at the token, so awaiting it costs no
// frame.
platform::Task<> ResourceView::AnimateValue(int64_t, int64_t, float, float, platform::CancellationToken) {
    return platform::Task<>::Completed();
}

void ResourceView::ToggleContentVisibility(bool show) {
    if (auto* content = _contentTransform.Get()) content->gameObject()->SetActive(show);
}

// A flight under way keeps the target it was started with, but PlaceAt reads the space flag at
// every step. Changing the space in mid-flight would therefore apply the old coordinates in the
// new space.
void ResourceView::SetAnimationToPos(platform::Vector3 targetPos, bool isInLocalSpace) {
    _targetPos = targetPos;
    _isInLocalSpace = isInLocalSpace;
}

platform::Vector3 ResourceView::CurrentPosition() const {
    return _isInLocalSpace ? transform()->localPosition() : transform()->position();
}

void ResourceView::PlaceAt(platform::Vector3 position) {
    if (_isInLocalSpace) transform()->SetLocalPosition(position);
    else transform()->SetPosition(position);
}

// Scales the content and not the view's own transform, so the size curve does not disturb the
// placement done by PlaceAt.
void ResourceView::SetContentScale(float scale) {
    if (auto* content = _contentTransform.Get()) content->SetLocalScale({scale, scale, scale});
}

// The two kinds end differently on cancellation: the curve variant swallows it and returns
// normally, the timeline variant lets it through to whoever awaits.
platform::Task<> ResourceView::ShowAnimated(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                            platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ResourceView>();
    // A local copy of the pointer, so a SetPresentationAnimation during the show does not swap the
    // settings halfway.
    auto animation = _presentationAnimation;
    switch (animation->showResourceAnimationType) {
        case ResourceAnimationType::AnimationCurve:
            // CurrentPosition is read here, before the start delay. A view moved during the delay
            // still flies from where it was at the call.
            co_await platform::SuppressCancellationThrow(DynamicPresentation(
                std::move(onStartCallback), sequencingNumber, CurrentPosition(), _targetPos, animation->showDuration,
                animation->showDelayBetweenRewards, animation->showTranslateX, animation->showTranslateY,
                animation->showContentScale, cancellationToken));
            break;
        case ResourceAnimationType::Timeline:
            co_await ShowByTimeline(std::move(onStartCallback), sequencingNumber, cancellationToken);
            break;
        default:
            throw NoPresentationFor(animation->showResourceAnimationType);
    }
}

platform::Task<> ResourceView::ShowByTimeline(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                              platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ResourceView>();
    auto animation = _presentationAnimation;
    // The delay grows with the place in the sequence: at 0.2 seconds between rewards, number 0
    // starts at once and number 3 after 0.6 seconds. A cancellation here throws before the content
    // is shown or the callback runs.
    co_await SequenceDelay(animation->showDelayBetweenRewards * static_cast<float>(sequencingNumber), cancellationToken);
    ToggleContentVisibility(true);
    if (onStartCallback) onStartCallback();
    co_await StaticPresentation(animation->showTimeline, cancellationToken);
}

// Runs the hide, then the particle callback, then completes the handle, in that order. It does not
// deactivate the view's object itself; HideImmediate does that.
platform::Task<> ResourceView::HideAnimated(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                            std::shared_ptr<ICompleteHandle> completeHandle,
                                            std::function<void()> particleDiedCallback,
                                            platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ResourceView>();
    auto animation = _presentationAnimation;
    bool cancelledBeforeStart = false;
    switch (animation->hideResourceAnimationType) {
        case ResourceAnimationType::AnimationCurve:
            co_await platform::SuppressCancellationThrow(DynamicPresentation(
                std::move(onStartCallback), sequencingNumber, CurrentPosition(), _targetPos, animation->hideDuration,
                animation->hideDelayBetweenRewards, animation->hideTranslateX, animation->hideTranslateY,
                animation->hideContentScale, cancellationToken));
            break;
        case ResourceAnimationType::Timeline: {
            // PlayHover leaves the director looping. Without this reset the hide timeline could
            // repeat, and the wait for its end would not finish by itself.
            if (auto* director = _timelineDirector.Get()) director->extrapolationMode = platform::DirectorWrapMode::None;
            cancelledBeforeStart = co_await platform::SuppressCancellationThrow(SequenceDelay(
                animation->hideDelayBetweenRewards * static_cast<float>(sequencingNumber), cancellationToken));
            // Leaves the switch and does not throw yet, so that the handle below is still
            // completed.
            if (cancelledBeforeStart) break;
            if (onStartCallback) onStartCallback();
            // A cancellation during playback is swallowed, unlike one during the start delay,
            // which is thrown again at the end.
            co_await platform::SuppressCancellationThrow(StaticPresentation(animation->hideTimeline, cancellationToken));
            break;
        }
        default:
            // The handle still ends its transaction: a reward must never stay uncounted.
            if (completeHandle) completeHandle->Complete();
            throw NoPresentationFor(animation->hideResourceAnimationType);
    }
    // A cancelled hide skips this callback, though it still completes the handle.
    if (!cancellationToken.IsCancellationRequested() && particleDiedCallback) particleDiedCallback();
    // Completed however the hide ended, a cancelled start delay included, so the counter follows.
    if (completeHandle) completeHandle->Complete();
    // Set only by the timeline case. A curve hide that is cancelled in its delay returns normally.
    if (cancelledBeforeStart) throw platform::OperationCanceledException();
}

// Flies the view from one point to another while scaling its content. Each curve gives the share
// of the way covered: from x 0 to x 200, a curveX value of 0.25 places the view at x 50. Depth has
// no curve and runs evenly with time. The curves come by value, so the coroutine owns them across
// its waits.
platform::Task<> ResourceView::DynamicPresentation(std::function<void()> onStartCallback, int32_t sequencingNumber,
                                                   platform::Vector3 from, platform::Vector3 to, float duration,
                                                   float delayBetweenRewards, platform::AnimationCurve curveX,
                                                   platform::AnimationCurve curveY,
                                                   platform::AnimationCurve contentScaleCurve,
                                                   platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ResourceView>();
    // A cancellation during this delay throws out of the method, so the view is neither activated
    // nor moved to its target.
    co_await SequenceDelay(delayBetweenRewards * static_cast<float>(sequencingNumber), cancellationToken);
    // The hold on self keeps the C++ object valid, not its place in the scene, so destruction is
    // checked after the waits.
    if (IsDestroyed()) co_return;
    gameObject()->SetActive(true);
    ToggleContentVisibility(true);
    if (onStartCallback) onStartCallback();

    float elapsed = 0;
    // A duration of zero or less never enters the loop, which also keeps the division below from a
    // zero divisor; the view then goes straight to its target.
    while (!cancellationToken.IsCancellationRequested() && elapsed < duration && !IsDestroyed()) {
        float t = elapsed / duration;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        platform::Vector3 position{from.x + (to.x - from.x) * curveX.Evaluate(t),
                                   from.y + (to.y - from.y) * curveY.Evaluate(t), from.z + (to.z - from.z) * t};
        PlaceAt(position);
        SetContentScale(contentScaleCurve.Evaluate(t));
        if (co_await platform::SuppressCancellationThrow(platform::Yield(platform::Phase::Update, cancellationToken)))
            break;
        // Added after the yield, so it counts the frame that has just begun, and the first
        // placement is made at time 0.
        elapsed += platform::Runtime::Current().deltaTime();
    }
    // The last placement happens after a cancellation too, so a stopped flight sits on its target.
    if (IsDestroyed()) co_return;
    // Uses the exact target and not the curves, so a curve that does not end at 1 makes the view
    // jump here. The scale does follow its curve and may end at a size other than 1.
    PlaceAt(to);
    SetContentScale(contentScaleCurve.Evaluate(1));
}

// Plays with the wrap mode and clock the director already has; a caller that needs others must set
// them first.
platform::Task<> ResourceView::StaticPresentation(platform::ObjectRef<platform::TimelineAsset> timeline,
                                                  platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ResourceView>();
    auto director = _timelineDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(timeline.Get());
        player->Play();
    }
    co_await WhilePlaying(director, cancellationToken);
}

// A looping timeline does not end by itself, so the wait lasts until the token is cancelled or the
// director is stopped. The unscaled clock keeps the hover moving while game time is paused.
platform::Task<> ResourceView::PlayHover(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<ResourceView>();
    auto director = _timelineDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(_hoverTimeline.Get());
        player->extrapolationMode = platform::DirectorWrapMode::Loop;
        player->timeUpdateMode = platform::DirectorUpdateMode::UnscaledGameTime;
        player->Play();
    }
    co_await WhilePlaying(director, cancellationToken);
}

// Differs from the other overload in more than the start time: it takes the timeline from the
// presentation animation and sets neither looping nor the unscaled clock. The initial time has to
// be set before playback starts.
platform::Task<> ResourceView::PlayHover(double initialTime, platform::CancellationToken cancellationToken) {
    if (auto* player = _timelineDirector.Get()) player->initialTime = initialTime;
    return StaticPresentation(_presentationAnimation->hoverTimeline, std::move(cancellationToken));
}

// Skips animation, delay and callbacks. It does not touch the content's visibility or scale, so
// content switched off earlier stays off.
void ResourceView::ShowImmediate() {
    gameObject()->SetActive(true);
    PlaceAt(_targetPos);
}

void ResourceView::HideImmediate() { gameObject()->SetActive(false); }

// Only the content root goes dark; the view's own object stays active.
void ResourceView::HideResourceContentRoot() {
    if (auto* root = _contentRoot.Get()) root->SetActive(false);
}

// Fades the view to nothing without deactivating it, so it keeps its place in a layout. The group
// is added on first need and reused after that.
void ResourceView::SetInvisible() {
    auto* group = GetComponent<platform::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<platform::CanvasGroup>();
    group->alpha = 0;
}

void ResourceView::SetPresentationAnimation(std::shared_ptr<ResourcePresentationAnimation> presentationAnimation) {
    if (presentationAnimation) _presentationAnimation = std::move(presentationAnimation);
}

// Changes the shared animation object in place, so every other holder of the same pointer gets the
// new curve as well. A hide already under way works on its own copy of the curve.
void ResourceView::SetPresentationAnimationHideContentScale(platform::AnimationCurve hideContentScale) {
    _presentationAnimation->hideContentScale = std::move(hideContentScale);
}

// Starts playback and returns without waiting for the end. Wrap mode and clock are set anew
// because PlayHover may have left the director looping on unscaled time.
void ResourceView::PlayShowAnimation() {
    auto* player = _timelineDirector.Get();
    if (!player) return;
    player->Stop();
    player->SetPlayableAsset(_showTimeline.Get());
    player->extrapolationMode = platform::DirectorWrapMode::None;
    player->timeUpdateMode = platform::DirectorUpdateMode::GameTime;
    player->Play();
}

void ResourceView::SetIcon(platform::ObjectRef<platform::Sprite> sprite) {
    if (auto* icon = _icon.Get()) icon->sprite = std::move(sprite);
}

// The id stored here is what HasResourceData compares for Dynamic views. The resource type is not
// touched.
void ResourceView::Setup(const std::string& resourceId, platform::ObjectRef<platform::Sprite> icon) {
    _resourceId = resourceId;
    SetIcon(std::move(icon));
}

// Writes the bare number, with no prefix and no format type.
void ResourceView::SetValue(int64_t amount) { SetTextValue(platform::Format("{0}", amount)); }

// _presentationAnimation is not in the list, so it starts as the constructor's default until
// SetPresentationAnimation replaces it.
void ResourceView::DescribeFields(platform::Fields<ResourceView>& fields) {
    fields.Add("_resourceType", &ResourceView::_resourceType)
        .Add("_resourceId", &ResourceView::_resourceId)
        .Add("_contentRoot", &ResourceView::_contentRoot)
        .Add("_contentTransform", &ResourceView::_contentTransform)
        .Add("_viewRect", &ResourceView::_viewRect)
        .Add("_layoutElement", &ResourceView::_layoutElement)
        .Add("_canvas", &ResourceView::_canvas)
        .Add("_icon", &ResourceView::_icon)
        .Add("_frameImage", &ResourceView::_frameImage)
        .Add("_particleImage", &ResourceView::_particleImage)
        .Add("_amountText", &ResourceView::_amountText)
        .Add("_timelineDirector", &ResourceView::_timelineDirector)
        .Add("_hoverTimeline", &ResourceView::_hoverTimeline)
        .Add("_showTimeline", &ResourceView::_showTimeline)
        .Add("_targetPos", &ResourceView::_targetPos)
        .Add("_isInLocalSpace", &ResourceView::_isInLocalSpace)
        .Add("_hideAmount", &ResourceView::_hideAmount)
        .Add("_hasCustomAnimation", &ResourceView::_hasCustomAnimation);
}

PLATFORM_REGISTER_TYPE(ResourceView)

}  // namespace quorvex
