#pragma once

namespace quorvex {

// Set while an interaction must not be interrupted by the live-operations popups.
class IInputBlockerProvider {
public:
    virtual ~IInputBlockerProvider() = default;

    virtual bool IsBlockingInput() const = 0;
    virtual void SetIsBlockingInput(bool isBlockingInput) = 0;
};

}  // namespace quorvex
