/*
 * Walks scene objects to set hide flags or a layer. The first two walks recurse through the
 * children, while the component one stays on the object it is given.
 */
#include "UI/Layout/SceneObjectExtension.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HideFlags.h"

namespace quorvex {

void SceneObjectExtension::ApplyHideFlags(platform::GameObject* object) {
    platform::SetHideFlags(*object, platform::HideFlags::HideAndDontSave);
    // Depth first: each child passes the flags on to its own children, and the recursion ends at
    // an object with none.
    for (int i = 0; i < object->childCount(); ++i) ApplyHideFlags(object->GetChild(i));
}

void SceneObjectExtension::ApplyLayerRecursive(platform::GameObject* object, int layer) {
    object->SetLayer(layer);
    for (int i = 0; i < object->childCount(); ++i) ApplyLayerRecursive(object->GetChild(i), layer);
}

void SceneObjectExtension::ApplyComponentHideFlags(platform::GameObject* object) {
    for (int i = 0; i < object->componentCount(); ++i) {
        platform::Component* component = object->GetComponentAt(i);
        // Empty component slots are skipped.
        if (component) platform::SetHideFlags(*component, platform::HideFlags::HideInInspector);
    }
}

}  // namespace quorvex
