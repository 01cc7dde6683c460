/*
 * Describes a boss's editor data to the platform, from single behaviour steps up to the whole
 * BossData, and gives the boss enums their text names. Each nested record has its own
 * DescribeFields, so a new setting is added both to its struct and to the matching function here.
 */
#include "Data/Enemies/BossData.h"

#include "platform/core/EnumNames.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// An enumerator missing from this table still converts to text, but as its number.
constexpr auto kBossBehaviourStateNames = platform::MakeEnumNames<BossBehaviourState>({
    {BossBehaviourState::Idle, "Idle"},
    {BossBehaviourState::WalkTowardPlayer, "WalkTowardPlayer"},
    {BossBehaviourState::WalkFurtherFromPlayer, "WalkFurtherFromPlayer"},
    {BossBehaviourState::WalkRandom, "WalkRandom"},
    {BossBehaviourState::WalkToCenter, "WalkToCenter"},
    {BossBehaviourState::PrepareToRangedAttack, "PrepareToRangedAttack"},
    {BossBehaviourState::RangedAttack, "RangedAttack"},
    {BossBehaviourState::PrepareToDash, "PrepareToDash"},
    {BossBehaviourState::Dash, "Dash"},
    {BossBehaviourState::EnemySpawning, "EnemySpawning"},
});

constexpr auto kEnemyBossSpawningNames = platform::MakeEnumNames<EnemyBossSpawning>({
    {EnemyBossSpawning::Random, "Random"},
    {EnemyBossSpawning::OnPlayer, "OnPlayer"},
});

// State 9 gives "EnemySpawning", while a value of 10, which has no entry, gives "10".
std::string ToString(BossBehaviourState value) { return kBossBehaviourStateNames.NameOrNumber(value); }
std::string ToString(EnemyBossSpawning value) { return kEnemyBossSpawningNames.NameOrNumber(value); }

// The spawn fields are described for every step, whatever its state, so a Dash step carries them
// too. Nothing here makes minEnemiesSpawn stay at or below maxEnemiesSpawn.
void BossBehaviourData::DescribeFields(platform::Fields<BossBehaviourData>& fields) {
    fields.Add("bossBehaviourState", &BossBehaviourData::bossBehaviourState)
        .Add("behaviourTimeSpan", &BossBehaviourData::behaviourTimeSpan)
        .Add("minEnemiesSpawn", &BossBehaviourData::minEnemiesSpawn)
        .Add("maxEnemiesSpawn", &BossBehaviourData::maxEnemiesSpawn)
        .Add("enemySpawnId", &BossBehaviourData::enemySpawnId);
}

void BossLimitsData::DescribeFields(platform::Fields<BossLimitsData>& fields) {
    fields.Add("yTop", &BossLimitsData::yTop)
        .Add("yBottom", &BossLimitsData::yBottom)
        .Add("xLeft", &BossLimitsData::xLeft)
        .Add("xRight", &BossLimitsData::xRight);
}

// Same four sides as BossLimitsData but a separate record: resizing the body's limits leaves the
// melee reach as it was.
void AttackBoundsOffset::DescribeFields(platform::Fields<AttackBoundsOffset>& fields) {
    fields.Add("top", &AttackBoundsOffset::top)
        .Add("bottom", &AttackBoundsOffset::bottom)
        .Add("left", &AttackBoundsOffset::left)
        .Add("right", &AttackBoundsOffset::right);
}

void SpawnData::DescribeFields(platform::Fields<SpawnData>& fields) {
    fields.Add("bossSpawning", &SpawnData::bossSpawning)
        .Add("offscreenSpawnYOffset", &SpawnData::offscreenSpawnYOffset)
        .Add("borderPadding", &SpawnData::borderPadding);
}

// Wrapping the inner list in a record gives each ranged attack a named field, so BossData can hold
// a list of lists.
void ListOfRangedAttackStateData::DescribeFields(platform::Fields<ListOfRangedAttackStateData>& fields) {
    fields.Add("listRangeAttackData", &ListOfRangedAttackStateData::listRangeAttackData);
}

// rangedAttackData is matched to ranged-attack steps by turn, not by index in bossBehaviourStates.
// With two entries, the third ranged step uses the first entry again, so inserting an entry shifts
// the patterns of later steps.
void BossData::DescribeFields(platform::Fields<BossData>& fields) {
    fields.Add("localizationBossNameKey", &BossData::localizationBossNameKey)
        .Add("spawnData", &BossData::spawnData)
        .Add("shouldSpawnBorder", &BossData::shouldSpawnBorder)
        .Add("limitsFromBorder", &BossData::limitsFromBorder)
        .Add("attackBoundsOffset", &BossData::attackBoundsOffset)
        .Add("bossBehaviourStates", &BossData::bossBehaviourStates)
        .Add("rangedAttackData", &BossData::rangedAttackData);
}

}  // namespace quorvex
