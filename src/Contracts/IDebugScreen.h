/*
 * Lets callers show a debug screen with one direct call.
 */
#pragma once

namespace quorvex {

class IDebugScreen {
public:
    virtual ~IDebugScreen() = default;

    virtual void ShowImmediate() = 0;
};

}  // namespace quorvex
