/*
 * Builds a trial's spawn configuration and keeps it until the level data yields a different key. A
 * build first turns the raid flags into multipliers, then gathers the map's chapters that have
 * waves, prepares a scaled value table for each, and clones their waves one chapter after another.
 * A list parallel to the composite's waves remembers which source each came from, and the per-wave
 * value lookup depends on it. The chapters' own configurations are only read, so the modifiers
 * never reach them.
 */
#include "Level/Enemies/System/TrialSpawnComposer.h"

#include "Data/Chapter/BaseValuesConfiguration.h"
#include "Data/Chapter/ChapterConfiguration.h"

namespace quorvex {

namespace {

const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace

TrialSpawnComposer::TrialSpawnComposer(ChapterSpawnConfigGetter getChapterSpawnConfig, EliteTest isEnemyElite)
    : _getChapterSpawnConfig(std::move(getChapterSpawnConfig)), _isEnemyElite(std::move(isEnemyElite)) {}

const EnemySpawnConfiguration* TrialSpawnComposer::GetChapterSpawnConfig(const ChapterConfiguration* chapters,
                                                                         int32_t chapterIndex) {
    if (!chapters) return nullptr;
    const std::string chapterId = chapters->GetChapterIdFromZeroBasedIndex(chapterIndex);
    const level::ChapterData* data = nullptr;
    // Keys and values are parallel lists. Scanning them lets an unknown id end in null.
    for (size_t i = 0; i < chapters->chapters.Keys().size(); ++i) {
        if (chapters->chapters.Keys()[i] == chapterId) data = &chapters->chapters.Values()[i];
    }
    return data ? data->enemySpawnConfiguration.Get() : nullptr;
}

// The key holds every level field that the build reads, so a new modifier must be added here too
// or a stale composite would be reused. Chapter index 4 at difficulty 1 with only double bosses
// gives "2_2_1_True_False_False_False".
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
    if (_trialCompositeSpawnConfig && _trialCompositeKey == key) return _trialCompositeSpawnConfig;

    // Must run before the composite is created, because cloning waves and scaling values both read
    // the multipliers set here.
    ApplyRaidModifiersFromLevelData(level);
    const int32_t difficulty = level.currentTrialDifficulty;
    // Has to match the count in KeyFor: difficulty 0 takes one chapter, 1 takes two, and any other
    // value takes three.
    const int32_t count = difficulty == 0 ? 1 : difficulty == 1 ? 2 : 3;
    // Integer division rounds down to the map's first chapter: index 5 gives 3, so a three-chapter
    // trial reads indices 3, 4 and 5.
    const int32_t firstChapter = (level.currentChapter / 3) * 3;
    std::vector<Source> sources;
    for (int32_t i = 0; i < count; ++i) {
        const EnemySpawnConfiguration* configuration =
            _getChapterSpawnConfig ? _getChapterSpawnConfig(firstChapter + i) : nullptr;
        // A skipped chapter leaves no gap in the sources, and each source carries its real chapter
        // index for the elite test.
        if (!configuration || configuration->chapterWaves.empty()) continue;
        sources.emplace_back(configuration, firstChapter + i);
    }
    if (sources.empty()) return nullptr;

