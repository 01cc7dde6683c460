/*
 * Exposes a chapter's spawn plan to the field system, from the asset down through its waves to
 * enemy groups and bosses, and adds a check that runs on such assets as they load. The check is
 * added by a static initializer, so no other code has to call for it.
 */
#include "Data/Chapter/EnemySpawnConfiguration.h"

#include "platform/assets/FixtureReader.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void EnemyGroupData::DescribeFields(platform::Fields<EnemyGroupData>& fields) {
    fields.Add("spawnType", &EnemyGroupData::spawnType)
        .Add("spawnTime", &EnemyGroupData::spawnTime)
        .Add("enemyIds", &EnemyGroupData::enemyIds);
}

void BossSpawnData::DescribeFields(platform::Fields<BossSpawnData>& fields) {
    fields.Add("bossId", &BossSpawnData::bossId)
        .Add("spawnTime", &BossSpawnData::spawnTime)
        .Add("bossData", &BossSpawnData::bossData);
}

// Groups, bosses and swarms are separate lists, so a wave can combine them freely. The check below
// counts waves and does not look inside them.
void ChapterWaveData::DescribeFields(platform::Fields<ChapterWaveData>& fields) {
    fields.Add("enemyGroups", &ChapterWaveData::enemyGroups)
        .Add("bossSpawnList", &ChapterWaveData::bossSpawnList)
        .Add("swarmSpawnList", &ChapterWaveData::swarmSpawnList)
        .Add("unrewardableWave", &ChapterWaveData::unrewardableWave);
}

void EnemySpawnConfiguration::DescribeFields(platform::Fields<EnemySpawnConfiguration>& fields) {
    fields.Add("chapterId", &EnemySpawnConfiguration::chapterId)
        .Add("baseValuesConfiguration", &EnemySpawnConfiguration::baseValuesConfiguration)
        .Add("chapterWaves", &EnemySpawnConfiguration::chapterWaves);
}

namespace {

// A chapter without waves would play on with nothing to fight: it is refused as it loads.
[[maybe_unused]] const bool chapterNeedsWaves = platform::FixtureReader::AddConfigCheck(
    "EnemySpawnConfiguration", [](const platform::DataAsset& asset, platform::FixtureContext& context) {
        const auto* chapter = dynamic_cast<const EnemySpawnConfiguration*>(&asset);
        // The cast gives null for an asset of another type, which the check lets pass, as it does
        // a chapter with at least one wave.
        if (!chapter || !chapter->chapterWaves.empty()) return;
        // The scope needs a name to live until the lambda ends; an unnamed temporary would be gone
        // before Fail runs.
        platform::FixtureContext::Scope scope(context, "field \"chapterWaves\"");
        context.Fail("a chapter needs at least one wave");
    });

}  // namespace

PLATFORM_REGISTER_TYPE(EnemySpawnConfiguration)

}  // namespace quorvex
