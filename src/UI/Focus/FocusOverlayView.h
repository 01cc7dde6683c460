#pragma once

#include <utility>
#include <vector>

#include "UI/WindowAnimator.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

namespace quorvex {

// The dimming layer of a tutorial step and the canvases lifted in front of it.
class FocusOverlayView : public platform::Component {
public:
    using FocusObjects = std::vector<std::pair<platform::ObjectRef<platform::Canvas>, bool>>;

    static constexpr int32_t OverlaySortingOrder = 32000;

    FocusOverlayView() = default;
    // A copy records none of the original's added canvases.
    FocusOverlayView(const FocusOverlayView& other)
        : platform::Component(other), _mainCanvas(other._mainCanvas), _windowAnimator(other._windowAnimator) {}

    platform::ObjectRef<platform::Canvas> _mainCanvas;
    platform::ObjectRef<WindowAnimator> _windowAnimator;
    // Canvases added to their objects only for a focus; removed again on Hide.
    std::vector<platform::ObjectRef<platform::Canvas>> _dynamicallyAddedCanvases;

    // Null stands for a missing list: logged, and nothing is lifted.
    void PrepareCanvas(const FocusObjects* objectsToFocus);
    platform::Task<> Show(platform::CancellationToken cancellationToken);
    void Hide();
    void BringFocusObjectsToFront(const FocusObjects* focusObjects);
    void BringFocusObjectsToBack();

    static void DescribeFields(platform::Fields<FocusOverlayView>& fields);
};

}  // namespace quorvex
