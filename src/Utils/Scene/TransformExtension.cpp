/*
 * Reorders a child among its siblings by a position counted over active ones.
 */
#include "Utils/Scene/TransformExtension.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace quorvex {

void TransformExtension::SetSiblingIndexIgnoringDisabled(platform::Transform* target, int index) {
    if (!target || target->IsDestroyed()) return;
    platform::Transform* parent = target->parent();
    if (!parent) return;
    int active = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        platform::Transform* child = parent->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        // With children A (inactive), B and C, index 1 selects C and passes on its real index, 2.
        // A negative index never matches and ends up last.
        if (active == index) {
            target->SetSiblingIndex(child->GetSiblingIndex());
            return;
        }
        ++active;
    }
    target->SetAsLastSibling();
}

}  // namespace quorvex
