/*
 * Keeps the blocking state as one plain flag: the last call wins, and overlapping blocks are not
 * counted.
 */
#pragma once

#include "Shared/Templates/IInputBlockerProvider.h"

namespace quorvex {

class InputBlockerProvider final : public IInputBlockerProvider {
public:
    bool IsBlockingInput() const override { return _isBlockingInput; }
    void SetIsBlockingInput(bool isBlockingInput) override { _isBlockingInput = isBlockingInput; }

private:
    bool _isBlockingInput = false;
};

}  // namespace quorvex
