/*
 * Checks how a boss border computes its corners and how it plays an element's intro timeline
 * before settling into the loop. The fixture builds the border under an offset level object, and
 * the timing tests advance `world`, then read the director's asset and the sprite's size. The size
 * doubles as a progress mark, since it stays zero until the loop has begun. Activation, corner
 * update and intro start happen inside the setup call, whereas the loop needs time to pass.
 */
#include "Level/Enemies/Boss/EnemyBossBorder.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/render/SpriteRenderer.h"

#include "BossWorld.h"

using namespace boss_test;

namespace quorvex::tests::EnemyBossBorderTest {

namespace {

class EnemyBossBorderTest : public ::testing::Test {
protected:
    EnemyBossBorderTest() {
        auto* object = platform::GameObject::Create("Boss border");
        auto* level = platform::GameObject::Create("Level");
        // The level is offset so that local and world coordinates differ: a corner taken in world
        // space would come out 100 too far right and 50 too high.
        level->transform()->SetPosition({100, 50, 0});
        object->transform()->SetParent(level->transform(), false);
        // Inactive from the start, so a test can tell that the setup call is what activates the
        // border.
        object->SetActive(false);
        border = object->AddComponent<EnemyBossBorder>();
        border->_playableDirector = object->AddComponent<platform::PlayableDirector>();
        border->_borderSprite = object->AddComponent<platform::SpriteRenderer>();
        border->_widthForVertical = 7;
        border->_heightForVertical = 30;
        border->_widthForInfinite = 9;
        border->_heightForInfinite = 12;
        // Fire is the sole element with timelines; the Plant test depends on that.
        border->_borderAssets.Set(ElementType::Fire, BorderAssets{intro, loop, verticalIntro, verticalLoop});
        border->_enemyBorderData.leftTopPoint = Child("LeftTop", {-4, 5, 0});
        border->_enemyBorderData.rightBottomPoint = Child("RightBottom", {4, -5, 0});
    }

    platform::Transform* Child(const char* name, Vector3 local) {
        auto* child = platform::GameObject::Create(name);
        child->transform()->SetParent(border->transform(), false);
        child->transform()->SetLocalPosition(local);
        return child->transform();
    }

    platform::TimelineAsset* Playing() const { return border->_playableDirector.Get()->playableAsset(); }
    platform::Vector2 SpriteSize() const { return border->_borderSprite.Get()->size; }

