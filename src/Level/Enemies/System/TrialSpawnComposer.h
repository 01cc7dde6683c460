#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Level/LevelState.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"

namespace quorvex {

class BaseValuesConfiguration;
class ChapterConfiguration;

// Joins the waves of one, two or three chapters of a map into the spawn configuration of a
// trial, with the trial's modifiers on counts, bosses and base values. Built once per key.
class TrialSpawnComposer {
public:
    using ChapterSpawnConfigGetter = std::function<const EnemySpawnConfiguration*(int32_t chapterIndex)>;
    // Whether the enemy's loaded template is an elite; may start loading it.
    using EliteTest = std::function<bool(const std::string& enemyId, int32_t chapterIndex)>;

    TrialSpawnComposer(ChapterSpawnConfigGetter getChapterSpawnConfig, EliteTest isEnemyElite);

    void Inject(std::shared_ptr<LevelState> levelState) { _levelState = std::move(levelState); }

    // Null without a level state, or when none of the map's chapters has waves.
    std::shared_ptr<EnemySpawnConfiguration> GetTrialCompositeSpawnConfig();
    // The values that the enemies of the built composite's wave (one-based) fight with: the chapter
    // id and base values of the chapter the wave came from, with the trial's modifiers. An id that
    // chapter lacks takes the next source's value. Null before a composite is built or past its waves.
    const EnemySpawnConfiguration* GetWaveValues(int32_t wave) const;

    // The chapter's own configuration; null when the chapter map lacks the index's id.
    static const EnemySpawnConfiguration* GetChapterSpawnConfig(const ChapterConfiguration* chapters,
                                                                int32_t chapterIndex);
    static std::string KeyFor(const LevelRelatedData& level);

    float GetHealthMultiplier() const { return _trialHealthMultiplier; }
    float GetAttackMultiplier() const { return _trialAttackMultiplier; }
    int32_t GetEnemySpawnMultiplier() const { return _trialEnemySpawnMultiplier; }
    int32_t GetEliteSpawnMultiplier() const { return _trialEliteSpawnMultiplier; }
    bool GetDoubleBosses() const { return _trialDoubleBosses; }
    int32_t GetSpawnMultiplierForEnemyId(const std::string& enemyId, int32_t chapterIndex) const;

private:
    using Source = std::pair<const EnemySpawnConfiguration*, int32_t>;

    void ApplyRaidModifiersFromLevelData(const LevelRelatedData& level);
    std::shared_ptr<EnemySpawnConfiguration> CreateCompositeConfigWithModifiers(const std::vector<Source>& sources);
    void AddBaseValuesWithModifiers(const EnemySpawnConfiguration& source, BaseValuesConfiguration& into) const;
    ChapterWaveData CloneWaveWithModifiers(const ChapterWaveData& wave, int32_t chapterIndex) const;

    ChapterSpawnConfigGetter _getChapterSpawnConfig;
    EliteTest _isEnemyElite;
    std::shared_ptr<LevelState> _levelState;

    std::shared_ptr<EnemySpawnConfiguration> _trialCompositeSpawnConfig;
    std::string _trialCompositeKey;
    float _trialHealthMultiplier = 1.0f;
    float _trialAttackMultiplier = 1.0f;
    int32_t _trialEnemySpawnMultiplier = 1;
    int32_t _trialEliteSpawnMultiplier = 1;
    bool _trialDoubleBosses = false;
    // Per source: its chapter id and values. The configurations reference their base values, so
    // both are kept here; the composite shares the first source's.
    std::vector<std::shared_ptr<EnemySpawnConfiguration>> _sourceValues;
    std::vector<std::shared_ptr<BaseValuesConfiguration>> _sourceBaseValues;
    // The source of each composite wave, in wave order.
    std::vector<size_t> _waveSources;
};

}  // namespace quorvex
