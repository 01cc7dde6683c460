#include "platform/input/EventSystem.h"

#include "platform/scene/Fields.h"
#include <algorithm>

#include "platform/input/BaseInputModule.h"
#include "platform/input/BaseRaycaster.h"
#include "platform/input/ExecuteEvents.h"
#include "platform/input/ISelectHandler.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace platform {

EventSystem* EventSystem::current() {
    for (EventSystem* system : SceneRegistry<EventSystem>::Members()) {
        if (system->isActiveAndEnabled()) return system;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    SceneRegistry<EventSystem>::Join(this, _listed);
    _hook = Runtime::Current().AddFrameHook(FrameHook::InputDispatch, [this] {
        if (current() == this) Dispatch();
    });
}

void EventSystem::OnDisable() {
    _hook.Dispose();
    _listed.Leave();
}

void EventSystem::Dispatch() {
    for (BaseInputModule* module : gameObject()->GetComponents<BaseInputModule>()) {
        if (module->isActiveAndEnabled()) {
            module->Process(*this);
            return;
        }
    }
    _fallback.Process(*this);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* previous = _selected.Get();
    if (previous == selected) return;
    _selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (handler != _selected.Get()) SetSelectedGameObject(nullptr);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    const auto& raycasters = SceneRegistry<BaseRaycaster>::Members();
    // By index: a raycaster may change what is listed.
    for (size_t i = 0; i < raycasters.size(); ++i) {
        if (raycasters[i]->isActiveAndEnabled()) raycasters[i]->Raycast(eventData, results);
    }
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
    return results;
}

void EventSystem::Tap(Vector2 screenPosition) { Input::Script().Tap(screenPosition); }

namespace {
EventSystem::ElementLocator elementLocator = nullptr;
}

void EventSystem::SetElementLocator(ElementLocator locator) { elementLocator = locator; }

bool EventSystem::Click(GameObject* element) {
    if (!element || element->IsDestroyed() || !elementLocator) return false;
    Vector2 screen;
    if (!elementLocator(element, screen)) return false;
    Tap(screen);
    return true;
}

bool EventSystem::Click(std::string_view objectName) { return Click(GameObject::FindByName(objectName)); }

void EventSystem::Drag(Vector2 from, Vector2 to, int frames) { Input::Script().Drag(from, to, frames); }

void EventSystem::DescribeFields(Fields<EventSystem>& fields) { fields.Add("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

static_assert(DescribedRecord<EventSystem>, "described fields must be public");
PLATFORM_REGISTER_TYPE(EventSystem)

}  // namespace platform
