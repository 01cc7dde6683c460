#include "Utils/ResourceLocatorHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace quorvex;
namespace quorvex::tests::ResourceLocatorHelperTest {

using platform::Transform;
using platform::Vector3;

namespace {

// Every locator its own object, placed apart so that a mix-up shows.
class FakeLocators : public IResourceLocatorsController {
public:
    FakeLocators() {
        for (int i = 0; i < 9; ++i) {
            auto* object = platform::GameObject::Create("Locator" + std::to_string(i));
            object->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            locators.push_back(object->transform());
        }
    }
    std::vector<Transform*> locators;

    bool IsInUISpace() const override { return false; }
    Vector3 TransformWorldToUICamera(Vector3 pos, float) const override { return pos; }
    Vector3 TransformWorldToUICanvas(platform::RectTransform*, Vector3 pos, float) const override { return pos; }
    Vector3 GetCenterPosition() const override { return {}; }
    Transform* GetEnergyLocator() const override { return locators[0]; }
    Transform* GetCoinsLocator() const override { return locators[1]; }
    Transform* GetGemsLocator() const override { return locators[2]; }
    Transform* GetExperienceLocator() const override { return locators[3]; }
    Transform* GetRemnantLocator() const override { return locators[4]; }
    Transform* GetCharacterButtonLocator() const override { return locators[5]; }
    Transform* GetStoreButtonLocator() const override { return locators[6]; }
    Transform* GetMetaButtonLocator() const override { return locators[7]; }
    Transform* GetEvolveButtonLocator() const override { return locators[8]; }
    Transform* GetLocator(std::string_view, std::string_view) const override { return nullptr; }
};

struct ResourceLocatorHelperTest : ::testing::Test {
    platform::Runtime runtime;
    platform::LogCapture capture;
    FakeLocators controller;
};

}  // namespace

TEST_F(ResourceLocatorHelperTest, FiveTargetsInOrderUnderTheAbsentKeyWithoutRemnant) {
    controller.GetCoinsLocator()->SetPosition({3.0f, 4.0f, 5.0f});  // read at the time of the call
    auto map = ResourceLocatorHelper::GetBaseResourceLocators(controller);

    std::vector<ResourceKey> keys;
    for (const auto& [key, position] : map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<ResourceKey>{{ResourceType::Coins, ""},
                                              {ResourceType::Energy, ""},
                                              {ResourceType::Gems, ""},
                                              {ResourceType::Gear, ""},
                                              {ResourceType::Experience, ""}}));
    EXPECT_EQ(map.at({ResourceType::Coins, ""}), Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(map.at({ResourceType::Energy, ""}), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.at({ResourceType::Gems, ""}), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.at({ResourceType::Gear, ""}), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.at({ResourceType::Experience, ""}), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(map.count({ResourceType::Remnant, ""}), 0u);
}

TEST_F(ResourceLocatorHelperTest, AMissingOrDestroyedTargetThrows) {
    controller.locators[2] = nullptr;  // gems
    EXPECT_THROW(ResourceLocatorHelper::GetBaseResourceLocators(controller), platform::NullReferenceException);

    FakeLocators other;
    auto held = other.locators[5]->shared_from_this();  // a destroyed object stays readable while held
    platform::Object::DestroyNow(other.locators[5]->gameObject());  // character button
    EXPECT_THROW(ResourceLocatorHelper::GetBaseResourceLocators(other), platform::MissingReferenceException);
}

}  // namespace quorvex::tests::ResourceLocatorHelperTest
