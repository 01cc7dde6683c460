/*
 * Rejects an effect template in which a collider has no Body2D between itself and the template's
 * root. CheckEffectTemplate goes through the colliders, HasBodyWithin climbs from each one, and
 * PathOf names the first offender for the exception.
 */
#include "platform/physics/PhysicsContentCheck.h"

#include "platform/Exceptions.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

std::string PathOf(const GameObject& object, const GameObject& root) {
    std::string path = object.name;
    // For Spark under Ring under the root Slash, the path grows from "Spark" to "Ring/Spark" to
    // "Slash/Ring/Spark" and stops at the root.
    for (const GameObject* at = &object; at != &root && at->parent(); at = at->parent()) path = at->parent()->name + "/" + path;
    return path;
}

bool HasBodyWithin(const GameObject& object, const GameObject& root) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (at->GetComponent<Body2D>()) return true;
        // The root is tested before the climb stops, so a body on the root counts and one above it
        // does not.
        if (at == &root) break;
    }
    return false;
}

}  // namespace

void PhysicsContentCheck::CheckEffectTemplate(const GameObject& effect, const std::string& where) {
    for (const Collider2D* collider : effect.FindAllInChildren<Collider2D>(true)) {
        const GameObject& object = *collider->gameObject();
        if (HasBodyWithin(object, effect)) continue;
        throw InvalidDataException(where + ": the " + collider->TypeName() + " on \"" + PathOf(object, effect) +
                                   "\" has no body inside the effect; under the player it would join the player's body");
    }
}

}  // namespace platform
