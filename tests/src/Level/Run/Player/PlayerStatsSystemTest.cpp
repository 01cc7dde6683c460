#include "Level/Run/Player/PlayerStatsSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"
#include "support/TestProfile.h"

#include "../LevelFakes.h"
#include "Level/Enemies/WaveSystem.h"

using namespace quorvex;
using namespace quorvex::levelfakes;

namespace quorvex::tests::PlayerStatsSystemTest {

namespace {

// The counter is read at the time of the request, so a test can change it between two reads of the
// same stat.
class FakeBigSkills : public platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                       PlayerStateGetCurrentEvolveUnlockedBigSkillResponse> {
public:
    PlayerStateGetCurrentEvolveUnlockedBigSkillResponse Invoke(const PlayerStateGetCurrentEvolveUnlockedBigSkillRequest&) override {
        return {counter};
    }
    int32_t counter = 0;
};

class FakeQuests : public platform::IPublisher<QuestTrackingMessage> {
public:
    void Publish(const QuestTrackingMessage& message) override { published.push_back(message); }
    std::vector<QuestTrackingMessage> published;
};

// Base speed 10 reads as speed 1 within the limits 0.5 to 2, and armor 10 against 100 takes 10/110
// of a hit. The expected numbers below rest on these values.
PlayerStatsConfiguration BaseConfig() {
    PlayerStatsConfiguration config;
    config.baseSpeedMovement = 10;
    config.minimumSpeedMovement = 0.5f;
    config.maximumSpeedMovement = 2;
    config.baseArmor = 10;
    config.diminishArmor = 100;
    config.baseCdr = 2;
    return config;
}

class PlayerStatsSystemTest : public ::testing::Test {
protected:
    PlayerStatsSystemTest() {
        // Levels 1 and 2 give 10 and 20 percent. Higher levels have no entry, which the attack
        // test uses with level 9.
        PassivePowerupEntry bonuses;
        bonuses.passivePrefabsDict.Set(PowerupLevel::Level1, 10);
        bonuses.passivePrefabsDict.Set(PowerupLevel::Level2, 20);
        for (PowerupId id : {PowerupId::MaxHealth, PowerupId::Armor, PowerupId::Attack}) powerups->passivePowerupsDict.Set(id, bonuses);
        levelState->playerRelatedData->playerCurrentHp = 100;
        stats.Inject(levelState);
        // Wave 4 is the highest one a test starts, so five entries are enough.
        spawnConfig->chapterWaves.resize(5);
        waves->InitializeChapterWaves(spawnConfig, nullptr);
    }

    // The character's stat comes from a found secret of that value (a critical secret is in percent).
    void CharacterStat(PowerupId id, int32_t value) {
        // Count plus one gives a new key for each call while the keys run on without gaps, so two
        // stats set in one test do not overwrite each other.
        const int32_t secret = static_cast<int32_t>(profile.tables.secrets->_secretsData.Count()) + 1;
        SecretData data;
        data.ability = id;
        data.abilityValue = value;
        profile.tables.secrets->_secretsData.Set(secret, data);
        profile.FindSecret(secret);
    }
    // Appends without looking for an earlier entry or checking the level, so a test should own a
    // powerup once and may pass a level that has no bonus.
    void Own(PowerupId id, int32_t level) {
        levelState->powerupRelatedData->powerupLevelStateDataList.push_back({id, level, 0});
    }
    // Shares the fixture's powerups, character, quests and big skills, but does not inject the
    // level state; a caller that needs it does so itself. The wave system may be null.
    PlayerStatsSystem Make(PlayerStatsConfiguration config, std::shared_ptr<IWaveSystem> waveSystem) {
        return PlayerStatsSystem(config, powerups, character, quests, std::move(waveSystem), bigSkills);
    }

