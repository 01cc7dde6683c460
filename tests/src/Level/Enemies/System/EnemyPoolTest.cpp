/*
 * Checks which enemies the pool hands back for reuse. Make creates a detached object, gives it an
 * id and an active state and adds its component to the pool; the tests then search with
 * FindInactive. The fixture's shared pointers keep the objects alive, while the pool is given raw
 * component pointers.
 */
#include "Level/Enemies/System/EnemyPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

#include "Level/Enemies/EnemyBehaviourBase.h"

namespace quorvex::tests::EnemyPoolTest {
namespace {

struct EnemyPoolTest : ::testing::Test {
    std::vector<std::shared_ptr<platform::GameObject>> objects;
    EnemyPool pool;

    EnemyBehaviourBase* Make(const std::string& id, bool active) {
        objects.push_back(platform::GameObject::CreateDetached(id));
        auto* enemy = objects.back()->AddComponent<EnemyBehaviourBase>();
        enemy->SetEnemyId(id);
        objects.back()->SetActive(active);
        pool.Add(enemy);
        return enemy;
    }
};

TEST_F(EnemyPoolTest, OnlyAnInactiveObjectOfTheIdIsTakenAgain) {
    EXPECT_EQ(pool.FindInactive("dog"), nullptr) << "an empty pool";
    Make("dog", true);
    Make("zombiebasic", false);
    EXPECT_EQ(pool.FindInactive("dog"), nullptr) << "the dog is alive; the free one is another kind";
    auto* resting = Make("dog", false);
    EXPECT_EQ(pool.FindInactive("dog"), resting);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(EnemyPoolTest, ADestroyedObjectIsNeverTaken) {
    Make("dog", false);
    objects.back()->DestroyImmediately();
    auto* second = Make("dog", false);
    EXPECT_EQ(pool.FindInactive("dog"), second);
    // The last object is now the second dog, so both pooled dogs are destroyed and the search has
    // nothing left to return.
    objects.back()->DestroyImmediately();
    EXPECT_EQ(pool.FindInactive("dog"), nullptr);
}

}  // namespace
}  // namespace quorvex::tests::EnemyPoolTest
