/*
 * Checks where enemies enter for each level type and screen side. With size 5 the view reaches 5
 * units above and below the camera and 5 times the aspect to each side. Enemies enter in a band
 * 0.1 to 0.3 beyond that edge, or the same distance inside a map wall that lies nearer. Tests for
 * walled levels build a map with Marks and hand it to SetLevelBoundaries before they sample random
 * positions.
 */
#include "Level/Enemies/System/EnemySpawnPlacement.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include "Shared/Templates/MapBorderReferencesProvider.h"

namespace enemysys_test {
namespace {

using namespace quorvex;
using platform::Vector2;
using platform::Vector3;

struct Range {
    float from, to;
};

struct PlacementFixture : ::testing::Test {
    platform::Runtime runtime;
    EnemySpawnPlacement placement;
    MapBorderReferencesProvider* map = nullptr;

    // A fixed seed makes the random placements repeat from run to run.
    PlacementFixture() { platform::Random::InitState(11); }

    // Keeps the marks in the given order and points map at a newly created provider, so a second
    // call replaces the first map instead of adding to it.
    void Marks(const std::vector<Vector2>& marks) {
        auto* object = platform::GameObject::Create("Map");
        map = object->AddComponent<MapBorderReferencesProvider>();
        for (Vector2 at : marks) {
            auto* mark = platform::GameObject::Create("Mark");
            mark->transform()->SetPosition({at.x, at.y, 0});
            map->_mapBorderReferences.emplace_back(mark->transform());
        }
    }

