/*
 * Tests a screen point against the graphics below a canvas and appends a hit for each one that
 * contains it. Hits carry sorting order, depth and distance for the caller to rank them by; they
 * are appended in hierarchy order, and earlier entries in the list are kept.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    // Placement is refreshed first, so the test uses the current screen size.
    canvas->rootCanvas()->UpdateRootPlacement();
    Camera* camera = canvas->eventCamera();
    const bool overlay = camera == nullptr;
    int32_t depth = 0;
    for (Graphic* graphic : gameObject()->FindAllInChildren<Graphic>()) {
        // Counted before any test, so skipped graphics leave gaps: with the second of three
        // disabled, the others have depths 1 and 3.
        ++depth;
        if (!graphic->enabled() || !graphic->raycastTarget || graphic->canvas() != canvas) continue;
        RectTransform* rect = graphic->rectTransform();
        Vector3 world;
        if (!rect || !RectTransformUtility::ScreenToWorld(rect, eventData.position, camera, world)) continue;
        // In local space the rectangle is axis-aligned, however the graphic is rotated or scaled.
        const Vector3 local = rect->InverseTransformPoint(world);
        if (!rect->rect().Contains(Vector2(local.x, local.y))) continue;
        // This climbs the whole tree, so it runs only for graphics that contain the point.
        if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.module = this;
        hit.overlay = overlay;
        hit.sortingOrder = canvas->renderOrder();
        hit.depth = depth;
        hit.distance = camera ? Vector3::Distance(camera->transform()->position(), world) : 0.0f;
        hit.screenPosition = eventData.position;
        hit.worldPosition = world;
        results.push_back(hit);
    }
}

void GraphicRaycaster::DescribeFields(Fields<GraphicRaycaster>&) {}

static_assert(DescribedRecord<GraphicRaycaster>, "described fields must be public");
PLATFORM_REGISTER_TYPE(GraphicRaycaster)

}  // namespace platform
