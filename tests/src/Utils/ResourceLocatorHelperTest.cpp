#include "Utils/ResourceLocatorHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
using platform::ObjectRef;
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
            _locators.push_back(object->transform());
        }
    }
    Locator At(int index) const { return _locators[index]; }

    bool IsInUISpace() override { return false; }
    Vector3 TransformWorldToUICamera(Vector3 pos, float) override { return pos; }
    Vector3 TransformWorldToUICanvas(ObjectRef<platform::RectTransform>, Vector3 pos, float) override { return pos; }
    Vector3 GetCenterPosition() override { return {}; }
    Locator GetEnergyLocator() override { return At(0); }
    Locator GetCoinsLocator() override { return At(1); }
    Locator GetGemsLocator() override { return At(2); }
    Locator GetExperienceLocator() override { return At(3); }
    Locator GetRemnantLocator() override { return At(4); }
    Locator GetCharacterButtonLocator() override { return At(5); }
    Locator GetStoreButtonLocator() override { return At(6); }
    Locator GetMetaButtonLocator() override { return At(7); }
    Locator GetEvolveButtonLocator() override { return At(8); }
    Locator GetLocator(const std::string&, const std::any&) override { throw std::logic_error("not used"); }

private:
    std::vector<Locator> _locators;
};

struct ResourceLocatorHelperTest : ::testing::Test {
    platform::Runtime runtime;
    platform::LogCapture capture;
    FakeLocators locators;
};

}  // namespace

TEST_F(ResourceLocatorHelperTest, FiveTargetsInOrderUnderTheAbsentKeyWithoutRemnant) {
    locators.GetCoinsLocator()->SetPosition({3.0f, 4.0f, 5.0f});  // read at the time of the call
    auto map = ResourceLocatorHelper::GetBaseResourceLocators(locators);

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
