#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/ISwipeDetectionController.h"

namespace quorvex {

// Turns a one-finger swipe on the touch screen into one of four directions. One instance lives
// for the game scope's life; its per-frame loop runs until Dispose.
class SwipeDetectionController : public ISwipeDetectionController {
public:
    enum class State : int32_t { Idle = 0, Swiping = 1 };

    static constexpr int32_t MIN_SWIPE_DISTANCE = 50;

    SwipeDetectionController();
    ~SwipeDetectionController() override;
    SwipeDetectionController(const SwipeDetectionController&) = delete;
    SwipeDetectionController& operator=(const SwipeDetectionController&) = delete;

    const SwipeHandler& GetOnSwipe() const override { return _onSwipe; }
    void SetOnSwipe(SwipeHandler handler) override { _onSwipe = std::move(handler); }

    void Dispose();

    State state() const { return _state; }

    // Reads the first touch of the current frame.
    void DetectSwipesForTouchScreen();
    // Mouse variant of the detection; nothing in the game calls it.
    void DetectSwipesForMouse();

private:
    platform::Task<> UpdateAsync(platform::CancellationToken token);
    void CountPossibleSwipe(platform::Vector2 endPosition);

    State _state = State::Idle;
    SwipeHandler _onSwipe;
    platform::Vector2 _startPosition;
    platform::CancellationTokenSource _disposeCancellationTokenSource;
    bool _disposed = false;
};

}  // namespace quorvex
