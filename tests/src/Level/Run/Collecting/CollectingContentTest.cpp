/*
 * Loads the shipped level content from the repository folder and checks relations between its
 * numbers instead of fixed values, so retuning passes as long as the order holds. The fixture sets
 * the content root before a test body runs, and each test loads its assets by path and asserts
 * that they are present before reading them. The magnet test goes further and drives the
 * collectors of an instantiated player.
 */
#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

#include "Level/Run/Collecting/CollectingAnimationConfiguration.h"
#include "Level/Run/Collecting/GlomitesTiersConfiguration.h"
#include "Level/Run/Collecting/PlayerGenericCollectingComponent.h"
#include "Level/Run/Collecting/PlayerGlomitesCollectingComponent.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::CollectingContentTest {

namespace {

// The runtime is a member, so it already exists when the constructor body sets the content root.
// Both happen afresh for each test.
struct CollectingContentTest : ::testing::Test {
    platform::Runtime runtime;
    CollectingContentTest() { platform::ContentAssets::Current().SetRoot(support::RepoContentFolder()); }
};

}  // namespace

TEST_F(CollectingContentTest, TiersGrowAndBiggerGlomitesWeighMore) {
    auto tiers = platform::BuiltinAssets::Load<GlomitesTiersConfiguration>("Level/GlomitesTiersConfiguration");
    ASSERT_FALSE(tiers.IsNull());
    const auto& list = tiers->tierRequirementDataList;
    ASSERT_FALSE(list.empty());
    EXPECT_GT(list.front(), 0.0f) << "a tier of 0 would fill every frame";
    // Equal neighbours pass but a drop does not: 10, 10, 20 is accepted, while 10, 20, 15 fails at
    // index 2.
    for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i], list[i - 1]) << i;
    // A tier far beyond the list has to fall back to the last entry instead of reading out of
    // range.
    EXPECT_EQ(tiers->GetTierRequirement(1000), list.back());

    // Starting at 0 also forces the smallest glomite to be worth something.
    float previous = 0.0f;
    for (auto type : {BakedDropType::SmallGlomite, BakedDropType::MediumGlomite, BakedDropType::LargeGlomite,
                      BakedDropType::ExtraLargeGlomite}) {
        EXPECT_GT(tiers->GetGlomiteValue(type), previous);
        previous = tiers->GetGlomiteValue(type);
    }
    EXPECT_GT(tiers->completionThreshold, 0.0f);
    EXPECT_LE(tiers->completionThreshold, 1.0f);
    EXPECT_GE(tiers->multipleTierRequirement, 0);
}

TEST_F(CollectingContentTest, FlightsEndAtThePlayerAndLongerOnesTakeLonger) {
    auto animation =
        platform::BuiltinAssets::Load<CollectingAnimationConfiguration>("Level/CollectingAnimationConfiguration");
    ASSERT_FALSE(animation.IsNull());
    EXPECT_GT(animation->glomiteAnimationDuration, 0.0f);
    // Both axes must run from 0 to 1, otherwise a flight would start away from the drop or stop
    // short of the player.
    for (const auto* curve : {&animation->glomiteTranslationCurveX, &animation->glomiteTranslationCurveY}) {
        EXPECT_NEAR(curve->Evaluate(0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(curve->Evaluate(1.0f), 1.0f, 1e-6f);
    }
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) EXPECT_GT(animation->genericScaleCurve.Evaluate(t), 0.0f) << t;

    // This has to hold before going on, because twice the distance lies beyond the range only if
    // the range is positive.
    ASSERT_GT(animation->maxConsideredDistance, 0.0f);
    EXPECT_FLOAT_EQ(animation->CalculateDistanceBasedDuration(0.0f), animation->minAnimationDuration);
    EXPECT_FLOAT_EQ(animation->CalculateDistanceBasedDuration(2 * animation->maxConsideredDistance),
                    animation->maxAnimationDuration);
    // Flat stretches are allowed here; the strict comparison after the loop is what rules out one
    // duration for all distances.
    float previous = 0.0f;
    for (float distance = 0.0f; distance <= animation->maxConsideredDistance; distance += 1.0f) {
        const float duration = animation->CalculateDistanceBasedDuration(distance);
        EXPECT_GE(duration, previous) << distance;
        previous = duration;
    }
    EXPECT_LT(animation->minAnimationDuration, animation->maxAnimationDuration);
}

// The magnet replaces both collectors' radii with its bonus, so each of its levels must reach
// further than the radius the player starts with and than the level before.
TEST_F(CollectingContentTest, EveryMagnetLevelWidensBothShippedCollectors) {
    auto player = platform::BuiltinAssets::Load<platform::GameObject>("Level/Player/Player");
    auto powerups = platform::BuiltinAssets::Load<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    ASSERT_FALSE(player.IsNull());
    ASSERT_FALSE(powerups.IsNull());
    ASSERT_TRUE(powerups->passivePowerupsDict.ContainsKey(PowerupId::Magnet));
    const auto& bonuses = powerups->passivePowerupsDict.At(PowerupId::Magnet).passivePrefabsDict;
    ASSERT_FALSE(bonuses.Keys().empty());
    // The bonuses are applied to an instance, since enlarging the range changes the collider's
    // radius.
    platform::GameObject* copy = platform::Instantiate(player.Get());
    std::vector<PlayerCollectingComponentBase*> collectors{copy->FindInChildren<PlayerGlomitesCollectingComponent>(true),
                                                           copy->FindInChildren<PlayerGenericCollectingComponent>(true)};
    for (auto* collector : collectors) {
        ASSERT_NE(collector, nullptr);
        auto* circle = dynamic_cast<platform::CircleCollider2D*>(collector->CollectCollider());
        ASSERT_NE(circle, nullptr);
        // The first comparison is against the shipped radius, later ones against the level before.
        // Two levels with the same reach fail.
        float previous = circle->radius;
        for (size_t level = 0; level < bonuses.Keys().size(); ++level) {
            collector->EnlargeMagnetRange(bonuses.Values()[level]);
            EXPECT_GT(circle->radius, previous) << collector->gameObject()->name << " at magnet level " << level + 1;
            previous = circle->radius;
        }
    }
}

}  // namespace quorvex::tests::CollectingContentTest
