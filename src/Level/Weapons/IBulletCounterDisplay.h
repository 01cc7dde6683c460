#pragma once

#include <string>

namespace quorvex {

// The bullet counter of the level's heads-up display, as a ranged weapon drives it.
class IBulletCounterDisplay {
public:
    virtual ~IBulletCounterDisplay() = default;
    virtual void EnableBulletCounterText() = 0;
    virtual void DisableBulletCounterText() = 0;
    virtual void SetBulletCounterText(const std::string& text) = 0;
};

}  // namespace quorvex
