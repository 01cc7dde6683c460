#pragma once

#include "platform/scene/Component.h"

namespace platform {

class GameObject;

// Fades and gates a subtree: its alpha multiplies those of the groups above it, and a group that
// is not interactable or does not block raycasts makes its whole subtree so, up to a group that
// ignores its parents.
class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static float EffectiveAlpha(const GameObject* object);

    static void DescribeFields(Fields<CanvasGroup>& fields);
};

}  // namespace platform
