/*
 * Samples the first touch once a frame and reports a finished swipe to a single handler as a
 * direction. The constructor starts the loop, which runs the touch detection and then waits for
 * the next frame. A touch that begins while the state is Idle stores the start position; when it
 * ends, the distance from there decides whether the handler is called, and the state returns to
 * Idle. Dispose ends the loop by cancelling the token it runs on.
 */
#include "Level/Screens/SwipeDetection/SwipeDetectionController.h"

#include <cmath>
#include <utility>

#include "platform/input/Input.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

// With one side empty the other comes back unwrapped, so two empty handlers give an empty one and
// the caller's emptiness test still works.
SwipeHandler CombineSwipeHandlers(SwipeHandler first, SwipeHandler second) {
    if (!first) return second;
    if (!second) return first;
    return [first = std::move(first), second = std::move(second)](SwipeDirection direction) {
        first(direction);
        second(direction);
    };
}

SwipeDetectionController::SwipeDetectionController() {
    // Cancelling a pending frame wait ends the loop by an exception, which is absorbed here
    // because nobody awaits the task.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(UpdateAsync(_disposeCancellationTokenSource.Token())),
                           ForgetContexts::SwipeDetectionService1);
}

// The loop reads this object; it must stop before the object goes.
SwipeDetectionController::~SwipeDetectionController() { Dispose(); }

void SwipeDetectionController::Dispose() {
    // The destructor calls this again after an explicit Dispose, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    _disposeCancellationTokenSource.Cancel();
    _disposeCancellationTokenSource.Dispose();
}

platform::Task<> SwipeDetectionController::UpdateAsync(platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        DetectSwipesForTouchScreen();
        co_await platform::NextFrame(token);
    }
}

void SwipeDetectionController::DetectSwipesForTouchScreen() {
    const auto& touches = platform::Input::Touches();
    if (touches.empty()) return;
    const auto& touch = touches.front();
    if (_state == State::Idle) {
        if (touch.phase == platform::TouchPhase::Began) {
            _startPosition = touch.position;
            _state = State::Swiping;
        }
    } else if (touch.phase == platform::TouchPhase::Ended) {
        CountPossibleSwipe(touch.position);
    }
}

void SwipeDetectionController::DetectSwipesForMouse() {
    if (platform::Input::PointerDown()) {
        _startPosition = platform::Input::pointerPosition();
        _state = State::Swiping;
    } else if (platform::Input::PointerUp()) {
        CountPossibleSwipe(platform::Input::pointerPosition());
    }
}

void SwipeDetectionController::CountPossibleSwipe(platform::Vector2 endPosition) {
    const float dx = endPosition.x - _startPosition.x;
    const float dy = endPosition.y - _startPosition.y;
    // The limit itself is not a swipe: a move of (30, 40) has length exactly 50 and is dropped.
    if (std::sqrt(dx * dx + dy * dy) > static_cast<float>(MIN_SWIPE_DISTANCE)) {
        SwipeDirection direction;
        // The longer axis wins and a tie counts as vertical: (80, -30) gives Right, (60, 60) gives
        // Up.
        if (std::fabs(dx) > std::fabs(dy))
            direction = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        else
            direction = dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
        if (_onSwipe) _onSwipe(direction);
    }
    _state = State::Idle;
}

}  // namespace quorvex
