/*
 * Places a speech bubble at a target, plays its enter and exit animations and reports its removal
 * to whoever opened it. InjectDependencies must come first, since placement needs the canvas roots
 * and the camera; Show then positions everything, activates the object and waits for the enter
 * animation. Hide plays the exit animation and ends in HideImmediate, which is the one place that
 * calls the dispose callback. Each animation wait ends early when the caller's token or the view's
 * own token is cancelled, and the view's own token is cancelled on destruction.
 */
#include "UI/Tooltips/GameTooltipViewBase.h"

#include <array>

#include "Constants/AnimationNames.h"
#include "UI/Layout/UIScaleProxy.h"
#include "UI/Widgets/LocalizeLabelHelper.h"
#include "Utils/Scene/AnimatorExtension.h"
#include "Utils/Scene/UiRectExtension.h"
#include "platform/math/Quaternion.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// The same name constants serve as trigger names in Show and Hide and as state names here, so the
// animator needs a trigger and a state of the same name for both. Hashing once at start-up spares
// the per-frame checks from doing it.
const int32_t kAppearHash = platform::Animator::NameHash(AnimationNames::CHAT_BUBBLE_APPEAR);
const int32_t kDisappearHash = platform::Animator::NameHash(AnimationNames::CHAT_BUBBLE_DISAPPEAR);
// After the frame's animation step, so a trigger set this frame is already a transition.
constexpr platform::Phase kAnimatorPhase = platform::Phase::LateUpdate;

}  // namespace

// Left out on purpose are the context, the stored callbacks, the cancellation source and the
// injected handlers and canvas references. A clone therefore needs its own InjectDependencies call
// before it is shown. A new template field must be added here as well as in DescribeFields, or
// clones would lose it.
GameTooltipViewBase::GameTooltipViewBase(const GameTooltipViewBase& other)
    : platform::Component(other),
      _bubbleAnchor(other._bubbleAnchor),
      _arrowEdge(other._arrowEdge),
      _animator(other._animator),
      _localizedLabels(other._localizedLabels),
      _tapToContinue(other._tapToContinue),
      _rootCanvas(other._rootCanvas),
      _bubbleShadowCanvas(other._bubbleShadowCanvas),
      _bubbleEdgeShadowCanvas(other._bubbleEdgeShadowCanvas) {}

void GameTooltipViewBase::OnCreate() { EnsureViewCts(); }

// This only ends an animation wait that is still running. If the enter animation is cut off this
// way, WaitWhilePlaying goes on to HideImmediate; a view destroyed while standing idle does not
// call its dispose callback from here.
void GameTooltipViewBase::OnDestroy() {
    if (_viewCts) _viewCts->Cancel();
}

// Creates the source once and keeps it on later calls, so OnCreate and Show can both call it in
// either order without replacing a token that a wait is already linked to.
void GameTooltipViewBase::EnsureViewCts() {
    if (!_viewCts) _viewCts.emplace();
}

void GameTooltipViewBase::InjectDependencies(const ControllerDependencies& dependencies,
                                             std::function<void(bool)> disposeTooltipMethod) {
    _rootCanvasRect = dependencies.rootCanvasRect;
    _screenRootCanvasRect = dependencies.screenRootCanvasRect;
    _soundHandler = dependencies.soundHandler;
    _localizationHandler = dependencies.localizationHandler;
    _uiCamera = dependencies.uICamera;
    _disposeTooltipMethod = std::move(disposeTooltipMethod);
}

// Does nothing until InjectDependencies has supplied a handler. Labels with an empty key are
// skipped and keep the text they have.
void GameTooltipViewBase::LocalizeLabels() {
    if (!_localizationHandler) return;
    for (const auto& labelRef : _localizedLabels) {
        LocalizedLabel* label = labelRef.Get();
        if (!label || label->GetKey().empty()) continue;
        LocalizeLabelHelper::LocalizeLabel(*_localizationHandler, label);
    }
}

