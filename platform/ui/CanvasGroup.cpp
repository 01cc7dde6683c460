/*
 * Works out whether an object accepts interaction or raycasts, and how opaque it is, from the
 * enabled canvas groups on it and its ancestors. The three queries share one walk and differ only
 * in the visitor they pass; nothing is cached, so each call climbs the tree again.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Walks the groups above the object, nearest first, until one ignores its parents; stops early
// when the visitor returns false.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* at = object; at; at = at->parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // The flag is acted on only after the whole object is done, so groups beside an
            // ignoring one still count and only ancestors are cut off.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assignment is meant: it stores the answer and also returns it, so the first refusing
    // group ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        // Every group counts here, so the walk is never cut short: two groups at 0.5 give 0.25.
        return true;
    });
    return alpha;
}

void CanvasGroup::DescribeFields(Fields<CanvasGroup>& fields) {
    fields
        .Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

static_assert(DescribedRecord<CanvasGroup>, "described fields must be public");
PLATFORM_REGISTER_TYPE(CanvasGroup)

}  // namespace platform
