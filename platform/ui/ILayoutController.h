#pragma once

namespace platform {

// Sets rectangles from layout input: a group its children, a fitter its own rectangle.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size their own rectangle and run before the groups of the same object.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace platform