// An ordinary function, not a coroutine: placement, activation and the trigger all happen during
// the call, and only the wait for the animation is left to the returned task.
platform::Task<> GameTooltipViewBase::Show(TooltipPositionalParams positionalParams,
                                           platform::ObjectRef<platform::Transform> locator, float verticalOffset,
                                           bool targetInCanvas, bool useScreenRoot, TooltipViewInfo viewInfo,
                                           std::any context, int32_t layer,
                                           platform::CancellationToken cancellationToken) {
    EnsureViewCts();
    SetLayer(layer);
    _tooltipContext = std::move(context);

    // The callback captures object references instead of raw pointers, because the view or its
    // target may be gone by the time it runs. In that case it returns without moving anything.
    platform::ObjectRef<GameTooltipViewBase> self = this;
    _lastSetUiRectParamsForBubbleAction = [self, positionalParams, locator, verticalOffset, targetInCanvas,
                                           useScreenRoot] {
        GameTooltipViewBase* view = self.Get();
        platform::Transform* target = locator.Get();
        if (!view || !target) return;
        view->SetUiRectParamsForBubble(positionalParams, target, verticalOffset, targetInCanvas, useScreenRoot);
    };
    _lastSetUiRectParamsForBubbleAction();

    // The bubble's pivot is used for both arrow anchors, which pins the arrow to the point of the
    // bubble that touches the target. With a pivot of (0.5, 0), both anchors become (0.5, 0), the
    // middle of the lower edge.
    const platform::Vector2 bubblePivot{positionalParams.pivotX, positionalParams.pivotY};
    SetUiRectParamsForArrow(viewInfo.arrowParams, bubblePivot, bubblePivot, _arrowEdge.Get());
    // With the flag off, the tap hint is not touched and stays as the template has it.
    if (viewInfo.enableTapToContinue) {
        if (platform::RectTransform* tap = _tapToContinue.Get()) {
            tap->gameObject()->SetActive(true);
            SetUiRectParamsForTapToContinue(viewInfo.tapToContinueParams, tap);
        }
    }

    // Activated only after layer, bubble and arrow are set, so the view never appears at the
    // template's old position.
    gameObject()->SetActive(true);
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger(AnimationNames::CHAT_BUBBLE_APPEAR);
    return WaitWhilePlaying(KeepAlive<GameTooltipViewBase>(), false, std::move(cancellationToken));
}

// Needs _viewCts to hold a value, which OnCreate or Show provides. The shared pointer sits in the
// coroutine's frame and keeps the view in memory until the wait is over, which is also why the raw
// pointer in the condition stays valid. The condition checks IsDestroyed first, so a destroyed
// view's animator is not queried.
platform::Task<> GameTooltipViewBase::WaitWhilePlaying(std::shared_ptr<GameTooltipViewBase> self, bool exit,
                                                       platform::CancellationToken token) {
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, self->_viewCts->Token()});
    platform::CancellationToken linkedToken = linked.Token();
    GameTooltipViewBase* view = self.get();
    auto wait = platform::WaitWhilePlaying(
        view->_animator,
        [view, exit] { return !view->IsDestroyed() && (exit ? view->IsPlayingExit() : view->IsPlayingEnter()); },
        kAnimatorPhase, linkedToken);
    // Cancellation is turned into a normal return, so the code below still runs. A cancelled enter
    // animation removes the view at once; for an exit nothing is done here, because HideAfterExit
    // removes the view in either case.
    co_await platform::SuppressCancellationThrow(std::move(wait));
    if (!exit && linkedToken.IsCancellationRequested()) self->HideImmediate();
}

// If the root, camera, bubble or target is missing, the bubble keeps its present position and
// pivot. The offset is added after the conversion, so it counts in UI units, not world units: a
// converted position of (120, 40) with an offset of 25 gives (120, 65).
void GameTooltipViewBase::SetUiRectParamsForBubble(const TooltipPositionalParams& positionalParams,
                                                   platform::Transform* locator, float verticalOffset,
                                                   bool targetInCanvas, bool useScreenRoot) {
    platform::RectTransform* root = useScreenRoot ? _screenRootCanvasRect.Get() : _rootCanvasRect.Get();
    platform::Camera* camera = _uiCamera.Get();
    platform::RectTransform* bubble = _bubbleAnchor.Get();
    if (!root || !camera || !bubble || !locator) return;
    const platform::Vector2 position = UiRectExtension::TransformWorldPosToUIPos(
        *root, locator->position(), *camera, targetInCanvas, UIScaleProxy::scaleRatio());
    bubble->SetLocalPosition({position.x, position.y + verticalOffset, 0});
    bubble->pivot = {positionalParams.pivotX, positionalParams.pivotY};
}

void GameTooltipViewBase::SetUiRectParamsForArrow(const TooltipArrowParams& arrowParams, platform::Vector2 anchorMin,
                                                  platform::Vector2 anchorMax, platform::RectTransform* rect) {
    if (!rect) return;
    rect->pivot = {arrowParams.pivotX, arrowParams.pivotY};
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = {arrowParams.positionX, arrowParams.positionY};
    rect->SetLocalRotation(platform::Quaternion::Euler(0, 0, arrowParams.rotation));
    rect->sizeDelta = {arrowParams.width, arrowParams.height};
    // flipY decides the sign of the local x scale and leaves its size alone. A scale of 1.5
    // becomes -1.5 when flipY is set; a second call with the same flag finds it already negative
    // and changes nothing, so repeated calls do not flip the arrow back.
    platform::Vector3 scale = rect->localScale();
    if ((arrowParams.flipY && scale.x > 0) || (!arrowParams.flipY && scale.x < 0)) {
        scale.x = -scale.x;
        rect->SetLocalScale(scale);
    }
}

