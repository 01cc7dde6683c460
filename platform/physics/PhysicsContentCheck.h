#pragma once

#include <string>

namespace platform {

class GameObject;

// Content rules the physics world relies on but cannot see for itself.
class PhysicsContentCheck {
public:
    // An effect's template is placed under the player, and a collider joins the nearest body
    // above it: one without a Body2D of its own inside the template would join the player's body,
    // and its contacts would reach the player as the player's own. Throws InvalidDataException
    // "{where}: the {collider type} on \"{path from the root}\" has no body inside the effect; under
    // the player it would join the player's body".
    static void CheckEffectTemplate(const GameObject& effect, const std::string& where);
};

}  // namespace platform