    platform::Runtime runtime;
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    std::shared_ptr<PowerupSystemConfiguration> powerups = std::make_shared<PowerupSystemConfiguration>();
    support::TestProfile profile;
    std::shared_ptr<CharacterStatsSystem> character = profile.MakeCharacterStats();
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    std::shared_ptr<FakeBigSkills> bigSkills = std::make_shared<FakeBigSkills>();
    std::shared_ptr<EnemySpawnConfiguration> spawnConfig = std::make_shared<EnemySpawnConfiguration>();
    std::shared_ptr<WaveSystem> waves = std::make_shared<WaveSystem>(std::make_shared<FakeLocalization>());
    // Declared last because its initialiser uses the members above. It is built before the
    // constructor body fills in the bonuses and sees them later through the shared configuration.
    PlayerStatsSystem stats{BaseConfig(), powerups, character, quests, waves, bigSkills};
};

TEST_F(PlayerStatsSystemTest, SpeedIsTheSquaredBaseClampedThenSlowedButNeverBelowTheMinimum) {
    struct Case {
        float slowdown, speed;
    };
    // Slowdown 30 leaves 70 percent of speed 1. At 60 the result would be 0.4 and at 90 it would
    // be 0.1, so both are raised to the minimum of 0.5.
    for (const Case& c : {Case{0, 1.0f}, Case{30, 0.7f}, Case{60, 0.5f}, Case{90, 0.5f}}) {
        stats.ApplySpeedModifier(c.slowdown);
        EXPECT_FLOAT_EQ(stats.GetStat(PlayerStats::PlayerSpeedMovement), c.speed) << c.slowdown;
    }
    // One removal is enough after four applied slowdowns; otherwise the maximum of 2 could not be
    // reached below.
    stats.RemoveSpeedModifier();
    CharacterStat(PowerupId::Speed, 100);
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStats::PlayerSpeedMovement), 2.0f) << "clamped to the maximum";
}

TEST_F(PlayerStatsSystemTest, ArmorPassiveMoreThanDoublesTheArmorAndNoArmorTakesNothing) {
    EXPECT_FLOAT_EQ(stats.GetArmorRatio(), 10.0f / 110.0f);
    // Level 2 means 20 percent. The raised armor of 12 is added to the base of 10, giving 22 and a
    // ratio of 22/122. A hit of 122 then costs 122 - 22 = 100.
    Own(PowerupId::Armor, 2);
    EXPECT_FLOAT_EQ(stats.GetArmorRatio(), 22.0f / 122.0f);
    stats.DealDamageToPlayer(122);
    EXPECT_FLOAT_EQ(levelState->playerRelatedData->playerCurrentHp, 100 - 100);

    PlayerStatsConfiguration bare = BaseConfig();
    bare.baseArmor = 0;
    // Armor and diminish both at 0 would make the ratio 0/0. It has to come out as 0, or the
    // damage, and with it the health, would become NaN.
    bare.diminishArmor = 0;
    auto unarmored = Make(bare, waves);
    unarmored.Inject(levelState);
    levelState->powerupRelatedData->powerupLevelStateDataList.clear();
    EXPECT_EQ(unarmored.GetArmorRatio(), 0.0f);
    unarmored.DealDamageToPlayer(7);
    EXPECT_FLOAT_EQ(levelState->playerRelatedData->playerCurrentHp, -7) << "health is not clamped and never NaN";
}

TEST_F(PlayerStatsSystemTest, HealthAttackAndTheirPowerupValues) {
    CharacterStat(PowerupId::MaxHealth, 200);
    CharacterStat(PowerupId::Attack, 10);
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStats::PlayerMaxHealth), 200);
    EXPECT_EQ(stats.CalculateActivePowerupStat(PowerupId::Attack, 15), 2) << "1.5 rounded up";
    EXPECT_EQ(stats.CalculateActivePowerupStat(PowerupId::MaxHealth, 50), 100);
    Own(PowerupId::MaxHealth, 2);
    Own(PowerupId::Attack, 9);
    // 200 plus 20 percent is 240. The refill further down still stops at 200, because it leaves
    // the passive out, while listeners are told the raised maximum.
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStats::PlayerMaxHealth), 240);
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStats::PlayerDamage), 10) << "a level without a bonus adds nothing";
    EXPECT_EQ(stats.CalculateActivePowerupStat(PowerupId::Magnet, 10), 0);

    float shownHealth = 0, shownMax = 0;
    auto subscription = stats.SubscribeOnPlayerHealthChanged([&](float current, float maximum) {
        shownHealth = current;
        shownMax = maximum;
    });
    stats.SetPlayerHealth(true);
    EXPECT_FLOAT_EQ(levelState->playerRelatedData->playerCurrentHp, 200) << "the character stat alone";
    EXPECT_FLOAT_EQ(shownHealth, 200);
    EXPECT_FLOAT_EQ(shownMax, 240);
    stats.SetPlayerHealth(false);
    EXPECT_FLOAT_EQ(levelState->playerRelatedData->playerCurrentHp, 200);
}