// Unlike the arrow, the hint takes its anchors from a preset and has no size or rotation among its
// parameters.
void GameTooltipViewBase::SetUiRectParamsForTapToContinue(const TooltipTapToContinueParams& params,
                                                          platform::RectTransform* rect) {
    if (!rect) return;
    rect->pivot = {params.pivotX, params.pivotY};
    rect->anchoredPosition = {params.positionX, params.positionY};
    UiRectExtension::SetAnchor(*rect, params.anchorPresets);
}

// Without an animator there is nothing to wait for, so the view is removed during the call and the
// task is already complete. Otherwise the bubble drops to layer -1 while it fades, unless
// keepOnTop is set, so that it does not cover newer ones.
platform::Task<> GameTooltipViewBase::Hide(bool keepOnTop, platform::CancellationToken cancellationToken) {
    platform::Animator* animator = _animator.Get();
    if (!animator) {
        HideImmediate();
        return platform::Task<>::Completed();
    }
    animator->SetTrigger(AnimationNames::CHAT_BUBBLE_DISAPPEAR);
    if (!keepOnTop) SetLayer(-1);
    return HideAfterExit(KeepAlive<GameTooltipViewBase>(), std::move(cancellationToken));
}

// Cancelling the token shortens the exit animation but does not keep the view open: the wait
// returns normally and removal follows. The pointer is copied into the wait, not moved, because it
// is needed again afterwards.
platform::Task<> GameTooltipViewBase::HideAfterExit(std::shared_ptr<GameTooltipViewBase> self,
                                                    platform::CancellationToken token) {
    co_await WaitWhilePlaying(self, true, std::move(token));
    self->HideImmediate();
}

// Neither deactivates nor destroys the object; that is left to the dispose callback. Whether the
// object still exists is worked out first, since the callback may change the answer.
void GameTooltipViewBase::HideImmediate() {
    const bool exists = !IsDestroyed() && gameObject() && !gameObject()->IsDestroyed();
    _lastSetUiRectParamsForBubbleAction = nullptr;
    // The system forgets the view once; a second removal has nothing left to do.
    if (auto dispose = std::move(_disposeTooltipMethod)) {
        // A moved-from std::function is in an unspecified state, so it is cleared explicitly. This
        // happens before the call, so that a nested HideImmediate finds no callback, while the
        // local copy keeps the running one alive.
        _disposeTooltipMethod = nullptr;
        dispose(exists);
    }
}

// Both shadows are sorted one step below the bubble: layer 10 gives 10, 9 and 9, and layer -1
// gives -1, -2 and -2. Layers of neighbouring tooltips should be at least two apart if one's
// shadow must not share an order with the other's bubble.
void GameTooltipViewBase::SetLayer(int32_t layer) {
    if (platform::Canvas* canvas = _rootCanvas.Get()) canvas->sortingOrder = layer;
    if (platform::Canvas* canvas = _bubbleShadowCanvas.Get()) canvas->sortingOrder = layer - 1;
    if (platform::Canvas* canvas = _bubbleEdgeShadowCanvas.Get()) canvas->sortingOrder = layer - 1;
}

// A missing animator counts as not playing, so a wait on this condition ends instead of hanging. A
// transition counts as playing, which covers the time before the state is fully entered.
bool GameTooltipViewBase::IsPlayingEnter() const {
    const platform::Animator* animator = _animator.Get();
    const std::array<int32_t, 1> states{kAppearHash};
    return animator && AnimatorExtension::IsStatePlayingOrInTransition(*animator, 0, states);
}

bool GameTooltipViewBase::IsPlayingExit() const {
    const platform::Animator* animator = _animator.Get();
    const std::array<int32_t, 1> states{kDisappearHash};
    return animator && AnimatorExtension::IsStatePlayingOrInTransition(*animator, 0, states);
}

// Lists the same eight fields as the copy constructor. Derived views pull them in through Inherit.
void GameTooltipViewBase::DescribeFields(platform::Fields<GameTooltipViewBase>& fields) {
    fields.Add("_bubbleAnchor", &GameTooltipViewBase::_bubbleAnchor)
        .Add("_arrowEdge", &GameTooltipViewBase::_arrowEdge)
        .Add("_animator", &GameTooltipViewBase::_animator)
        .Add("_localizedLabels", &GameTooltipViewBase::_localizedLabels)
        .Add("_tapToContinue", &GameTooltipViewBase::_tapToContinue)
        .Add("_rootCanvas", &GameTooltipViewBase::_rootCanvas)
        .Add("_bubbleShadowCanvas", &GameTooltipViewBase::_bubbleShadowCanvas)
        .Add("_bubbleEdgeShadowCanvas", &GameTooltipViewBase::_bubbleEdgeShadowCanvas);
}

}  // namespace quorvex
