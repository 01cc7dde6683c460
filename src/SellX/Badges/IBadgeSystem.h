#pragma once

namespace quorvex {

// The live-operations badges on the hub's buttons.
class IBadgeSystem {
public:
    virtual ~IBadgeSystem() = default;
    virtual void HideAllImmediate() = 0;
};

}  // namespace quorvex
