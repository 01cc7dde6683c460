#include "platform/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"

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

struct LayoutFrame {
    Subscription hook;
    LayoutFrame() {
        hook = Runtime::Current().AddFrameHook(FrameHook::LateTick, [] {
            // The topmost objects with a layout controller; a rebuild covers everything below.
            std::vector<RectTransform*> roots;
            std::vector<GameObject*> pending = SceneManager::Current().GetRootObjects();
            while (!pending.empty()) {
                GameObject* object = pending.back();
                pending.pop_back();
                if (!object->activeInHierarchy()) continue;
                if (!object->GetComponents<ILayoutController>().empty() && object->rectTransform()) {
                    roots.push_back(object->rectTransform());
                    continue;
                }
                for (int i = object->childCount() - 1; i >= 0; --i) pending.push_back(object->GetChild(i));
            }
            for (RectTransform* root : roots) Layout::RebuildNow(root);
        });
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
