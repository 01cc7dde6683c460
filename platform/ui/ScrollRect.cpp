/*
 * Scrolls by moving the content's anchoredPosition; the normalised position is not stored but
 * derived from the rectangles on each request. Bounds measures view and content in the view's
 * space, and the normalised getters and setters and CalculateOffset work from its result. In a
 * drag, OnBeginDrag records where pointer and content start, OnDrag places the content relative to
 * them, and OnEndDrag closes the gesture.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ContentEnums.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

Camera* EventCamera(const Component& component) {
    Canvas* canvas = component.gameObject()->FindInParent<Canvas>(true);
    return canvas ? canvas->eventCamera() : nullptr;
}

}  // namespace

// The drag state is left out, so a copy made in mid-drag starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), content(other.content), viewport(other.viewport), horizontal(other.horizontal),
      vertical(other.vertical), movementType(other.movementType), onValueChanged(other.onValueChanged) {}

RectTransform* ScrollRect::viewRect() const {
    RectTransform* view = viewport.Get();
    return view ? view : gameObject()->rectTransform();
}

void ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    view = v ? v->rect() : Rect();
    contentBounds = Rect();
    if (!v || !c) return;
    const Rect r = c->rect();
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    // All four corners are transformed, because under rotation any of them can be the extreme one.
    for (Vector2 corner : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
        const Vector3 p = v->InverseTransformPoint(c->TransformPoint(Vector3(corner)));
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    // Content smaller than the view fills it, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? hi.x - lo.x : hi.y - lo.y;
        const float viewSize = axis == 0 ? view.width : view.height;
        if (size >= viewSize) continue;
        // With a view 100 wide, content from 20 to 80 and pivot 0.5, grow is 40 and the bounds
        // become 0 to 100; with pivot 0 all 40 go to the right, giving 20 to 120.
        const float grow = viewSize - size;
        const float pivot = axis == 0 ? c->pivot.x : c->pivot.y;
        if (axis == 0) {
            lo.x -= grow * pivot;
            hi.x += grow * (1.0f - pivot);
        } else {
            lo.y -= grow * pivot;
            hi.y += grow * (1.0f - pivot);
        }
    }
    contentBounds = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Rect view, bounds;
    Bounds(view, bounds);
    const float contentSize = axis == 0 ? bounds.width : bounds.height;
    const float viewSize = axis == 0 ? view.width : view.height;
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    const float contentMin = axis == 0 ? bounds.xMin() : bounds.yMin();
    // Nothing is hidden here and the division below could be by zero, so the answer is one end or
    // the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // For a view from 0 to 100 and content from -50 to 250 this is 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view, bounds;
    Bounds(view, bounds);
    const float hidden = (axis == 0 ? bounds.width - view.width : bounds.height - view.height);
    const float contentMin = axis == 0 ? bounds.xMin() : bounds.yMin();
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    // The inverse of NormalizedPosition: with 200 units hidden and the view starting at 0, a value
    // of 0.25 puts the content's edge at -50. Values outside 0 to 1 are not limited here.
    const float target = viewMin - value * hidden;
    Vector2 anchored = c->anchoredPosition;
    const float moved = Axis(anchored, axis) + target - contentMin;
    // Moves of 0.01 or less are dropped, so setting the current value again raises no event.
    if (std::fabs(Axis(anchored, axis) - moved) <= 0.01f) return;
    (axis == 0 ? anchored.x : anchored.y) = moved;
    c->anchoredPosition = anchored;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // The axes are set one after the other, so a change in both raises onValueChanged twice, first
    // before the vertical move.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Returns the correction to add after a move by delta so that no gap shows at the view's edges.
// With a view from 0 to 100, content from 0 to 300 and delta.x of 20, the left edge would stand at
// 20, so minOffset and offset.x are -20. Bounds widens small content to the view, so an axis has a
// gap on one side at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, bounds;
    Bounds(view, bounds);
    if (horizontal) {
        const float minOffset = view.xMin() - (bounds.xMin() + delta.x);
        const float maxOffset = view.xMax() - (bounds.xMax() + delta.x);
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.yMin() - (bounds.yMin() + delta.y);
        const float maxOffset = view.yMax() - (bounds.yMax() + delta.y);
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || content.IsNull()) return;
    // From the press: the content follows the finger, threshold distance included.
    Vector2 local;
    if (!RectTransformUtility::ScreenToLocal(viewRect(), eventData.pressPosition, EventCamera(*this), local)) return;
    // Reached only when the press position converts; until then OnDrag ignores the gesture.
    _dragging = true;
    _pointerStart = local;
    _contentStart = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !isActiveAndEnabled() || content.IsNull()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenToLocal(viewRect(), eventData.position, EventCamera(*this), local)) return;
    // Measured from the start of the drag, not from the last event, so earlier clamping does not
    // add up.
    Vector2 position = _contentStart + (local - _pointerStart);
    // CalculateOffset wants the move from the current position, because Bounds measures the
    // content where it stands now.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _dragging = false;
    // Elastic overshoot is undone in one step; the zero delta asks for the correction at the
    // present position.
    if (movementType == MovementType::Elastic && !content.IsNull()) {
        SetContentAnchoredPosition(content->anchoredPosition + CalculateOffset(Vector2::zero()));
    }
}

void ScrollRect::DescribeFields(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::content)
        .Add("viewport", &ScrollRect::viewport)
        .Add("horizontal", &ScrollRect::horizontal)
        .Add("vertical", &ScrollRect::vertical)
        .Add("movementType", &ScrollRect::movementType)
        .Add("onValueChanged", &ScrollRect::onValueChanged);
}

static_assert(DescribedRecord<ScrollRect>, "described fields must be public");
PLATFORM_REGISTER_TYPE(ScrollRect)

}  // namespace platform
