/*
 * Moves one finger over a scene target, sets its pivot, rotation and flip, and animates it in and
 * out with animator triggers. ShowWithParams requests the sound, stores and applies the target
 * position, shapes the pointer, and then calls Show. Late updates repeat the placement until the
 * target is destroyed, which deactivates the finger. Hide waits for the exit animation before
 * deactivating it, and _hideCts lets a newer Show or Hide take over from a hide still running.
 */
#include "UI/PointerHints/GamePointerHintView.h"

#include <array>
#include <cmath>

#include "Constants/AnimationNames.h"
#include "Constants/MagicNumbers.h"
#include "UI/Layout/UIScaleProxy.h"
#include "Utils/Scene/AnimatorExtension.h"
#include "Utils/Scene/UiRectExtension.h"
#include "platform/math/Quaternion.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

const int32_t kShowHash = platform::Animator::NameHash(AnimationNames::POINTER_HINT_SHOW);
const int32_t kHideHash = platform::Animator::NameHash(AnimationNames::POINTER_HINT_HIDE);
// After the frame's animation step, so a trigger set this frame is already a transition.
constexpr platform::Phase kAnimatorPhase = platform::Phase::LateUpdate;

// A missing animator counts as not playing, so waits built on this end instead of hanging.
bool IsPlaying(const platform::Animator* animator, int32_t state) {
    const std::array<int32_t, 1> states{state};
    return animator && AnimatorExtension::IsStatePlayingOrInTransition(*animator, 0, states);
}

}  // namespace

void GamePointerHintView::OnCreate() {
    if (platform::Canvas* canvas = _canvas.Get()) canvas->sortingOrder = MagicNumbers::POINTER_HINT_LAYER;
}

void GamePointerHintView::OnLateUpdate() {
    // raw() separates a target that was not set from one that was destroyed; only the second
    // deactivates the finger.
    if (!_target.raw()) return;
    if (platform::Transform* target = _target.Get()) {
        SetParentLocation(target, _targetInCanvas);
        return;
    }
    _target = nullptr;
    gameObject()->SetActive(false);
}

void GamePointerHintView::Inject(platform::RectTransform* canvasRectT, platform::Camera* uICamera,
                                 std::shared_ptr<SoundHandler> soundHandler) {
    _canvasRectT = canvasRectT;
    _uiCamera = uICamera;
    _soundHandler = std::move(soundHandler);
}

// The shape is fully set before Show activates the object, so the finger does not appear with the
// previous hint's pivot or rotation.
platform::Task<> GamePointerHintView::ShowWithParams(PivotPresets pointerPivot, AnchorPresets pointerAnchor,
                                                     PivotPresets parentPivot, platform::Vector2 pointerOffset,
                                                     float rotation, bool flipY, platform::Transform* locator,
                                                     bool isTargetPositionInCanvas,
                                                     platform::CancellationToken cancellationToken) {
    // The sound is optional: with no handler injected, the hint is shown silently.
    if (_soundHandler) _soundHandler->Invoke(PlaySoundRequest{AudioNames::TUTORIAL_POINTING_FINGER, 0, 0, cancellationToken});
    SetParentLocation(locator, isTargetPositionInCanvas);
    platform::RectTransform* parent = _pointerParent.Get();
    platform::RectTransform* pointer = _pointer.Get();
    if (parent) UiRectExtension::SetPivot(*parent, parentPivot);
    if (pointer) {
        UiRectExtension::SetPivot(*pointer, pointerPivot);
        pointer->anchoredPosition = pointerOffset;
        UiRectExtension::SetAnchor(*pointer, pointerAnchor);
        pointer->SetLocalRotation(platform::Quaternion::Euler(0, 0, rotation));
        platform::Vector3 scale = pointer->localScale();
        // The sign is changed only when it disagrees with flipY, so repeated hints do not toggle
        // it. From y = 1, flipY gives -1; a second flipped hint keeps -1, and an unflipped one
        // returns it to 1.
        if ((flipY && scale.y > 0) || (!flipY && scale.y < 0)) {
            scale.y = -scale.y;
            pointer->SetLocalScale(scale);
        }
    }
    return Show(std::move(cancellationToken));
}