TEST_F(PlayerStatsSystemTest, AttackDoublesInTheFirstThreeWavesFromTheFourthBigSkill) {
    CharacterStat(PowerupId::Attack, 10);
    auto noWaves = Make(BaseConfig(), nullptr);
    struct Case {
        int32_t counter, wave;
        float attack;
    };
    // Doubling needs both a counter of at least 4 and a wave up to 3. The last case fails on the
    // counter, which leaves the plain attack of 10 for the multiplier check after the loop.
    for (const Case& c : {Case{4, 1, 20}, Case{4, 3, 20}, Case{4, 4, 10}, Case{5, 2, 20}, Case{3, 1, 10}}) {
        bigSkills->counter = c.counter;
        waves->StartWave(c.wave, std::make_shared<FakeHudScreen>(), {});
        EXPECT_FLOAT_EQ(stats.GetStat(PlayerStats::PlayerDamage), c.attack) << c.counter << " in wave " << c.wave;
        EXPECT_FLOAT_EQ(noWaves.GetStat(PlayerStats::PlayerDamage), 10);
    }
    stats.SetDamageMultiplier(1.5f);
    EXPECT_FLOAT_EQ(stats.GetStat(PlayerStats::PlayerDamage), 15);
}

TEST_F(PlayerStatsSystemTest, CountersMirrorIntoTheLevelStateAndPublishQuests) {
    levelState->levelRelatedData->basicEnemyKillCount = 2;
    levelState->levelRelatedData->currentEnemyKillCount = 5;
    // Injected again so that the system starts from the counts just set, not from those it saw in
    // the fixture.
    stats.Inject(levelState);
    // The fraction is dropped: 2 + 3 basic kills make 5. Basic kills also count as current ones,
    // so the other counter goes 5 + 3 + 1 = 9.
    stats.IncrementStat(PlayerStats::BasicEnemyKillCount, 3.7f);
    stats.IncrementStat(PlayerStats::CurrentEnemyKillCount, 1);
    stats.IncrementStat(PlayerStats::CurrentCoinCount, 25);
    // Damage is not a counted event: three messages are expected from four increments.
    stats.IncrementStat(PlayerStats::PlayerDamage, 4);
    const auto& level = *levelState->levelRelatedData;
    EXPECT_EQ(level.basicEnemyKillCount, 5);
    EXPECT_EQ(level.currentEnemyKillCount, 9);
    EXPECT_EQ(level.currentCoinCount, 25);
    EXPECT_EQ(stats.GetStat(PlayerStats::CurrentLifeCount), 0);
    EXPECT_EQ(stats.GetStat(static_cast<PlayerStats>(99)), -1);
    using E = QuestTrackingMessage::QuestEventType;
    ASSERT_EQ(quests->published.size(), 3u);
    EXPECT_EQ(quests->published[0].eventType, E::EnemyKilled);
    EXPECT_EQ(quests->published[0].amount, 1) << "one per kill report, whatever the count";
    EXPECT_EQ(quests->published[1].eventType, E::EnemyKilled);
    EXPECT_EQ(quests->published[2].eventType, E::CoinsEarned);
    EXPECT_EQ(quests->published[2].amount, 25);
}

TEST_F(PlayerStatsSystemTest, CriticalBonusesAreFractionsInContentAndRefusedOtherwise) {
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto content = platform::BuiltinAssets::Load<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    ASSERT_FALSE(content.IsNull());
    EXPECT_NO_THROW(content->CheckCriticalBonuses());
    EXPECT_FLOAT_EQ(content->GetPassiveBonus(PowerupId::Critical, PowerupLevel::Level1), 0.05f);

    CharacterStat(PowerupId::Critical, 10);
    // The two sources use different units. The secret's 10 is a percentage, 0.10, and the
    // content's bonus is already the fraction 0.05; together they give 0.15.
    auto fromContent = PlayerStatsSystem(BaseConfig(), content, character, quests, waves, bigSkills);
    fromContent.Inject(levelState);
    Own(PowerupId::Critical, 1);
    EXPECT_FLOAT_EQ(fromContent.GetStat(PlayerStats::PlayerCriticChance), 0.15f);

    PassivePowerupEntry percent;
    percent.passivePrefabsDict.Set(PowerupLevel::Level2, 5);
    // The fixture's own system was built before this entry existed. The check runs on
    // construction, so the Make call below is what has to throw.
    powerups->passivePowerupsDict.Set(PowerupId::Critical, percent);
    try {
        Make(BaseConfig(), waves);
        FAIL() << "a percentage was taken as a Critical bonus";
    } catch (const platform::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "The Critical passive bonus of Level2 is 5; it must be a fraction from 0 to 1 (0.05 for 5 %).");
    }
}

}  // namespace

}  // namespace quorvex::tests::PlayerStatsSystemTest
