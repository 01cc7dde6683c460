/*
 * Finds the canvas that governs another by walking up the object tree, and fits a root canvas to
 * the screen or to its camera's view. Mode, scale and camera are read from the root, so a nested
 * canvas's own values for them are not consulted; sorting instead passes down from parent to child
 * until one overrides it. Placement is a snapshot, so it has to run again after the screen, scale
 * or camera changes.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Fields.h"
#include "platform/ui/ContentEnums.h"
#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {
namespace {

// The search starts at the parent object, so a canvas does not find itself.
Canvas* ParentCanvas(const Canvas& canvas) {
    GameObject* parent = canvas.gameObject()->parent();
    return parent ? parent->FindInParent<Canvas>(true) : nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* at = this;
    while (Canvas* parent = ParentCanvas(*at)) at = parent;
    return const_cast<Canvas*>(at);
}

// Climbs to the nearest overriding canvas or the root. Under a root of order 2, a child with order
// 5 reports 2; once it overrides, it and its non-overriding descendants report 5.
int32_t Canvas::renderOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* parent = ParentCanvas(*this);
    return parent ? parent->renderOrder() : sortingOrder;
}

RenderMode Canvas::effectiveRenderMode() const { return rootCanvas()->renderMode; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
    // A disabled scaler counts as none, and a scaler on a nested canvas is never looked at.
    if (!scaler || !scaler->enabled()) return 1.0f;
    return scaler->ComputeScaleFactor(root->renderingDisplaySize());
}

Vector2 Canvas::renderingDisplaySize() const {
    const auto& device = Runtime::Current().device();
    return Vector2(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight));
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
        case RenderMode::WorldSpace: {
            Camera* camera = root->worldCamera.Get();
            // Only world canvases fall back to the main camera.
            return camera ? camera : Camera::Main();
        }
    }
    return nullptr;
}

void Canvas::UpdateRootPlacement() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    const Vector2 screen = renderingDisplaySize();
    const float scale = scaleFactor();
    // With both anchors on one point, sizeDelta is the whole size, whatever the size of a parent
    // rectangle.
    rect->anchorMin = Vector2::zero();
    rect->anchorMax = Vector2::zero();
    rect->pivot = Vector2(0.5f, 0.5f);
    // At 1920 × 1080 and scale 2 the rectangle is 960 × 540, which the scale set below brings back
    // to the full screen.
    rect->sizeDelta = scale > 0.0f ? screen / scale : screen;

    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::identity();
    float worldScale = scale;
    if (camera) {
        const Transform* view = camera->transform();
        position = view->position() + view->forward() * planeDistance;
        rotation = view->rotation();
        const float halfField = camera->fieldOfView * 0.5f * 0.0174532924f;
        // The height of the view at planeDistance. A 60 degree field at distance 100 sees about
        // 115.5 units; over 1080 pixels at scale 1 that makes the world scale about 0.107.
        const float worldHeight = camera->orthographic ? 2.0f * camera->orthographicSize
                                                       : 2.0f * planeDistance * FloatMath::Tan(halfField);
        worldScale = screen.y > 0.0f ? worldHeight / screen.y * scale : 1.0f;
    }
    rect->SetPosition(position);
    rect->SetRotation(rotation);
    Vector3 parentScale = Vector3::one();
    if (Transform* parent = rect->parent()) parentScale = parent->lossyScale();
    // The local scale is divided by the parent's so that the world scale comes out as computed: 1
    // under a parent scaled by 2 needs 0.5. An axis the parent scales to zero is left undivided.
    auto divide = [](float v, float by) { return by != 0.0f ? v / by : v; };
    rect->SetLocalScale(Vector3(divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), divide(worldScale, parentScale.z)));
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : GameObject::FindAllActive<Canvas>()) {
        if (canvas->enabled()) canvas->UpdateRootPlacement();
    }
}

void Canvas::OnEnable() {
    // This comes first because placement returns early on an object without a rectangle.
    if (!gameObject()->rectTransform()) gameObject()->UseRectTransform();
    UpdateRootPlacement();
}

void Canvas::DescribeFields(Fields<Canvas>& fields) {
    fields
        .Add("renderMode", &Canvas::renderMode)
        .Add("worldCamera", &Canvas::worldCamera)
        .Add("planeDistance", &Canvas::planeDistance)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("overrideSorting", &Canvas::overrideSorting)
        .Add("sortingLayerName", &Canvas::sortingLayerName);
}

static_assert(DescribedRecord<Canvas>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Canvas)

}  // namespace platform