    _trialCompositeSpawnConfig = CreateCompositeConfigWithModifiers(sources);
    _trialCompositeKey = key;
    return _trialCompositeSpawnConfig;
}

void TrialSpawnComposer::ApplyRaidModifiersFromLevelData(const LevelRelatedData& level) {
    // Reset first, since the multipliers outlive a build and would otherwise carry over from the
    // previous trial.
    _trialHealthMultiplier = 1.0f;
    _trialAttackMultiplier = 1.0f;
    _trialEnemySpawnMultiplier = level.raidDoubleEnemySpawning ? 2 : 1;
    // The triple flag affects elites alone and replaces the double instead of stacking. With both
    // flags set, a group of 4 becomes 8 ordinary enemies or 12 elites.
    _trialEliteSpawnMultiplier = level.raidTripleEnemySpawning ? 3 : _trialEnemySpawnMultiplier;
    _trialDoubleBosses = level.raidDoubleBosses;
    if (level.raidTougherEnemies) {
        _trialHealthMultiplier = 1.5f;
        _trialAttackMultiplier = 1.5f;
    }
}

std::shared_ptr<EnemySpawnConfiguration> TrialSpawnComposer::CreateCompositeConfigWithModifiers(
    const std::vector<Source>& sources) {
    // Each chapter's waves fight at that chapter's values, so a trial's later chapter is as hard
    // as the chapter itself; an enemy a chapter does not list (a boss's minion, say) falls back to
    // the other chapters' values, in order.
    _sourceValues.clear();
    // These lists are rebuilt together with the composite, so pointers handed out earlier by
    // GetWaveValues do not survive a rebuild.
    _sourceBaseValues.clear();
    _waveSources.clear();
    for (size_t own = 0; own < sources.size(); ++own) {
        auto values = std::make_shared<BaseValuesConfiguration>();
        // The own chapter goes first because later calls only fill in missing ids. With three
        // sources, the second one's table is filled in the order second, first, third.
        AddBaseValuesWithModifiers(*sources[own].first, *values);
        for (size_t other = 0; other < sources.size(); ++other) {
            if (other != own) AddBaseValuesWithModifiers(*sources[other].first, *values);
        }
        // This view carries an id and values but no waves. It exists to be returned by
        // GetWaveValues.
        auto view = std::make_shared<EnemySpawnConfiguration>();
        view->chapterId = sources[own].first->chapterId;
        view->baseValuesConfiguration = values;
        _sourceBaseValues.push_back(std::move(values));
        _sourceValues.push_back(std::move(view));
    }

    auto composite = std::make_shared<EnemySpawnConfiguration>();
    // Needs at least one source, which the caller ensures by returning early on an empty list.
    composite->chapterId = sources.front().first->chapterId;
    composite->baseValuesConfiguration = _sourceBaseValues.front();
    for (size_t source = 0; source < sources.size(); ++source) {
        const auto& [configuration, chapterIndex] = sources[source];
        for (const ChapterWaveData& wave : configuration->chapterWaves) {
            composite->chapterWaves.push_back(CloneWaveWithModifiers(wave, chapterIndex));
            // Must stay in step with the push above. If the first source has 10 waves and the
            // second 8, composite wave 12 sits at index 11 and maps to the second source.
            _waveSources.push_back(source);
        }
    }
    return composite;
}

const EnemySpawnConfiguration* TrialSpawnComposer::GetWaveValues(int32_t wave) const {
    if (!_trialCompositeSpawnConfig || wave < 1 || static_cast<size_t>(wave) > _waveSources.size()) return nullptr;
    return _sourceValues[_waveSources[static_cast<size_t>(wave - 1)]].get();
}

// Adds the source's values of the ids not yet present, scaled by the trial's multipliers.
void TrialSpawnComposer::AddBaseValuesWithModifiers(const EnemySpawnConfiguration& source,
                                                    BaseValuesConfiguration& into) const {
    const BaseValuesConfiguration* base = source.baseValuesConfiguration.Get();
    // A source without base values adds nothing, and its enemies rely on the tables of the other
    // sources.
    if (!base) return;
    for (size_t i = 0; i < base->baseEnemyHealthValues.Count(); ++i) {
        const std::string& id = base->baseEnemyHealthValues.Keys()[i];
        // Health and attack are checked separately, so an id can take its health from one chapter
        // and its attack from another. Scaling happens only on insertion, so an id is never
        // multiplied twice: at 1.5, a base of 100 is stored as 150.
        if (!into.baseEnemyHealthValues.ContainsKey(id))
            into.baseEnemyHealthValues.Set(id, base->baseEnemyHealthValues.Values()[i] * _trialHealthMultiplier);
    }
    for (size_t i = 0; i < base->baseEnemyAttackValues.Count(); ++i) {
        const std::string& id = base->baseEnemyAttackValues.Keys()[i];
        if (!into.baseEnemyAttackValues.ContainsKey(id))
            into.baseEnemyAttackValues.Set(id, base->baseEnemyAttackValues.Values()[i] * _trialAttackMultiplier);
    }
}

// Copies the wave into a fresh object, since writing the multiplied counts into the source would
// change the chapter itself and compound on the next build.
ChapterWaveData TrialSpawnComposer::CloneWaveWithModifiers(const ChapterWaveData& wave, int32_t chapterIndex) const {
    ChapterWaveData clone;
    clone.unrewardableWave = wave.unrewardableWave;
    for (const EnemyGroupData& group : wave.enemyGroups) {
        EnemyGroupData copy;
        copy.spawnType = group.spawnType;
        copy.spawnTime = group.spawnTime;
        for (size_t i = 0; i < group.enemyIds.Count(); ++i) {
            const std::string& id = group.enemyIds.Keys()[i];
            copy.enemyIds.Set(id, group.enemyIds.Values()[i] * GetSpawnMultiplierForEnemyId(id, chapterIndex));
        }
        clone.enemyGroups.push_back(std::move(copy));
    }
    for (const SwarmSpawnData& swarm : wave.swarmSpawnList) {
        SwarmSpawnData copy = swarm;
        // Swarms take the ordinary multiplier without an elite test, so the triple flag does not
        // enlarge them.
        copy.swarmSize = swarm.swarmSize * _trialEnemySpawnMultiplier;
        clone.swarmSpawnList.push_back(std::move(copy));
    }
    for (const BossSpawnData& boss : wave.bossSpawnList) {
        clone.bossSpawnList.push_back(boss);
        // A boss entry has its own place in the list rather than a count, so doubling adds it
        // again right after itself. WaveSystem counts list entries and so expects two kills.
        if (_trialDoubleBosses) clone.bossSpawnList.push_back(boss);
    }
    return clone;
}

// The chapter index is that of the wave's source chapter, which can differ from the level's
// current chapter. Outside a trial the count stays unchanged.
int32_t TrialSpawnComposer::GetSpawnMultiplierForEnemyId(const std::string& enemyId, int32_t chapterIndex) const {
    if (!_levelState || !_levelState->levelRelatedData || !_levelState->levelRelatedData->isTrial) return 1;
    if (_isEnemyElite && _isEnemyElite(enemyId, chapterIndex) && _trialEliteSpawnMultiplier > 1)
        return _trialEliteSpawnMultiplier;
    return _trialEnemySpawnMultiplier;
}

}  // namespace quorvex