void GamePointerHintView::SetParentLocation(platform::Transform* locator, bool isTargetPositionInCanvas) {
    // Stored before the checks below, so late updates can place the finger once the canvas and
    // camera are there. A null locator stops the following and leaves the finger where it was.
    _target = locator;
    _targetInCanvas = isTargetPositionInCanvas;
    platform::RectTransform* root = _canvasRectT.Get();
    platform::Camera* camera = _uiCamera.Get();
    platform::RectTransform* parent = _pointerParent.Get();
    if (!root || !camera || !parent || !locator) return;
    const platform::Vector2 converted = UiRectExtension::TransformWorldPosToUIPos(
        *root, locator->position(), *camera, isTargetPositionInCanvas, UIScaleProxy::scaleRatio());
    parent->SetLocalPosition({converted.x, converted.y, 0});
}

platform::Task<> GamePointerHintView::Show(platform::CancellationToken cancellationToken) {
    // A hide still animating ends without deactivating the finger.
    if (_hideCts) _hideCts->Cancel();
    // The object is activated before the trigger is set, because an animator on an inactive object
    // does not run.
    gameObject()->SetActive(true);
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger(AnimationNames::POINTER_HINT_SHOW);
    platform::ObjectRef<GamePointerHintView> self = this;
    auto wait = platform::WaitWhilePlaying(
        _animator,
        [self] {
            const GamePointerHintView* view = self.Get();
            // The reference is resolved on each check, so a view destroyed during the enter
            // animation ends the wait.
            return view && view->IsPlayingEnter();
        },
        kAnimatorPhase, std::move(cancellationToken));
    // Cancelling ends the wait quietly instead of throwing at the caller; the finger stays active.
    return platform::SuppressCancellationThrow(std::move(wait));
}

platform::Task<> GamePointerHintView::Hide(platform::CancellationToken cancellationToken) {
    // An earlier hide still waiting must give up its right to deactivate the finger. A new source
    // follows, since a cancelled one cannot be used again.
    if (_hideCts) _hideCts->Cancel();
    _hideCts = platform::CancellationTokenSource();
    if (!_animator.Get()) {
        // Without an animator there is no exit to wait for, so the finger goes at once.
        gameObject()->SetActive(false);
        return platform::Task<>::Completed();
    }
    _animator.Get()->SetTrigger(AnimationNames::POINTER_HINT_HIDE);
    // The shared pointer keeps the view's memory alive through the wait, and the coroutine gets
    // its own handle to this hide's source because _hideCts may be replaced meanwhile.
    return HideAsync(KeepAlive<GamePointerHintView>(), *_hideCts, std::move(cancellationToken));
}

platform::Task<> GamePointerHintView::HideAsync(std::shared_ptr<GamePointerHintView> self,
                                                platform::CancellationTokenSource hideCts,
                                                platform::CancellationToken token) {
    // Either the caller or a newer Show or Hide can end the wait; the source is checked separately
    // afterwards to tell which it was.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, hideCts.Token()});
    const platform::CancellationToken linkedToken = linked.Token();
    GamePointerHintView* view = self.get();
    // The raw pointer stays valid because self lives in the coroutine frame. IsDestroyed is still
    // needed, as the scene can destroy the component while its memory is held.
    auto wait = platform::WaitWhilePlaying(
        view->_animator, [view] { return !view->IsDestroyed() && view->IsPlayingExit(); }, kAnimatorPhase, linkedToken);
    co_await platform::SuppressCancellationThrow(std::move(wait));
    // Only a newer Show or Hide skips the deactivation. If the caller's token is cancelled, the
    // wait is cut short and the finger is still taken away below.
    if (hideCts.IsCancellationRequested() || view->IsDestroyed()) co_return;
    view->gameObject()->SetActive(false);
}

bool GamePointerHintView::IsPlayingEnter() const { return IsPlaying(_animator.Get(), kShowHash); }
bool GamePointerHintView::IsPlayingExit() const { return IsPlaying(_animator.Get(), kHideHash); }

void GamePointerHintView::DescribeFields(platform::Fields<GamePointerHintView>& fields) {
    fields.Add("_pointerParent", &GamePointerHintView::_pointerParent)
        .Add("_pointer", &GamePointerHintView::_pointer)
        .Add("_animator", &GamePointerHintView::_animator)
        .Add("_canvas", &GamePointerHintView::_canvas);
}

PLATFORM_REGISTER_TYPE(GamePointerHintView)

}  // namespace quorvex
