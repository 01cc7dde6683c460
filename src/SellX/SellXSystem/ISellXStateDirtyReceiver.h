#pragma once

namespace quorvex {

// Told of every change to a live-ops record or one of its state bags.
class ISellXStateDirtyReceiver {
public:
    virtual ~ISellXStateDirtyReceiver() = default;
    virtual void SetDirty() = 0;
};

}  // namespace quorvex
