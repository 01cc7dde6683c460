/*
 * Runs the layout passes and answers the size queries that groups make during them. On each late
 * tick LayoutFrame gathers the objects with a live group or fitter, keeps the topmost and hands
 * each to RebuildNow. That flattens the subtree and, for one axis after the other, measures from
 * the leaves up and then sets rectangles from the root down. While setting and measuring, groups
 * call back into MinSize, PreferredSize and FlexibleSize, which compare the layout elements on one
 * object. OwnRoles lists those components, using the casts that LayoutRoles keeps on them.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <array>
#include <type_traits>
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

// The layout interfaces of a component, cast once and kept on it: a component's class never
// changes, and a frame's layout asks every element of its rectangles several times.
struct detail::LayoutRoles {
    static void Learn(Component& component) {
        // A separate flag is needed because null is a valid answer: a component with neither role
        // would otherwise be cast again on each query.
        if (component._layoutRolesKnown) return;
        component._layoutElement = dynamic_cast<ILayoutElement*>(&component);
        component._layoutController = dynamic_cast<ILayoutController*>(&component);
        component._layoutRolesKnown = true;
    }
    static ILayoutElement* Element(Component& component) {
        Learn(component);
        return component._layoutElement;
    }
    static ILayoutController* Controller(Component& component) {
        Learn(component);
        return component._layoutController;
    }
};

namespace {

// Every role other than ILayoutElement takes the controller branch, so a third role needs a branch
// of its own.
template <typename Role>
Role* RoleOf(Component& component) {
    if constexpr (std::is_same_v<Role, ILayoutElement>)
        return detail::LayoutRoles::Element(component);
    else
        return detail::LayoutRoles::Controller(component);
}

// The object's components that play the role, in component order, as they stand before any is
// called (as GetComponents would list them), each beside its role. Held on the stack for the few
// an object has. Whether one is live is asked as it comes to be called.
template <typename Role>
class OwnRoles {
public:
    struct Entry {
        Component* component;
        Role* role;
        bool Live() const { return component->isActiveAndEnabled(); }
    };
    explicit OwnRoles(const GameObject& object) {
        const int count = object.componentCount();
        for (int i = 0; i < count; ++i) {
            Component* component = object.GetComponentAt(i);
            // Destroyed components are dropped while listing, but disabled ones stay in, since
            // Live is checked by the callers that need it.
            if (component->IsDestroyed()) continue;
            if (Role* role = RoleOf<Role>(*component)) Add({component, role});
        }
    }
    Entry* begin() { return _many.empty() ? _few.data() : _many.data(); }
    Entry* end() { return begin() + _count; }

private:
    // The first eight entries stay in the array. The ninth copies them all into the vector and
    // joins them there, and from then on begin and end use the vector alone; _count covers both
    // cases.
    void Add(Entry entry) {
        if (_count < _few.size() && _many.empty()) {
            _few[_count++] = entry;
            return;
        }
        if (_many.empty()) _many.assign(_few.begin(), _few.begin() + static_cast<std::ptrdiff_t>(_count));
        _many.push_back(entry);
        ++_count;
    }
    std::array<Entry, 8> _few{};
    std::vector<Entry> _many;
    size_t _count = 0;
};

// Picks one value from the object's live layout elements, or the fallback if none has an opinion
// or the rectangle is null. With 120 at priority 0 and 40 at priority 1 the result is 40; with 120
// and 40 both at priority 0 it is 120.
template <typename F>
float LayoutProperty(const RectTransform* rect, F&& select, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int priority = -1;
    for (const auto& entry : OwnRoles<ILayoutElement>(*rect->gameObject())) {
        if (!entry.Live()) continue;
        const float v = select(*entry.role);
        // Skipped before its priority is looked at, so an element that has no opinion on this size
        // does not hide a lower one that has.
        if (v < 0.0f) continue;
        const int p = entry.role->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

// Lists parents before their children, in sibling order. An inactive object ends the descent, so
// its whole subtree is left out.
void Collect(GameObject* object, std::vector<GameObject*>& preOrder) {
    if (!object->activeInHierarchy()) return;
    preOrder.push_back(object);
    for (int i = 0; i < object->childCount(); ++i) Collect(object->GetChild(i), preOrder);
}

template <typename F>
void ForEachController(GameObject* object, F&& call) {
    OwnRoles<ILayoutController> controllers(*object);
    using Entry = OwnRoles<ILayoutController>::Entry;
    // Controllers that size their own rectangle go first, so a group on the same object divides
    // the size they have just set. The stable sort keeps component order within both kinds.
    std::stable_sort(controllers.begin(), controllers.end(),
                     [](const Entry& a, const Entry& b) { return a.role->controlsSelf() && !b.role->controlsSelf(); });
    for (const Entry& controller : controllers) {
        if (controller.Live()) call(*controller.role);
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
        // The callback captures this, so the object has to stay at one address while the hook is
        // subscribed.
        hook = Runtime::Current().AddFrameHook(FrameHook::LateTick, [this] { RebuildAll(); });
    }
    // The topmost objects with an enabled layout controller, from the controllers' lists rather
    // than a walk of the scene; a rebuild covers everything below.
    void RebuildAll() {
        owners.clear();
        AddOwners<LayoutGroup>(owners);
        AddOwners<ContentSizeFitter>(owners);
        if (owners.empty()) return;
        // An object with both a group and a fitter was added twice; sorting brings the copies
        // together for unique to drop. The binary search in HasOwnerAbove relies on the same
        // order.
        std::sort(owners.begin(), owners.end(), [](GameObject* a, GameObject* b) { return a->sceneOrder() < b->sceneOrder(); });
        owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
        roots.clear();
        for (GameObject* owner : owners) {
            if (!owner->rectTransform() || HasOwnerAbove(owner)) continue;
            roots.push_back(owner->rectTransform());
        }
        for (RectTransform* root : roots) Layout::RebuildNow(root);
    }
    // Climbs the parents until one is found among the owners. Such an object is already covered by
    // the rebuild of an owner higher up, and making it a root too would lay it out twice.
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
    // A LayoutElement is a layout element: only those need the cast.
    for (const auto& entry : OwnRoles<ILayoutElement>(*rect->gameObject())) {
        const auto* element = dynamic_cast<const LayoutElement*>(entry.component);
        if (element && element->enabled() && element->ignoreLayout) return true;
    }
    return false;
}

void Layout::RebuildNow(RectTransform* root) {
    if (!root) return;
    // Flattened once and used for both axes, so an object activated by a component during the
    // passes is not picked up until the next rebuild.
    std::vector<GameObject*> preOrder;
    Collect(root->gameObject(), preOrder);
    // Widths are measured and set before heights are measured, so a height may depend on the final
    // width, as with wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        // Reversed pre-order reaches children before their parent, so a group adds up sizes its
        // children have already refreshed.
        for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it) {
            for (const auto& entry : OwnRoles<ILayoutElement>(**it)) {
                if (!entry.Live()) continue;
                axis == 0 ? entry.role->CalculateLayoutInputHorizontal() : entry.role->CalculateLayoutInputVertical();
            }
        }
        // Forward order gives a child its rectangle from the parent before the child's own
        // controllers divide it.
        for (GameObject* object : preOrder) {
            ForEachController(object, [axis](ILayoutController& c) { axis == 0 ? c.SetLayoutHorizontal() : c.SetLayoutVertical(); });
        }
    }
}

// LayoutFrame adds the frame hook in its constructor, so obtaining the module is all that is
// needed here.
void Layout::EnsureFrameRebuild() { Runtime::Current().Module<LayoutFrame>(); }

}  // namespace platform
