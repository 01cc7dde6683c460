/*
 * Exercises the scene root that holds the named nodes of a level: allocation, lookup by name,
 * switching on and off, and disposal, along with the fly text controllers and the player view it
 * hands out. The fixture builds the scene from two detached templates. Destruction is observed
 * through object handles that turn false, and those tests step the runtime once before they look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Level/Scene/QuorvexDamageFlyTextController.h"
#include "Level/Scene/QuorvexPickupFlyTextController.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::QuorvexSceneSystemTest {

namespace {

// The configuration gets raw template pointers, so the fixture has to keep the templates alive.
// Being declared before the scene, they are released after it.
struct QuorvexSceneSystemTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::GameObject> damageTemplate = platform::GameObject::CreateDetached("DamageTexts");
    std::shared_ptr<platform::GameObject> pickupTemplate = platform::GameObject::CreateDetached("PickupTexts");
    std::unique_ptr<QuorvexSceneSystem> scene;

    QuorvexSceneSystemTest() {
        damageTemplate->AddComponent<QuorvexDamageFlyTextController>();
        pickupTemplate->AddComponent<QuorvexPickupFlyTextController>();
        scene = std::make_unique<QuorvexSceneSystem>(QuorvexSceneConfiguration{damageTemplate.get(), pickupTemplate.get()});
    }
};

}  // namespace

TEST_F(QuorvexSceneSystemTest, ChildRootsAreFoundByTheirFirstName) {
    auto root = scene->GetRootNode();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->gameObject()->name, "QuorvexScene");

    auto first = scene->AllocateChildRootNode("Enemies");
    auto second = scene->AllocateChildRootNode("Enemies");
    EXPECT_NE(first.raw(), second.raw());
    EXPECT_EQ(first->parent(), root.Get());
    EXPECT_EQ(second->parent(), root.Get());
    // Both nodes hang under the root, but the name leads to the first one allocated, so the second
    // has to be reached through the handle returned for it. The match is exact on case, and the
    // root's own name is not found.
    EXPECT_EQ(scene->GetSpecificRootNode("Enemies").raw(), first.raw());
    EXPECT_FALSE(scene->GetSpecificRootNode("enemies"));
    EXPECT_FALSE(scene->GetSpecificRootNode("QuorvexScene"));
    EXPECT_FALSE(scene->GetSpecificRootNode("Enemy Loot"));
}

TEST_F(QuorvexSceneSystemTest, NodeActivityByNameTouchesOnlyListedNodes) {
    scene->AllocateChildRootNode("PlayerBullets");
    EXPECT_TRUE(scene->GetNodeActive("PlayerBullets"));
    scene->SetNodeActive("PlayerBullets", false);
    EXPECT_FALSE(scene->GetNodeActive("PlayerBullets"));
    // False stands for an unknown name as well as for a node that is switched off. Setting an
    // unknown name neither creates a node nor fails.
    EXPECT_FALSE(scene->GetNodeActive("Unknown"));
    scene->SetNodeActive("Unknown", true);
    EXPECT_FALSE(scene->GetNodeActive("Unknown"));
}

TEST_F(QuorvexSceneSystemTest, OnlyOwnedChildRootsCanBeDisposed) {
    auto bullets = scene->AllocateChildRootNode("PlayerBullets");
    // A null handle is ignored, unlike the root, which is refused with an exception.
    scene->DisposeChildRootNode(nullptr);
    try {
        scene->DisposeChildRootNode(scene->GetRootNode());
        FAIL() << "disposing the root must fail";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Child system trying to dispose root node not owned by it");
    }
    // The refused disposal leaves the root and the child nodes as they were.
    EXPECT_TRUE(scene->GetRootNode());
    EXPECT_EQ(scene->GetSpecificRootNode("PlayerBullets").raw(), bullets.raw());

    scene->DisposeChildRootNode(bullets);
    // The name stops resolving at once, whereas the handle is checked after a frame step.
    EXPECT_FALSE(scene->GetSpecificRootNode("PlayerBullets"));
    runtime.Step(0.016);
    EXPECT_FALSE(bullets);
}

TEST_F(QuorvexSceneSystemTest, FlyTextControllersLiveUnderTheRootAndGoWithIt) {
    auto damage = scene->GetDamageFlyTextController();
    auto pickup = scene->GetPickupFlyTextController();
    ASSERT_TRUE(damage);
    ASSERT_TRUE(pickup);
    EXPECT_EQ(damage->transform()->parent(), scene->GetRootNode().Get());

    auto enemies = scene->AllocateChildRootNode("Enemies");
    scene->Dispose();
    // The second call checks that disposing twice does no harm.
    scene->Dispose();
    runtime.Step(0.016);
    EXPECT_FALSE(enemies);
    // The controller is a child of the root, so it goes down with it, as the allocated node does.
    EXPECT_FALSE(damage);
    EXPECT_FALSE(scene->GetRootNode());
    EXPECT_FALSE(scene->GetSpecificRootNode("Enemies"));
}

TEST_F(QuorvexSceneSystemTest, PlayerViewIsNoneUntilSet) {
    EXPECT_FALSE(scene->GetPlayerView());
    auto* player = platform::GameObject::Create("Player");
    auto* view = player->AddComponent<PlayerView>();
    scene->SetPlayerView(view);
    // The scene gives back the very view it was handed, not a copy.
    EXPECT_EQ(scene->GetPlayerView().Get(), view);
}

}  // namespace quorvex::tests::QuorvexSceneSystemTest
