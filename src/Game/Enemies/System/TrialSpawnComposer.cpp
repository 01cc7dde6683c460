/*
 * Builds a single spawn configuration for a trial by joining the waves of up to three neighbouring
 * chapters and scaling them by the raid modifiers. GetTrialCompositeSpawnConfig drives it: it sets
 * the multiplier fields, gathers the sources, clones them and keeps the result for as long as the
 * key stays the same. The cloning helpers read those fields, so the modifiers must be applied
 * before they run. Chapter configurations are copied and never written to, since a trial must not
 * alter the chapters themselves.
 */
#include "Game/Enemies/System/TrialSpawnComposer.h"

#include "Game/Chapter/BaseValuesConfiguration.h"
#include "Game/Chapter/ChapterConfiguration.h"

namespace quorvex {

namespace {

const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace

TrialSpawnComposer::TrialSpawnComposer(ChapterSpawnConfigGetter getChapterSpawnConfig, EliteTest isEnemyElite)
    : _getChapterSpawnConfig(std::move(getChapterSpawnConfig)), _isEnemyElite(std::move(isEnemyElite)) {}

// Returns a borrowed pointer, or null when there are no chapters, the id is not found or the
// chapter has no spawn configuration. The scan doesn't stop at a match, so the last of two equal
// ids would win.
const EnemySpawnConfiguration* TrialSpawnComposer::GetChapterSpawnConfig(const ChapterConfiguration* chapters,
                                                                         int32_t chapterIndex) {
    if (!chapters) return nullptr;
    const std::string chapterId = chapters->GetChapterIdFromZeroBasedIndex(chapterIndex);
    const level::ChapterData* data = nullptr;
    for (size_t i = 0; i < chapters->chapters.Keys().size(); ++i) {
        if (chapters->chapters.Keys()[i] == chapterId) data = &chapters->chapters.Values()[i];
    }
    return data ? data->enemySpawnConfiguration.Get() : nullptr;
}

// Names everything in the level data that shapes the composite. A new modifier must be added here
// too, or a composite built without it would be served from the cache. Chapter 4 at difficulty 1
// with no raid flags gives 2_2_1_False_False_False_False.
std::string TrialSpawnComposer::KeyFor(const LevelRelatedData& level) {
    const int32_t map = level.currentChapter / 3 + 1;
    const int32_t difficulty = level.currentTrialDifficulty;
    const int32_t count = difficulty == 0 ? 1 : difficulty == 1 ? 2 : 3;
    return std::to_string(map) + "_" + std::to_string(count) + "_" + std::to_string(difficulty) + "_" +
           FlagText(level.raidDoubleBosses) + "_" + FlagText(level.raidTripleEnemySpawning) + "_" +
           FlagText(level.raidDoubleEnemySpawning) + "_" + FlagText(level.raidTougherEnemies);
}

std::shared_ptr<EnemySpawnConfiguration> TrialSpawnComposer::GetTrialCompositeSpawnConfig() {
    if (!_levelState || !_levelState->levelRelatedData) return nullptr;
    const LevelRelatedData& level = *_levelState->levelRelatedData;
    const std::string key = KeyFor(level);
    // Callers with the same key share one object, so a change made through the pointer is seen by
    // all of them.
    if (_trialCompositeSpawnConfig && _trialCompositeKey == key) return _trialCompositeSpawnConfig;

    ApplyRaidModifiersFromLevelData(level);
    const int32_t difficulty = level.currentTrialDifficulty;
    const int32_t count = difficulty == 0 ? 1 : difficulty == 1 ? 2 : 3;
    // Integer division finds the start of the group of three: chapter 5 gives 3, so difficulty 2
    // draws on chapters 3, 4 and 5, counted from zero.
    const int32_t firstChapter = (level.currentChapter / 3) * 3;
    std::vector<Source> sources;
    for (int32_t i = 0; i < count; ++i) {
        const EnemySpawnConfiguration* configuration =
            _getChapterSpawnConfig ? _getChapterSpawnConfig(firstChapter + i) : nullptr;
        if (!configuration || configuration->chapterWaves.empty()) continue;
        // The chapter index stays with its configuration because the elite test needs it for each
        // wave later.
        sources.emplace_back(configuration, firstChapter + i);
    }
    // Nothing is stored on this path, so the next call for this key tries again.
    if (sources.empty()) return nullptr;

    _trialCompositeSpawnConfig = CreateCompositeConfigWithModifiers(sources);
    _trialCompositeKey = key;
    return _trialCompositeSpawnConfig;
}

void TrialSpawnComposer::ApplyRaidModifiersFromLevelData(const LevelRelatedData& level) {
    _trialHealthMultiplier = 1.0f;
    _trialAttackMultiplier = 1.0f;
    _trialEnemySpawnMultiplier = level.raidDoubleEnemySpawning ? 2 : 1;
    // The triple flag concerns elites only, and replaces the doubling instead of stacking with it.
    // With both flags set, ordinary enemies get 2 and elites 3, not 6.
    _trialEliteSpawnMultiplier = level.raidTripleEnemySpawning ? 3 : _trialEnemySpawnMultiplier;
    _trialDoubleBosses = level.raidDoubleBosses;
    if (level.raidTougherEnemies) {
        _trialHealthMultiplier = 1.5f;
        _trialAttackMultiplier = 1.5f;
    }
}

std::shared_ptr<EnemySpawnConfiguration> TrialSpawnComposer::CreateCompositeConfigWithModifiers(
    const std::vector<Source>& sources) {
    auto composite = std::make_shared<EnemySpawnConfiguration>();
    composite->chapterId = sources.front().first->chapterId;
    // Base values come from the first source alone, although the waves come from all of them.
    // Calling front() relies on the caller having turned away an empty list.
    _compositeBaseValues = CloneBaseValuesWithModifiers(*sources.front().first);
    composite->baseValuesConfiguration = _compositeBaseValues;
    for (const auto& [configuration, chapterIndex] : sources) {
        for (const ChapterWaveData& wave : configuration->chapterWaves)
            composite->chapterWaves.push_back(CloneWaveWithModifiers(wave, chapterIndex));
    }
    return composite;
}

std::shared_ptr<BaseValuesConfiguration> TrialSpawnComposer::CloneBaseValuesWithModifiers(
    const EnemySpawnConfiguration& source) const {
    auto clone = std::make_shared<BaseValuesConfiguration>();
    const BaseValuesConfiguration* base = source.baseValuesConfiguration.Get();
    // Without base values the composite gets an empty set rather than a null one.
    if (!base) return clone;
    // With tougher enemies a base health of 100 becomes 150; attack is scaled the same way below.
    for (size_t i = 0; i < base->baseEnemyHealthValues.Count(); ++i)
        clone->baseEnemyHealthValues.Set(base->baseEnemyHealthValues.Keys()[i],
                                         base->baseEnemyHealthValues.Values()[i] * _trialHealthMultiplier);
    for (size_t i = 0; i < base->baseEnemyAttackValues.Count(); ++i)
        clone->baseEnemyAttackValues.Set(base->baseEnemyAttackValues.Keys()[i],
                                         base->baseEnemyAttackValues.Values()[i] * _trialAttackMultiplier);
    return clone;
}

// Waves and groups are rebuilt field by field, so a field added to either type is lost here until
// it is copied too. Swarms and bosses are copied whole.
ChapterWaveData TrialSpawnComposer::CloneWaveWithModifiers(const ChapterWaveData& wave, int32_t chapterIndex) const {
    ChapterWaveData clone;
    clone.unrewardableWave = wave.unrewardableWave;
    for (const EnemyGroupData& group : wave.enemyGroups) {
        EnemyGroupData copy;
        copy.spawnType = group.spawnType;
        copy.spawnTime = group.spawnTime;
        for (size_t i = 0; i < group.enemyIds.Count(); ++i) {
            const std::string& id = group.enemyIds.Keys()[i];
            // A count of 4 becomes 8 under doubling, or 12 for an elite under tripling.
            copy.enemyIds.Set(id, group.enemyIds.Values()[i] * GetSpawnMultiplierForEnemyId(id, chapterIndex));
        }
        clone.enemyGroups.push_back(std::move(copy));
    }
    for (const SwarmSpawnData& swarm : wave.swarmSpawnList) {
        SwarmSpawnData copy = swarm;
        // Swarms take the ordinary multiplier with no elite test, so tripling alone leaves their
        // size unchanged.
        copy.swarmSize = swarm.swarmSize * _trialEnemySpawnMultiplier;
        clone.swarmSpawnList.push_back(std::move(copy));
    }
    for (const BossSpawnData& boss : wave.bossSpawnList) {
        clone.bossSpawnList.push_back(boss);
        // The second boss is an exact copy placed right after the first, so bosses A and B become
        // A, A, B, B.
        if (_trialDoubleBosses) clone.bossSpawnList.push_back(boss);
    }
    return clone;
}

int32_t TrialSpawnComposer::GetSpawnMultiplierForEnemyId(const std::string& enemyId, int32_t chapterIndex) const {
    // Outside a trial the counts stay as they are, whatever the multiplier fields hold. This
    // applies to group enemies; swarms and bosses read the fields directly.
    if (!_levelState || !_levelState->levelRelatedData || !_levelState->levelRelatedData->isTrial) return 1;
    if (_isEnemyElite && _isEnemyElite(enemyId, chapterIndex) && _trialEliteSpawnMultiplier > 1)
        return _trialEliteSpawnMultiplier;
    return _trialEnemySpawnMultiplier;
}

}  // namespace quorvex
