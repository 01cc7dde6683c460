/*
 * Checks the damage, critical and cooldown formulas of the power-up base class against small
 * hand-worked numbers, and the way a detector passes contacts on to it. The fixture gives a
 * recording controller fake player stats and a queue of random draws, and each test sets those and
 * the parameters before calling a formula. Parameter lookup is also tested directly, including its
 * errors. The last test lets the physics step produce a real trigger contact.
 */
#include "Level/Powerups/PowerupComponentBaseClass.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Exceptions.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "Level/Powerups/PowerupCollisionDetector.h"
#include "PowerupFakes.h"
#include "support/FakePlayerStatsSystem.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupComponentBaseClassTest {

namespace {

// Reads PowerupObject inside the callback. The stored pointer therefore shows what had been set by
// the time the contact arrived, not what was set afterwards.
class RecordingController : public PowerupComponentBaseClass {
public:
    void HandleTriggerBegin(platform::Collider2D* other) override {
        seenObject = PowerupObject();
        triggered = other;
    }
    void HandleCollisionBegin(const platform::Collision& collision) override {
        seenObject = PowerupObject();
        collided = collision.gameObject;
    }
    platform::GameObject* seenObject = nullptr;
    platform::Collider2D* triggered = nullptr;
    platform::GameObject* collided = nullptr;
};

class PowerupFormulas : public ::testing::Test {
protected:
    PowerupFormulas() {
        controller = platform::GameObject::Create("effect")->AddComponent<RecordingController>();
        // The formulas tested here need only the stats and the random source, so the other
        // dependencies are null. The fixture keeps its own pointers to both fakes, so a test can
        // change them after this call.
        controller->Inject(stats, nullptr, nullptr, nullptr);
        controller->SetRandomSource(random);
    }
    void SetParameters(PowerupParameters parameters) {
        controller->SetParameters(std::make_shared<const PowerupParameters>(std::move(parameters)));
    }

    // Declared first so that it exists before the constructor body creates a game object, and is
    // destroyed after the other members.
    platform::Runtime runtime;
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<fakes::RandomSource> random = fakes::QueuedUnitDraws();
    RecordingController* controller = nullptr;
};

// Half of 3 is 1.5, rounded up to 2. A critical raises the percentage before rounding: doubled to
// 100 it gives 3, whereas doubling the rounded 2 would give 4. The player's chance of 10 counts
// although the power-up adds 0, so the draw 0.5 misses and 0.05 hits.
TEST_F(PowerupFormulas, DamageRoundsUpAndACriticalMultipliesThePercentageFirst) {
    stats->attack = 3;
    stats->criticalChance = 10;
    SetParameters({{PowerupStats::Damage, 50}, {PowerupStats::CriticalChance, 0}});
    random->unitDraws = {0.5f, 0.05f};
    const PowerupDamage plain = controller->CalculatePowerupDamage();
    const PowerupDamage critical = controller->CalculatePowerupDamage();
    EXPECT_EQ(plain.damage, 2);
    EXPECT_FALSE(plain.isCritical);
    EXPECT_EQ(critical.damage, 3);
    EXPECT_TRUE(critical.isCritical);
}

// Equality is not a critical: at 30 percent a draw of 0.3 misses and 0.29 hits. For the same
// reason a chance of 0 misses even on a draw of 0, and a chance of 100 misses on a draw of exactly
// 1.
TEST_F(PowerupFormulas, CriticalRollComparesStrictlyBelowTheChance) {
    struct Case {
        float chance;
        float draw;
        bool critical;
    };
    for (const Case& c : {Case{0, 0.0f, false}, Case{0, 0.5f, false}, Case{100, 0.0f, true}, Case{100, 0.999f, true},
                          Case{100, 1.0f, false}, Case{30, 0.3f, false}, Case{30, 0.29f, true}}) {
        SetParameters({{PowerupStats::Damage, 100}, {PowerupStats::CriticalChance, c.chance}});
        random->unitDraws = {c.draw};
        EXPECT_EQ(controller->CalculatePowerupDamage().isCritical, c.critical) << c.chance << " " << c.draw;
    }
}

// A negative percentage shortens the wait and a positive one lengthens it: 5 becomes 4 at -20 and
// 6 at 20. At -150 the plain result would be -2.5, which is held at 0. The delay between damage
// ticks follows the same rule.
TEST_F(PowerupFormulas, CooldownsFollowTheSignedReductionAndNeverGoNegative) {
    struct Case {
        float cdr;
        float cooldown;
        float dotDelay;
    };
    SetParameters({{PowerupStats::Cooldown, 5}, {PowerupStats::DamageOverTimeDelay, 0.5f}});
    for (const Case& c : {Case{-20, 4, 0.4f}, Case{20, 6, 0.6f}, Case{0, 5, 0.5f}, Case{-100, 0, 0}, Case{-150, 0, 0}}) {
        stats->cdrPercentage = c.cdr;
        EXPECT_FLOAT_EQ(controller->CalculatePowerupCooldown(), c.cooldown) << c.cdr;
        EXPECT_FLOAT_EQ(controller->CalculatePowerupCooldownForDOT(), c.dotDelay) << c.cdr;
    }
}

TEST_F(PowerupFormulas, DamageOverTimeIsTheTickPercentageOfAttackAndAMissingParameterFails) {
    stats->attack = 7;
    SetParameters({{PowerupStats::DamageOverTime, 15}});
    // 15 percent of 7 is 1.05, which rounds up to 2.
    EXPECT_EQ(controller->CalculatePowerupDamageOverTime(), 2);
    EXPECT_THROW(controller->CalculatePowerupCooldown(), platform::KeyNotFoundException);
}

TEST(PowerupParametersTest, AStatListedTwiceIsRefused) {
    auto map = MakePowerupParameters({{PowerupStats::Damage, 1}, {PowerupStats::Cooldown, 2}});
    EXPECT_FLOAT_EQ(map->at(PowerupStats::Cooldown), 2);
    EXPECT_THROW(MakePowerupParameters({{PowerupStats::Damage, 1}, {PowerupStats::Damage, 2}}),
                 platform::InvalidDataException);
    // Caught by hand because EXPECT_THROW does not check the message, which must give the stat's
    // name. FAIL covers the case where nothing is thrown.
    try {
        GetPowerupParameter(*map, PowerupStats::GlueSpeed);
        FAIL();
    } catch (const platform::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "The given key 'GlueSpeed' was not present in the dictionary.");
    }
}

TEST_F(PowerupFormulas, ADetectorNamesItsObjectBeforeForwardingTheContact) {
    auto* rayObject = platform::GameObject::Create("ray");
    rayObject->transform()->SetParent(controller->transform(), false);
    auto* beam = rayObject->AddComponent<platform::BoxCollider2D>();
    // Makes the contact a trigger, so it arrives through HandleTriggerBegin and not as a
    // collision.
    beam->isTrigger = true;
    auto* detector = rayObject->AddComponent<PowerupCollisionDetector>();
    detector->SetPowerupComponent(controller);

    auto* enemy = platform::GameObject::Create("enemy");
    auto* body = enemy->AddComponent<platform::Body2D>();
    // Without gravity the enemy stays where it was created, overlapping the beam.
    body->gravityScale = 0;
    enemy->AddComponent<platform::BoxCollider2D>();
    runtime.Step();

    EXPECT_EQ(controller->seenObject, rayObject);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(controller->triggered, nullptr);
    EXPECT_EQ(controller->triggered->gameObject(), enemy);
}

}  // namespace

}  // namespace quorvex::tests::PowerupComponentBaseClassTest
