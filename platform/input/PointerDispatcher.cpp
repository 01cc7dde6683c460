/*
 * Turns the latched primary pointer into interface events for one event system. Process runs once
 * per dispatch: it updates the position, raycasts for the topmost element, and passes it to Press,
 * Move and DragStep, or to Release. The shared pointer data carries the pressed, dragged and
 * hovered objects from one frame to the next, and handlers receive that same object.
 */
#include "platform/input/PointerDispatcher.h"

#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/ExecuteEvents.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IInitializePotentialDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerEnterHandler.h"
#include "platform/input/IPointerExitHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// The object first, then its ancestors up to the root; empty for null, and cut short at a
// destroyed object.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* at = object; at && !at->IsDestroyed(); at = at->parent()) chain.push_back(at);
    return chain;
}

bool Contains(const std::vector<GameObject*>& chain, GameObject* object) {
    for (GameObject* at : chain) {
        if (at == object) return true;
    }
    return false;
}

}  // namespace

void PointerDispatcher::Process(EventSystem& eventSystem) {
    const bool pressed = Input::PointerDown();
    const bool released = Input::PointerUp();
    const bool held = Input::PointerHeld();
    // An idle pointer costs no raycast, so a mouse moving with no button down sends no enter or
    // exit.
    if (!pressed && !released && !held && !_tracking) return;

    const Vector2 position = Input::pointerPosition();
    // At a press the stored position is still that of the previous gesture, so the difference
    // would be a false jump.
    _pointer.delta = pressed ? Vector2::zero() : position - _pointer.position;
    _pointer.position = position;
    _pointer.Reset();
    auto hits = eventSystem.RaycastAll(_pointer);
    _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = _pointer.pointerCurrentRaycast.gameObject.Get();

    if (pressed) Press(eventSystem, current);
    // A release frame skips Move and DragStep, so movement that arrives together with the release
    // sends no OnDrag.
    if (!released) {
        Move(current);
        DragStep(eventSystem);
        _tracking = held || pressed;
        return;
    }
    Release(current);
    _tracking = false;
}

void PointerDispatcher::Press(EventSystem& eventSystem, GameObject* current) {
    _tracking = true;
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    _pointer.useDragThreshold = true;
    _pointer.pressPosition = _pointer.position;
    _pointer.pointerPressRaycast = _pointer.pointerCurrentRaycast;
    // Comes before OnPointerDown, so a selection made by that handler is not undone here.
    eventSystem.DeselectIfSelectionChanged(current);
    Move(current);

    GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // An object that handles only clicks still becomes the pressed one; without this Release would
    // have nothing to match and would send no click.
    if (!pressedObject) pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    _pointer.pointerPress = pressedObject;
    _pointer.rawPointerPress = current;
    _pointer.clickCount = 1;

    // Looked up apart from the press, so the two may differ, as with a button inside a draggable
    // list.
    GameObject* dragObject = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    _pointer.pointerDrag = dragObject;
    if (dragObject) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            dragObject, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_pointer); });
    }
}

// Only the parts of the two chains that differ hear anything. Going from one child of a panel to
// another exits the first and enters the second, and the panel hears neither.
void PointerDispatcher::Move(GameObject* current) {
    GameObject* previous = _pointer.pointerEnter.Get();
    if (previous == current) return;
    const auto oldChain = Chain(previous);
    const auto newChain = Chain(current);
    for (GameObject* at : oldChain) {
        // From the first shared ancestor upward the chains are the same, so the walk can stop.
        if (Contains(newChain, at)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(at, [this](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    for (GameObject* at : newChain) {
        if (Contains(oldChain, at)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(at, [this](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
    }
    _pointer.pointerEnter = current;
}

void PointerDispatcher::DragStep(EventSystem& eventSystem) {
    GameObject* dragObject = _pointer.pointerDrag.Get();
    // Only a moving pointer drags.
    if (!dragObject || _pointer.delta.sqrMagnitude() == 0.0f) return;
    if (!_pointer.dragging) {
        const float threshold = static_cast<float>(eventSystem.pixelDragThreshold);
        // Measured from the press position, not per frame, and compared as squares: with a
        // threshold of 10, an offset of (6,8) gives 100 and begins the drag, while (6,7) gives 85
        // and does not.
        const bool far = (_pointer.pressPosition - _pointer.position).sqrMagnitude() >= threshold * threshold;
        // With useDragThreshold off, the first movement begins the drag, however small.
        if (_pointer.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragObject, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
    }
    GameObject* pressedObject = _pointer.pointerPress.Get();
    // A drag on another object takes the press away: the pressed one gets its OnPointerUp now and
    // no click later. Clearing pointerPress keeps this from repeating. When both are the same
    // object the press stays, and a release over it can still click.
    if (pressedObject && pressedObject != dragObject) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressedObject, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
        _pointer.eligibleForClick = false;
        _pointer.pointerPress = nullptr;
        _pointer.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(dragObject, [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

// Handlers hear the end in a fixed order: up, click, end of drag, then exit.
void PointerDispatcher::Release(GameObject* current) {
    GameObject* pressedObject = _pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressedObject, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    GameObject* clickObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // The nearest click handler under the release must be the pressed object itself. A child that
    // handles only OnPointerDown therefore keeps a clickable parent from getting the click.
    if (pressedObject && pressedObject == clickObject && _pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressedObject, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    }
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = nullptr;
    _pointer.rawPointerPress = nullptr;
    // A press that never passed the threshold gets no OnEndDrag. The dragging flag is cleared only
    // afterwards, so the handler still sees it set.
    if (GameObject* dragObject = _pointer.pointerDrag.Get(); dragObject && _pointer.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(dragObject, [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    }
    _pointer.dragging = false;
    _pointer.pointerDrag = nullptr;
    // A lifted finger leaves whatever it was over.
    Move(nullptr);
}

}  // namespace platform
