#pragma once

namespace quorvex {

// The busy indicator over the interface. Shows are not counted: one Hide removes it.
class IBusySpinnerSystem {
public:
    virtual ~IBusySpinnerSystem() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace quorvex
