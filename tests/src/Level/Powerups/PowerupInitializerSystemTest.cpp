/*
 * Runs the power-up initializer against a small catalogue of effect templates and checks which
 * objects it makes, for which level, and when it fails. The fixture fills the catalogue and one
 * evolution rule and injects the player and the shared level state, but leaves the Initialize call
 * to each test, so that saved power-ups can be put into the state first. The tests then ask
 * GetPowerupObject for the result and read level and cooldown from the controller found on it or
 * on a child.
 */
#include "Level/Powerups/PowerupInitializerSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Exceptions.h"

#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Level/Powerups/Controllers/PowerupFieldControllers.h"
#include "Level/Powerups/Controllers/PowerupSpikesController.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupInitializerSystemTest {

namespace {

// PowerupScene is a base class, so its runtime and player already exist when this constructor
// creates templates and injects the player's transform.
class PowerupInitializerTest : public ::testing::Test, public PowerupScene {
protected:
    PowerupInitializerTest() {
        rootTemplate = platform::GameObject::CreateDetached("PowerupRootTemplate");
        // The levels listed here matter to the tests: an id can only be created at a level it has
        // an entry for. MiniDrone stops at Level2, and WindWhirl has nothing but Evolution.
        AddEffect<PowerupMiniDronesController>(PowerupId::MiniDrone, {PowerupLevel::Level1, PowerupLevel::Level2});
        AddEffect<PowerupMiniDronesController>(PowerupId::WindWhirl, {PowerupLevel::Evolution});
        AddEffect<PowerupSpikesController>(PowerupId::SpikeTrap, {PowerupLevel::Level2, PowerupLevel::Level3});
        AddEffect<PowerupSpikesController>(PowerupId::VellicPurple, {PowerupLevel::Level1});
        // WindWhirl is built from MiniDrone and Speed. This rule is what lets a taken WindWhirl
        // keep the MiniDrone object from being made.
        configuration->powerupRulesDict.Set(PowerupId::WindWhirl, {PowerupId::MiniDrone, PowerupId::Speed});
        levelState = std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(),
                                                  std::make_shared<LevelRelatedData>(),
                                                  std::make_shared<PowerupRelatedData>());
        initializer = std::make_shared<PowerupInitializerSystem>(services, systemConfiguration, configuration, nullptr,
                                                                 rootTemplate.get());
        initializer->Inject(player->transform(), levelState);
    }

    // Each level's template is named after its level and has a cooldown of 10 + the level; the
    // drones' controller sits on a child.
    template <typename Controller>
    void AddEffect(PowerupId id, std::initializer_list<PowerupLevel> levels) {
        // The entry is filled for all levels first and stored once at the end, under the id.
        PowerupEntry entry;
        for (PowerupLevel level : levels) {
            // The effect and its child are created detached and handed on as plain pointers, so
            // the templates list has to keep them alive for as long as the fixture lives.
            auto effect = platform::GameObject::CreateDetached(ToString(id) + ToString(level));
            auto child = platform::GameObject::CreateDetached("Body");
            // Placing the drones' controller on the child and the spikes' controller on the effect
            // itself covers both places the initializer has to look in.
            platform::GameObject* holder = std::is_same_v<Controller, PowerupMiniDronesController> ? child.get() : effect.get();
            holder->AddComponent<Controller>();
            child->transform()->SetParent(effect->transform(), false);
            templates.push_back(effect);
            templates.push_back(child);
            // The levels count from zero here, so Level2 gives a cooldown of 10 + 1 = 11 and
            // Level3 gives 12. The cooldown therefore shows which template's parameters reached a
            // controller.
            entry.powerupPrefabsDict.Set(
                level, {effect.get(), {{PowerupStats::Cooldown, 10.0f + static_cast<float>(level)}}});
        }
        systemConfiguration->powerupsDict.Set(id, entry);
    }

    // Replaces the whole saved list in the state that the initializers share. Call it before
    // Initialize, which is when the list is turned into objects.
    void Saved(std::vector<PowerupLevelStateData> list) { levelState->powerupRelatedData->powerupLevelStateDataList = list; }

    std::shared_ptr<platform::GameObject> rootTemplate;
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    std::shared_ptr<PowerupSystemConfiguration> systemConfiguration = std::make_shared<PowerupSystemConfiguration>();
    std::shared_ptr<PowerupConfiguration> configuration = std::make_shared<PowerupConfiguration>();
    std::shared_ptr<LevelState> levelState;
    std::shared_ptr<PowerupInitializerSystem> initializer;
};

TEST_F(PowerupInitializerTest, ASavedDroneAtRunLevelTwoGetsItsLevelTwoEffectAndATakenWhirlReplacesIt) {
    // The player is moved off the origin before anything is created, so the later check of x = 3
    // shows that the effect sits at the player and not at the scene's origin.
    player->transform()->SetPosition({3, 4, 0});
    Saved({{PowerupId::MiniDrone, 2, 0}});
    auto root = initializer->Initialize();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent(), player->transform());
    platform::GameObject* drone = initializer->GetPowerupObject(PowerupId::MiniDrone);
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->transform()->parent(), root.Get());
    EXPECT_FLOAT_EQ(drone->transform()->position().x, 3);
    auto* controller = drone->FindInChildren<PowerupMiniDronesController>();
    EXPECT_EQ(controller->GetPowerupLevel(), PowerupLevel::Level2);
    EXPECT_FLOAT_EQ(controller->CalculatePowerupCooldown(), 11);

    // Both powers are saved as held, yet only the whirl gets an object. Its saved level is 2, but
    // as an evolution it is created at Evolution, the one level it has a template for.
    Saved({{PowerupId::MiniDrone, 2, 0}, {PowerupId::WindWhirl, 2, 1}});
    // A second initializer reads the changed state from the start, as a resumed run would; the
    // first one has already created its drone.
    auto resumed = std::make_shared<PowerupInitializerSystem>(services, systemConfiguration, configuration, nullptr,
                                                         rootTemplate.get());
    resumed->Inject(player->transform(), levelState);
    resumed->Initialize();
    EXPECT_EQ(resumed->GetPowerupObject(PowerupId::MiniDrone), nullptr);
    platform::GameObject* whirl = resumed->GetPowerupObject(PowerupId::WindWhirl);
    ASSERT_NE(whirl, nullptr);
    EXPECT_EQ(whirl->FindInChildren<PowerupMiniDronesController>()->GetPowerupLevel(), PowerupLevel::Evolution);
}

TEST_F(PowerupInitializerTest, RaisingAnActiveReplacesItsObjectAndPassivesOrPacksCreateNothing) {
    initializer->Initialize();
    initializer->InitializePowerup(PowerupId::SpikeTrap, PowerupLevel::Level2);
    // A reference is kept instead of a plain pointer because it can still be asked whether its
    // object is gone after the replacement.
    platform::ObjectRef<platform::GameObject> levelTwo = initializer->GetPowerupObject(PowerupId::SpikeTrap);
    // Once the old object is destroyed this pointer may only be compared, not followed.
    const auto* oldController = levelTwo->FindInChildren<PowerupSpikesController>();
    initializer->InitializePowerup(PowerupId::SpikeTrap, PowerupLevel::Level3);
    runtime.Step();
    EXPECT_TRUE(levelTwo.IsNull());
    platform::GameObject* levelThree = initializer->GetPowerupObject(PowerupId::SpikeTrap);
    ASSERT_NE(levelThree, nullptr);
    auto* controller = levelThree->FindInChildren<PowerupSpikesController>();
    EXPECT_NE(controller, oldController);
    EXPECT_EQ(controller->GetPowerupLevel(), PowerupLevel::Level3);
    EXPECT_FLOAT_EQ(controller->CalculatePowerupCooldown(), 12);

    const int children = root->transform()->childCount();
    // Neither Attack nor Health has an entry in the catalogue, so these calls must return without
    // looking for a template.
    initializer->InitializePowerup(PowerupId::Attack, PowerupLevel::Level1);
    initializer->InitializePowerup(PowerupId::Health, PowerupLevel::Level1);
    EXPECT_EQ(initializer->GetPowerupObject(PowerupId::Attack), nullptr);
    EXPECT_EQ(initializer->GetPowerupObject(PowerupId::Health), nullptr);
    EXPECT_EQ(root->transform()->childCount(), children);
}

TEST_F(PowerupInitializerTest, AnIdOutsideTheMappingFailsAfterItsObjectWasMade) {
    initializer->Initialize();
    try {
        // VellicPurple does have a Level1 template, so the object is made and registered before
        // the missing mapping throws. The check after the catch relies on that order: the failed
        // call leaves its object behind.
        initializer->InitializePowerup(PowerupId::VellicPurple, PowerupLevel::Level1);
        FAIL();
    } catch (const platform::Exception& error) {
        EXPECT_STREQ(error.what(), "PowerupId not found in mapping: VellicPurple");
    }
    EXPECT_NE(initializer->GetPowerupObject(PowerupId::VellicPurple), nullptr);
    // This failure is a different one: MiniDrone is a known id, but no Level3 template was added
    // for it.
    EXPECT_THROW(initializer->InitializePowerup(PowerupId::MiniDrone, PowerupLevel::Level3), platform::KeyNotFoundException);
}

}  // namespace

}  // namespace quorvex::tests::PowerupInitializerSystemTest
