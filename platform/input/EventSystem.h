#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/RaycastResult.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneRegistry.h"

namespace platform {

class GameObject;

// Routes pointer input to the interface. Once per frame, at the start of Update after the due
// OnStart calls and before ticks and component updates, the current event system lets its input
// module (the first on its object, or a built-in stand-alone one) dispatch the latched input, so a
// tap's listeners run before that frame's Update waits.
class EventSystem : public Component {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other) : Component(other), pixelDragThreshold(other.pixelDragThreshold) {}

    // The first enabled event system, in creation order, or null.
    static EventSystem* current();

    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* selected);
    void DeselectIfSelectionChanged(GameObject* pressed);

    // Every element under the pointer, topmost first: overlay canvases above the others, then by
    // sorting order, then by drawing order.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;

    // Scripted gestures for tests and the headless runner: a tap is down in one frame and up in
    // the next. Click taps the centre of an interface element (false when it has no place on
    // screen); what receives the tap is whatever lies on top there.
    static void Tap(Vector2 screenPosition);
    static bool Click(GameObject* element);
    static bool Click(std::string_view objectName);
    static void Drag(Vector2 from, Vector2 to, int frames);

    // Where an element sits on screen is the interface toolkit's to say; it fills this slot.
    using ElementLocator = bool (*)(GameObject* element, Vector2& screen);
    static void SetElementLocator(ElementLocator locator);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Dispatch();

    ObjectRef<GameObject> _selected;
    PointerDispatcher _fallback;
    Subscription _hook;
    SceneRegistry<EventSystem>::Membership _listed;

public:
    static void DescribeFields(Fields<EventSystem>& fields);
};

}  // namespace platform
