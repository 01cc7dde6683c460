#include "platform/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {
namespace {

bool Live(const Component* component) { return !component || component->isActiveAndEnabled(); }

template <typename F>
float LayoutProperty(const RectTransform* rect, F&& select, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int priority = -1;
    for (ILayoutElement* element : rect->gameObject()->GetComponents<ILayoutElement>()) {
        if (!Live(dynamic_cast<Component*>(element))) continue;
        const float v = select(*element);
        if (v < 0.0f) continue;
        const int p = element->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

void Collect(GameObject* object, std::vector<GameObject*>& preOrder) {
    if (!object->activeInHierarchy()) return;
    preOrder.push_back(object);
    for (int i = 0; i < object->childCount(); ++i) Collect(object->GetChild(i), preOrder);
}

template <typename F>
void ForEachController(GameObject* object, F&& call) {
    auto controllers = object->GetComponents<ILayoutController>();
    std::stable_sort(controllers.begin(), controllers.end(),
                     [](ILayoutController* a, ILayoutController* b) { return a->controlsSelf() && !b->controlsSelf(); });
    for (ILayoutController* controller : controllers) {
        if (Live(dynamic_cast<Component*>(controller))) call(*controller);
    }
}

template <typename Controller>
void AddOwners(std::vector<GameObject*>& owners) {
    for (Controller* controller : SceneRegistry<Controller>::Members()) {
        if (controller->isActiveAndEnabled()) owners.push_back(controller->gameObject());
    }
}

struct LayoutFrame {
    Subscription hook;
    std::vector<GameObject*> owners;
    std::vector<RectTransform*> roots;
    LayoutFrame() {
        hook = Runtime::Current().AddFrameHook(FrameHook::LateTick, [this] { RebuildAll(); });
    }
    // The topmost objects with an enabled layout controller, from the controllers' lists rather
    // than a walk of the scene; a rebuild covers everything below.
    void RebuildAll() {
        owners.clear();
        AddOwners<LayoutGroup>(owners);
        AddOwners<ContentSizeFitter>(owners);
        if (owners.empty()) return;
        std::sort(owners.begin(), owners.end(), [](GameObject* a, GameObject* b) { return a->sceneOrder() < b->sceneOrder(); });
        owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
        roots.clear();
        for (GameObject* owner : owners) {
            if (!owner->rectTransform() || HasOwnerAbove(owner)) continue;
            roots.push_back(owner->rectTransform());
        }
        for (RectTransform* root : roots) Layout::RebuildNow(root);
    }
    bool HasOwnerAbove(const GameObject* object) const {
        for (const GameObject* at = object->parent(); at; at = at->parent()) {
            const auto found = std::lower_bound(owners.begin(), owners.end(), at,
                                                [](const GameObject* a, const GameObject* b) { return a->sceneOrder() < b->sceneOrder(); });
            if (found != owners.end() && *found == at) return true;
        }
        return false;
    }
};

}  // namespace

float Layout::MinSize(const RectTransform* rect, Axis axis) {
    return LayoutProperty(rect, [axis](ILayoutElement& e) { return axis == Axis::Horizontal ? e.minWidth() : e.minHeight(); }, 0.0f);
}

float Layout::PreferredSize(const RectTransform* rect, Axis axis) {
    const float preferred = LayoutProperty(
        rect, [axis](ILayoutElement& e) { return axis == Axis::Horizontal ? e.preferredWidth() : e.preferredHeight(); }, 0.0f);
    return std::max(MinSize(rect, axis), preferred);
}

float Layout::FlexibleSize(const RectTransform* rect, Axis axis) {
    return LayoutProperty(
        rect, [axis](ILayoutElement& e) { return axis == Axis::Horizontal ? e.flexibleWidth() : e.flexibleHeight(); }, 0.0f);
}

bool Layout::IsIgnored(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return true;
    for (LayoutElement* element : rect->gameObject()->GetComponents<LayoutElement>()) {
        if (element->enabled() && element->ignoreLayout) return true;
    }
    return false;
}

void Layout::RebuildNow(RectTransform* root) {
    if (!root) return;
    std::vector<GameObject*> preOrder;
    Collect(root->gameObject(), preOrder);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it) {
            for (ILayoutElement* element : (*it)->GetComponents<ILayoutElement>()) {
                if (!Live(dynamic_cast<Component*>(element))) continue;
                axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
            }
        }
        for (GameObject* object : preOrder) {
            ForEachController(object, [axis](ILayoutController& c) { axis == 0 ? c.SetLayoutHorizontal() : c.SetLayoutVertical(); });
        }
    }
}

void Layout::EnsureFrameRebuild() { Runtime::Current().Module<LayoutFrame>(); }

}  // namespace platform