    // Every one of many placements lands inside the ranges.
    void ExpectLands(EnemySpawnType type, LevelType level, float size, float aspect, Vector2 player, Range x, Range y) {
        // A failed ASSERT leaves only this helper, which ends the sampling for one side while the
        // calling test goes on to the next.
        for (int i = 0; i < 200; ++i) {
            const Vector3 at = placement.GetEnemySpawnPosition(type, level, {0, 0, 0}, size, aspect, player);
            ASSERT_GE(at.x, x.from - 1e-4f);
            ASSERT_LE(at.x, x.to + 1e-4f);
            ASSERT_GE(at.y, y.from - 1e-4f);
            ASSERT_LE(at.y, y.to + 1e-4f);
            EXPECT_EQ(at.z, 0.0f);
        }
    }
};

TEST_F(PlacementFixture, InfiniteLevelPlacesJustOutsideTheScreenSide) {
    // Half the width is 5 * 0.5 = 2.5, so the right band runs from 2.6 to 2.8. Along the edge the
    // position may pass the corners by 0.3, hence 5.3.
    ExpectLands(EnemySpawnType::Right, LevelType::Infinite, 5, 0.5f, {0, 0}, {2.6f, 2.8f}, {-5.3f, 5.3f});
    ExpectLands(EnemySpawnType::Top, LevelType::Infinite, 5, 0.5f, {0, 0}, {-2.8f, 2.8f}, {5.1f, 5.3f});
    ExpectLands(EnemySpawnType::Bottom, LevelType::Infinite, 5, 0.5f, {0, 0}, {-2.8f, 2.8f}, {-5.3f, -5.1f});
    ExpectLands(EnemySpawnType::Left, LevelType::Infinite, 5, 0.5f, {0, 0}, {-2.8f, -2.6f}, {-5.3f, 5.3f});
}

TEST_F(PlacementFixture, RandomSidesCoverAllFourBands) {
    int sides[4] = {};
    for (int i = 0; i < 400; ++i) {
        const Vector3 at =
            placement.GetEnemySpawnPosition(EnemySpawnType::CircleAroundScreen, LevelType::Infinite, {0, 0, 0}, 5, 1, {0, 0});
        // The bands start at 5.1, so 5.05 separates them from the view. A right-hand placement
        // with y above 5.05 falls in a corner and counts as top, because y is tested first.
        if (at.y > 5.05f) ++sides[0];
        else if (at.x > 5.05f) ++sides[1];
        else if (at.y < -5.05f) ++sides[2];
        else if (at.x < -5.05f) ++sides[3];
    }
    // An even split would give 100 for each side; 50 leaves room for chance and for the corners.
    for (int count : sides) EXPECT_GT(count, 50);
}

TEST_F(PlacementFixture, VerticallyEndlessLevelKeepsInsideTheWallsAndAwayFromThePlayer) {
    Marks({{-3, 10}, {3, 10}});
    placement.SetLevelBoundaries(LevelType::VerticalInfinite, map);
    // Two marks fill only the top corners, so the bottom left one stays at zero.
    EXPECT_EQ(placement.GetLevelBoundaries().leftBottomBorder.x, 0.0f);
    // The wall at 3 gives a right band of 2.7 to 2.9, only 0.2 from the player at 2.5. The enemy
    // goes to the screen's left band instead, which lies beyond the wall at -3.
    ExpectLands(EnemySpawnType::Right, LevelType::VerticalInfinite, 5, 1, {2.5f, 0}, {-5.3f, -5.1f}, {-5.3f, 5.3f});
    ExpectLands(EnemySpawnType::Right, LevelType::VerticalInfinite, 5, 1, {0, 0}, {2.7f, 2.9f}, {-5.3f, 5.3f});
    ExpectLands(EnemySpawnType::Left, LevelType::VerticalInfinite, 5, 1, {0, 0}, {-2.9f, -2.7f}, {-5.3f, 5.3f});
    // A top band starting less than 0.5 above the player moves to the unset bottom corner.
    ExpectLands(EnemySpawnType::Top, LevelType::VerticalInfinite, 5, 1, {0, 4.8f}, {-2.9f, 2.9f}, {0.1f, 0.3f});
}

TEST_F(PlacementFixture, ContainedLevelClampsToTheMapAndSwitchesSidesNearThePlayer) {
    // The marks go top left, top right, bottom left, bottom right. The walls at 4 are nearer than
    // the screen edge at 5, so the bands lie at 3.7 to 3.9.
    Marks({{-4, 4}, {4, 4}, {-4, -4}, {4, -4}});
    placement.SetLevelBoundaries(LevelType::Contained, map);
    ExpectLands(EnemySpawnType::Top, LevelType::Contained, 5, 1, {0, 0}, {-3.9f, 3.9f}, {3.7f, 3.9f});
    ExpectLands(EnemySpawnType::Right, LevelType::Contained, 5, 1, {0, 0}, {3.7f, 3.9f}, {-3.9f, 3.9f});
    ExpectLands(EnemySpawnType::Bottom, LevelType::Contained, 5, 1, {0, 0}, {-3.9f, 3.9f}, {-3.9f, -3.7f});
    // Standing in the left band sends the enemy to the screen's right band, even beyond the wall.
    ExpectLands(EnemySpawnType::Left, LevelType::Contained, 5, 1, {-3.5f, 0}, {5.1f, 5.3f}, {-3.9f, 3.9f});
}

TEST_F(PlacementFixture, BoundedLevelWithoutMarksFails) {
    // An infinite level needs no marks and accepts a null provider.
    placement.SetLevelBoundaries(LevelType::Infinite, nullptr);
    for (LevelType level : {LevelType::Contained, LevelType::VerticalInfinite}) {
        try {
            placement.SetLevelBoundaries(level, nullptr);
            ADD_FAILURE() << "no failure";
        } catch (const platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "[EnemySystem] : MapBorderReferencesProvider is null");
        }
    }
    // Two top marks are enough for a vertically endless level, but a contained one also needs the
    // bottom corners.
    Marks({{-3, 10}, {3, 10}});
    EXPECT_THROW(placement.SetLevelBoundaries(LevelType::Contained, map), platform::InvalidOperationException);
}

TEST_F(PlacementFixture, SetsTheEnemysWorldPositionFromTheCamera) {
    auto* cameraObject = platform::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({10, 20, -10});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographicSize = 5;
    camera->SetAspect(0.5f);
    auto* root = platform::GameObject::Create("Enemies");
    root->transform()->SetPosition({1, 1, 0});
    auto* enemy = platform::GameObject::Create("Enemy");
    // The parent's offset of (1, 1) tells world from local coordinates: a value written as local
    // would end up at x 13.6 or more, outside the expected band.
    enemy->transform()->SetParent(root->transform());
    placement.SetEnemySpawnPosition(EnemySpawnType::Right, *enemy->transform(), LevelType::Infinite, *camera, {0, 0});
    const Vector3 at = enemy->transform()->position();
    // The camera's x of 10 plus 2.5 for half the width plus 0.1 to 0.3 gives 12.6 to 12.8; for y,
    // 20 plus or minus 5.3 gives 14.7 to 25.3.
    EXPECT_GE(at.x, 12.6f - 1e-4f);
    EXPECT_LE(at.x, 12.8f + 1e-4f);
    EXPECT_GE(at.y, 14.7f - 1e-4f);
    EXPECT_LE(at.y, 25.3f + 1e-4f);
}

}  // namespace
}  // namespace enemysys_test
