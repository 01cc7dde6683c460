/*
 * Checks the map from resource key to world position that the helper builds out of a controller's
 * target transforms. A fake controller supplies the targets, set apart from each other so that a
 * swapped pair gives a wrong position. The tests fix the order of the entries, the moment at which
 * positions are read, and the exception for a target that is null or destroyed.
 */
#include "Utils/ResourceLocatorHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include "support/FakeResourceLocators.h"

using namespace quorvex;
namespace quorvex::tests::ResourceLocatorHelperTest {

using platform::Transform;
using platform::Vector3;

namespace {

// Every locator its own object, placed apart so that a mix-up shows.
fakes::ResourceLocators Apart() {
    fakes::ResourceLocators locators;
    locators.inUiSpace = false;
    // The targets are spaced along x, so the x of a result tells which target it was read from.
    locators.PlaceEach({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    return locators;
}

struct ResourceLocatorHelperTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the runtime exists before the
    // scene objects of the controller are made and outlasts them.
    platform::Runtime runtime;
    platform::LogCapture capture;
    fakes::ResourceLocators controller = Apart();
};

}  // namespace

TEST_F(ResourceLocatorHelperTest, FiveTargetsInOrderUnderTheAbsentKeyWithoutRemnant) {
    controller.GetCoinsLocator()->SetPosition({3.0f, 4.0f, 5.0f});  // read at the time of the call
    auto map = ResourceLocatorHelper::GetBaseResourceLocators(controller);

    // The keys are gathered by iterating, since callers can see the order and lookups alone would
    // not check it.
    std::vector<ResourceKey> keys;
    for (const auto& [key, position] : map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<ResourceKey>{{ResourceType::Coins, ""},
                                              {ResourceType::Energy, ""},
                                              {ResourceType::Gems, ""},
                                              {ResourceType::Gear, ""},
                                              {ResourceType::Experience, ""}}));
    // Coins shows the position set just before the call, not the one it was given on creation.
    EXPECT_EQ(map.at({ResourceType::Coins, ""}), Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(map.at({ResourceType::Energy, ""}), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.at({ResourceType::Gems, ""}), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.at({ResourceType::Gear, ""}), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.at({ResourceType::Experience, ""}), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.count({ResourceType::Remnant, ""}), 0u);
}

TEST_F(ResourceLocatorHelperTest, AMissingOrDestroyedTargetThrows) {
    // A pointer that was never set and an object that has been destroyed are told apart by the
    // type of exception.
    controller.gems = nullptr;
    EXPECT_THROW(ResourceLocatorHelper::GetBaseResourceLocators(controller), platform::NullReferenceException);

    fakes::ResourceLocators other = Apart();
    // Without this reference the destroyed transform could be freed, and the helper would read a
    // dangling pointer instead of reporting the destroyed object.
    auto held = other.character->shared_from_this();              // a destroyed object stays readable while held
    platform::Object::DestroyNow(other.character->gameObject());  // character button
    EXPECT_THROW(ResourceLocatorHelper::GetBaseResourceLocators(other), platform::MissingReferenceException);
}

}  // namespace quorvex::tests::ResourceLocatorHelperTest
