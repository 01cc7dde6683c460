#pragma once

#include "platform/input/BaseRaycaster.h"

namespace platform {

// Lets the event system hit the graphics of the canvas on its object (not those of nested
// canvases, which need their own). A graphic is hit when it is active and enabled, a raycast
// target, contains the point, and no canvas group above it stops raycasts; later graphics in the
// hierarchy draw on top.
class GraphicRaycaster : public BaseRaycaster {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) = default;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    static void DescribeFields(Fields<GraphicRaycaster>& fields);
};

}  // namespace platform
