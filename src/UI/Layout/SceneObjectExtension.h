#pragma once

namespace platform {
class GameObject;
}

namespace quorvex {

// Flags set on a scene object and everything below it.
class SceneObjectExtension {
public:
    // Hidden and never saved, the object and its descendants.
    static void ApplyHideFlags(platform::GameObject* object);
    static void ApplyLayerRecursive(platform::GameObject* object, int layer);
    // Every component but the transform leaves the inspector.
    static void ApplyComponentHideFlags(platform::GameObject* object);
};

}  // namespace quorvex
