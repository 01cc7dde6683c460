/*
 * Joins a real player system to a stepped boss level and lets the two touch during a dash. The
 * collision goes in through the player's hit handling, which has to lower the player's health and
 * also tell the boss that its dash is over. The boss reacts while frames are stepped, so the
 * health is checked at once and the state afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/physics/Collision.h"

#include "../../Enemies/Boss/BossBehaviourWorld.h"
#include "Level/Run/Player/PlayerSystem.h"
#include "PlayerFakes.h"
#include "PlayerWiring.h"
#include "support/FakeHandlers.h"
#include "support/FakePlayerStatsSystem.h"

using namespace quorvex;
using namespace quorvex::playerfakes;
namespace quorvex::tests::PlayerBossDashTest {

using boss_behaviour_test::BossBehaviourWorld;
using boss_behaviour_test::Step;

namespace {

using LiveChapter = fakes::Handler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;

// A player system with only its stats and the live chapter, in a stepped boss level.
struct PlayerBossDashTest : ::testing::Test {
    BossBehaviourWorld world;
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<LiveChapter> liveChapter = std::make_shared<LiveChapter>();
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    std::unique_ptr<PlayerSystem> player;

    PlayerBossDashTest() {
        stats->stats[PlayerStats::PlayerMaxHealth] = 100;
        stats->Inject(levelState);
        // Current health is set apart from the maximum; starting at 100 makes the damage easy to
        // read.
        levelState->playerRelatedData->playerCurrentHp = 100;
        liveChapter->response.currentLiveChapter = 1;
        // Value-initialized, so every collaborator not assigned below stays null.
        PlayerWiring dependencies{};
        dependencies.playerStatsSystem = stats;
        dependencies.getLiveChapterHandler = liveChapter;
        player = MakePlayerSystem(dependencies);
        player->Inject(nullptr, levelState, "pistol", nullptr);
    }

    void Touch(platform::GameObject* other) {
        platform::Collision collision;
        // Delivers the hit directly, without the physics step, so the moment of contact is exact.
        collision.gameObject = other;
        player->vitality().OnPlayerGetHit(collision);
    }
};

}  // namespace

TEST_F(PlayerBossDashTest, RammingThePlayerEndsTheBossDashAndHurts) {
    using State = BossBehaviourState;
    world.PlacePlayer({4, 0, 0});
    world.bossConfiguration->dashSpeedCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // The dash would last 3 s. The touch comes after 0.5 s, so reaching Idle two frames later can
    // only be the contact's doing, not the step running out.
    auto* boss = world.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::Dash, 3.0f), Step(State::Idle, 10)}));
    world.Start(boss);
    world.Seconds(0.5);
    ASSERT_EQ(boss->GetCurrentState(), State::Dash);

    Touch(boss->gameObject());
    // 100 - 10 leaves 90.
    EXPECT_FLOAT_EQ(levelState->playerRelatedData->playerCurrentHp, 90.0f) << "the boss's own attack";
    world.Frames(2);
    EXPECT_EQ(boss->GetCurrentState(), State::Idle);
    EXPECT_FALSE(boss->IsDashing());
}

}  // namespace quorvex::tests::PlayerBossDashTest
