/*
 * Spawns loot by name through PlayerDropSystem over a scene root and checks where it lands, which
 * list it enters and when an object is reused. The fixture fills the configuration with three
 * templates, builds the system from it and initialises it before any spawn. Live drops are tracked
 * in one list, while glomites also enter a pooling list that they stay in after collection. The
 * remaining tests cover unknown names, a missing template, the lucky chest's direction and
 * colliders sized from the sprite.
 */
#include "Level/Run/Drops/PlayerDropSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "Level/Scene/PlayerView.h"
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"

using namespace quorvex;

namespace quorvex::tests::PlayerDropSystemTest {

namespace {

// A drop system over a real scene root with one template per kind used below.
struct PlayerDropSystemTest : ::testing::Test {
    platform::Runtime runtime;
    // Holds the detached templates for the whole test, while the configuration is given only
    // ObjectRefs to their components.
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    std::shared_ptr<BakedDropDataConfiguration> config = std::make_shared<BakedDropDataConfiguration>();
    std::shared_ptr<QuorvexSceneSystem> scene = std::make_shared<QuorvexSceneSystem>(QuorvexSceneConfiguration{});
    std::unique_ptr<PlayerDropSystem> drops;

    platform::ObjectRef<BakedDropComponent> MakeTemplate(BakedDropType type) {
        templates.push_back(platform::GameObject::CreateDetached(ToString(type)));
        auto* drop = templates.back()->AddComponent<BakedDropComponent>();
        drop->dropType = type;
        return drop;
    }

    PlayerDropSystemTest() {
        // A fixed seed makes the random scatter of the drops the same in each run.
        platform::Random::InitState(7);
        // Only these three kinds get a template. Health is left without one, and the
        // missing-template test depends on that.
        config->smallGlomiteDropComponent = MakeTemplate(BakedDropType::SmallGlomite);
        config->coinsDropComponent = MakeTemplate(BakedDropType::Coins);
        config->luckyChestDropComponent = MakeTemplate(BakedDropType::LuckyChest);
        drops = std::make_unique<PlayerDropSystem>(config, scene);
        drops->Initialize();
    }

    // Returns null when nothing was placed, so tests that expect a drop check the pointer before
    // using it.
    BakedDropComponent* Spawn(const std::string& name, platform::Vector2 at = {}) {
        auto object = drops->SpawnLoot(name, at, false);
        return object ? object->GetComponent<BakedDropComponent>() : nullptr;
    }
};

}  // namespace

TEST_F(PlayerDropSystemTest, LootLandsNearItsSpotUnderTheLootRoot) {
    ASSERT_EQ(scene->GetSpecificRootNode("Enemy Loot").raw(), drops->GetItemRoot());
    for (int i = 0; i < 50; ++i) {
        auto* coins = Spawn("Coins", {2, 3});
        ASSERT_NE(coins, nullptr);
        const auto at = coins->transform()->localPosition();
        // Each axis is scattered by at most 0.2, so a request for x = 2 may land between 1.8 and
        // 2.2.
        EXPECT_NEAR(at.x, 2.0f, 0.2f);
        EXPECT_NEAR(at.y, 3.0f, 0.2f);
        EXPECT_EQ(at.z, 0.0f);
        EXPECT_EQ(coins->transform()->parent(), drops->GetItemRoot());
        // The newest drop is at the back of the list.
        EXPECT_EQ(drops->GetCurrentDrops().back().raw(), coins);
    }
    EXPECT_EQ(drops->GetCurrentDrops().size(), 50u);
    // Coins are not pooled: fifty spawns leave the pooling list empty.
    EXPECT_TRUE(drops->GetDropObjectPoolingList().empty());
}

TEST_F(PlayerDropSystemTest, NamesOutsideTheKindsPlaceNothing) {
    // A name must match a kind exactly: different case, a shortened form, a number or a trailing
    // space gives an empty reference, not an exception.
    for (const char* name : {"coins", "Coin", "", "6", "Coins "}) {
        EXPECT_FALSE(drops->SpawnLoot(name, {1, 1}, false)) << name;
    }
    EXPECT_TRUE(drops->GetCurrentDrops().empty());
}

TEST_F(PlayerDropSystemTest, ACollectedGlomiteIsReusedAndAnActiveOneIsNot) {
    auto* first = Spawn("SmallGlomite");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActive());
    ASSERT_EQ(drops->GetDropObjectPoolingList().size(), 1u);

    auto* second = Spawn("SmallGlomite");
    EXPECT_NE(second, first);
    // The first glomite is still active, so a second instance is made. The pooling list counts
    // instances in use as well as idle ones.
    EXPECT_EQ(drops->GetDropObjectPoolingList().size(), 2u);

    // Collection takes two steps: leaving the live list and becoming inactive. It is the inactive
    // state that frees the instance for the next spawn.
    drops->RemoveCurrentDrop(first);
    first->SetActive(false);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    auto* reused = Spawn("SmallGlomite", {5, 5});
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->IsActive());
    EXPECT_NEAR(reused->transform()->localPosition().x, 5.0f, 0.2f);
    EXPECT_EQ(drops->GetDropObjectPoolingList().size(), 2u);
    // Two were live, one was removed and the reused one was added again, which makes two; the
    // pooling list did not grow.
    EXPECT_EQ(drops->GetCurrentDrops().size(), 2u);
}

TEST_F(PlayerDropSystemTest, EachDropHasItsOwnIdentity) {
    auto* a = Spawn("Coins");
    auto* b = Spawn("Coins");
    EXPECT_NE(a->GetGuid(), b->GetGuid());
}

// With the player at (1, 1), chests requested at (0, 0) must shift toward negative x and y, and
// those at (2, 2) toward larger values, by at most 0.4 per axis.
TEST_F(PlayerDropSystemTest, ALuckyChestMovesAwayFromThePlayer) {
    auto* player = platform::GameObject::Create("Player");
    player->transform()->SetLocalPosition({1, 1, 0});
    scene->SetPlayerView(player->AddComponent<PlayerView>());
    for (int i = 0; i < 30; ++i) drops->SpawnLuckyChest({0, 0}, 3);
    for (int i = 0; i < 30; ++i) drops->SpawnLuckyChest({2, 2}, 0);

    const auto live = drops->GetCurrentDrops();
    ASSERT_EQ(live.size(), 60u);
    for (size_t i = 0; i < live.size(); ++i) {
        const auto at = live[i]->transform()->localPosition();
        // Drops are listed in spawn order, so the first thirty entries are the chests requested at
        // (0, 0).
        const bool leftBelow = i < 30;
        const float base = leftBelow ? 0.0f : 2.0f;
        // The sign is flipped for the lower-left group, so in both groups a positive value means
        // away from the player: a chest at -0.3 gives 0 - (-0.3) = 0.3.
        EXPECT_GE(leftBelow ? base - at.x : at.x - base, 0.0f);
        EXPECT_LE(leftBelow ? base - at.x : at.x - base, 0.4f);
        EXPECT_GE(leftBelow ? base - at.y : at.y - base, 0.0f);
        EXPECT_LE(leftBelow ? base - at.y : at.y - base, 0.4f);
        EXPECT_EQ(live[i]->GetForcedArrows(), leftBelow ? 3 : 0);
        EXPECT_FALSE(live[i]->IsChestReplacement);
    }
}

TEST_F(PlayerDropSystemTest, AMissingTemplateFailsAndListsNothing) {
    // Uses try and catch instead of EXPECT_THROW because the message is compared too.
    try {
        drops->SpawnLoot("Health", {0, 0}, true);
        FAIL() << "a kind without a template must fail";
    } catch (const platform::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "[PlayerDropSystem] : Health prefab doesn't have BakedDropComponent");
    }
    // The failure leaves no half-registered drop in the live list.
    EXPECT_TRUE(drops->GetCurrentDrops().empty());
}

TEST_F(PlayerDropSystemTest, AutoSizedCollidersTakeTheSpriteSize) {
    auto sprite = std::make_shared<platform::Sprite>("coin", platform::Rect{0, 0, 2, 1});
    // The template is changed before the spawn, because the spawned coin takes its renderer,
    // collider and flag from it.
    auto* coinTemplate = config->coinsDropComponent.Get();
    auto* renderer = coinTemplate->gameObject()->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = sprite;
    coinTemplate->_spriteRenderer = renderer;
    coinTemplate->_box2Collider2D = coinTemplate->gameObject()->AddComponent<platform::BoxCollider2D>();
    coinTemplate->_autoSetColliderSize = true;

    auto* coins = Spawn("Coins", {0, 0});
    ASSERT_NE(coins->GetCollider(), nullptr);
    // The copy must refer to its own collider; sharing the template's would let one drop resize
    // another.
    EXPECT_NE(coins->GetCollider(), coinTemplate->GetCollider());
    // The expected size is read from the spawned renderer's bounds, so the test does not depend on
    // how the 2 by 1 sprite rectangle converts to scene units.
    const auto expected = coins->GetSpriteRender()->bounds().size();
    EXPECT_FLOAT_EQ(coins->GetCollider()->size.x, expected.x);
    EXPECT_FLOAT_EQ(coins->GetCollider()->size.y, expected.y);
    EXPECT_GT(expected.x, 0.0f);
}

}  // namespace quorvex::tests::PlayerDropSystemTest