    EnemyWorld world;
    // These initialisers run before the constructor body, which is why the body can already hand
    // the timelines to the border. Intros last 0.5 s and loops 2 s, and the waits in the tests are
    // measured against these lengths.
    std::shared_ptr<platform::TimelineAsset> intro = std::make_shared<platform::TimelineAsset>("intro", 0.5);
    std::shared_ptr<platform::TimelineAsset> loop = std::make_shared<platform::TimelineAsset>("loop", 2.0);
    std::shared_ptr<platform::TimelineAsset> verticalIntro = std::make_shared<platform::TimelineAsset>("vintro", 0.5);
    std::shared_ptr<platform::TimelineAsset> verticalLoop = std::make_shared<platform::TimelineAsset>("vloop", 2.0);
    EnemyBossBorder* border = nullptr;
};

TEST_F(EnemyBossBorderTest, CornersAreTheCornerPointsAroundTheBordersLocalPosition) {
    border->transform()->SetLocalPosition({2, 3, 0});
    border->UpdateBorderCornerData();
    const BorderCornerData corners = border->GetBorderCornerData();
    // Local position plus corner point: 2 - 4 = -2 and 3 + 5 = 8 at the top left, 2 + 4 = 6 and 3
    // - 5 = -2 at the bottom right.
    EXPECT_EQ(corners.xTopLeft, -2.0f);
    EXPECT_EQ(corners.yTopLeft, 8.0f);
    EXPECT_EQ(corners.xBottomRight, 6.0f);
    EXPECT_EQ(corners.yBottomRight, -2.0f);
    const BossBorderData lines = BossBorderData::FromCorners(corners);
    EXPECT_EQ(lines.yTopLeft, 8.0f);
    EXPECT_EQ(lines.yBottomRight, -2.0f);
    EXPECT_EQ(lines.xTopLeft, -2.0f);
    EXPECT_EQ(lines.xBottomRight, 6.0f);

    // The corners are a snapshot: after this move y works out as -1 + 5 = 4, yet 8 is returned
    // until the next update.
    border->transform()->SetLocalPosition({0, -1, 0});
    EXPECT_EQ(border->GetBorderCornerData().yTopLeft, 8.0f) << "kept until recomputed";
    border->UpdateBorderCornerData();
    EXPECT_EQ(border->GetBorderCornerData().yTopLeft, 4.0f);
}

TEST_F(EnemyBossBorderTest, TheLoopStartsOnlyAfterTheIntroStoppedWithThePairOfTheLevelKind) {
    struct Case {
        bool vertical;
        platform::TimelineAsset* intro;
        platform::TimelineAsset* loop;
        platform::Vector2 size;
    };
    const Case cases[] = {
        {true, verticalIntro.get(), verticalLoop.get(), {7, 30}},
        {false, intro.get(), loop.get(), {9, 12}},
    };
    for (const Case& c : cases) {
        border->transform()->SetLocalPosition({2, 3, 0});
        // One border serves both cases, so size and activation are reset; otherwise the second
        // case would start with the 7 by 30 left by the first.
        border->_borderSprite.Get()->size = {};
        border->gameObject()->SetActive(false);
        platform::CancellationTokenSource cts;
        auto task = border->SetupEnemyBorder(ElementType::Fire, c.vertical, cts.Token());
        EXPECT_TRUE(border->gameObject()->activeSelf());
        EXPECT_EQ(border->GetBorderCornerData().xTopLeft, -2.0f) << "corners are updated on showing";
        EXPECT_EQ(Playing(), c.intro);
        // 0.4 s is short of the 0.5 s intro; the further 0.2 s makes 0.6 s and passes its end.
        world.Seconds(0.4);
        EXPECT_EQ(Playing(), c.intro) << "the intro is still playing";
        EXPECT_EQ(SpriteSize(), platform::Vector2());
        world.Seconds(0.2);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(Playing(), c.loop);
        EXPECT_EQ(border->_playableDirector.Get()->extrapolationMode, platform::DirectorWrapMode::Loop);
        EXPECT_TRUE(platform::PlayableDirector::IsPlaying(border->_playableDirector));
        EXPECT_EQ(SpriteSize(), c.size);
        // 3 s is longer than the 2 s loop, so a director that did not wrap would have stopped by
        // now.
        world.Seconds(3);
        EXPECT_TRUE(platform::PlayableDirector::IsPlaying(border->_playableDirector)) << "the loop goes on";
    }
}

TEST_F(EnemyBossBorderTest, ACancelledIntroLeavesTheBorderShownButUnsized) {
    platform::CancellationTokenSource cts;
    auto task = border->SetupEnemyBorder(ElementType::Fire, false, cts.Token());
    world.Seconds(0.2);
    cts.Cancel();
    // Waits well past the point where the intro would have ended, so a loop that started in spite
    // of the cancellation would show in the asset and the size.
    world.Seconds(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Exception(), nullptr) << "the cancellation is swallowed";
    EXPECT_TRUE(border->gameObject()->activeSelf());
    EXPECT_EQ(Playing(), intro.get());
    EXPECT_EQ(SpriteSize(), platform::Vector2());
}

TEST_F(EnemyBossBorderTest, AnElementWithoutAnimationsFailsAndLeavesTheBorderShown) {
    platform::CancellationTokenSource cts;
    auto task = border->SetupEnemyBorder(ElementType::Plant, false, cts.Token());
    // No time passes here: the lookup fails within the call, and the error is kept in the task
    // until GetResult throws it. Activation comes before the lookup, hence an active object with
    // no timeline set.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), platform::KeyNotFoundException);
    EXPECT_TRUE(border->gameObject()->activeSelf());
    EXPECT_EQ(Playing(), nullptr);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBossBorderTest
