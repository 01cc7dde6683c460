#pragma once

namespace quorvex {

// The stored states of the live-operations campaigns, read once when the system is created.
class ISellXStateSystem {
public:
    virtual ~ISellXStateSystem() = default;
    virtual void Clear() = 0;
};

}  // namespace quorvex
