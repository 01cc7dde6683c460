/*
 * Exercises PhysicsContentCheck::CheckEffectTemplate on small prefabs written as JSON. Read wraps
 * a root object into a prefab document and loads it, and Verdict turns the outcome into a string:
 * "accepted" when the check returns, or the message of the InvalidDataException. One string
 * comparison can thus pin both the outcome and the exact wording.
 */
#include "platform/physics/PhysicsContentCheck.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/assets/FixtureReader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace quorvex::tests::PhysicsContentCheckTest {

namespace {

// The root is spliced in as raw text, so it must be one complete JSON object.
std::shared_ptr<GameObject> Read(const char* root) {
    FixtureContext context("Prefabs/Powerups/Effect");
    return FixtureReader::ReadPrefab(
        nlohmann::ordered_json::parse(std::string(R"({"kind": "prefab", "name": "Effect", "root": )") + root + "}"), context);
}

std::string Verdict(const char* root) {
    try {
        PhysicsContentCheck::CheckEffectTemplate(*Read(root), "Prefabs/Powerups/Effect");
        return "accepted";
    } catch (const InvalidDataException& e) {
        return e.Message();
    }
}

}  // namespace

TEST(PhysicsContentCheck, AnEffectColliderWithoutItsOwnBodyWouldJoinThePlayersBody) {
    Runtime runtime;
    EXPECT_EQ(Verdict(R"({"name": "Field", "components": [{"type": "Body2D", "bodyType": "Kinematic"}],
        "children": [{"name": "Ray", "children": [{"name": "Beam", "components": [{"type": "BoxCollider2D", "isTrigger": true}]}]}]})"),
              "accepted")
        << "a body at the effect's root carries every collider below it";
    // Blade1 passes because its collider shares an object with a body. Edge has none on itself, on
    // Blade2 or on the root, and the body of its sibling branch does not count. The path starts
    // with the document's name "Effect", not with the root's own "Blades".
    EXPECT_EQ(Verdict(R"({"name": "Blades", "children": [
        {"name": "Blade1", "components": [{"type": "Body2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D"}]},
        {"name": "Blade2", "active": false, "children": [{"name": "Edge", "components": [{"type": "PolygonCollider2D",
            "points": [[0, 0], [1, 0], [0, 1]]}]}]}]})"),
              "Prefabs/Powerups/Effect: the PolygonCollider2D on \"Effect/Blade2/Edge\" has no body inside the effect; "
              "under the player it would join the player's body")
        << "inactive parts count: they are switched on later";
}

}  // namespace quorvex::tests::PhysicsContentCheckTest
