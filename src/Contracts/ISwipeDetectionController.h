#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/EnumNames.h"

namespace quorvex {

enum class SwipeDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

inline constexpr auto SwipeDirectionNames = platform::MakeEnumNames<SwipeDirection>({
    {SwipeDirection::Up, "Up"},
    {SwipeDirection::Down, "Down"},
    {SwipeDirection::Left, "Left"},
    {SwipeDirection::Right, "Right"},
});

using SwipeHandler = std::function<void(SwipeDirection)>;

// Users add a listener by combining it with the current handler and setting the result.
class ISwipeDetectionController {
public:
    virtual ~ISwipeDetectionController() = default;
    virtual const SwipeHandler& GetOnSwipe() const = 0;
    virtual void SetOnSwipe(SwipeHandler handler) = 0;
};

// Calls `first` and then `second`; either may be empty.
SwipeHandler CombineSwipeHandlers(SwipeHandler first, SwipeHandler second);

}  // namespace quorvex
