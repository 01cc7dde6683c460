#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector2.h"
#include "platform/messaging/IRequestHandler.h"

#include "Data/BakedDropType.h"
#include "Data/Level/LevelState.h"
#include "Data/RemoteX/BaseValuesData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Messages/PlayerState/Evolve.h"

namespace quorvex {

class EnemyBehaviourBase;
class EnemySpawnConfiguration;
class IPlayerDropSystem;
class IPlayerPowerupSystem;
class IWaveSystem;
namespace level {
struct ChapterData;
}  // namespace level

// What an enemy is worth to the enemy system: its attack and health for the running chapter and
// wave, the loot it rolls on death, and the two big evolve skills that act through enemies.
class EnemyValueService {
public:
    using BigSkillHandler = std::shared_ptr<platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                                      PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>>;
    using GlobalDataSource = std::shared_ptr<IDataSource<GameGlobalData>>;
    using BaseValuesSource = std::shared_ptr<IDataCollectionSource<std::string, BaseValuesData>>;
    // In a trial, the values that the enemies of the given wave fight with (the chapter the wave
    // came from); null when no composite was built for the running level.
    using TrialConfigurationGetter = std::function<const EnemySpawnConfiguration*(int32_t wave)>;

    struct Dependencies {
        std::shared_ptr<IWaveSystem> waveSystem;
        std::shared_ptr<IPlayerDropSystem> dropSystem;
        std::shared_ptr<IPlayerPowerupSystem> powerupSystem;
        BigSkillHandler bigSkillHandler;
        GlobalDataSource globalData;
        BaseValuesSource baseValues;
        TrialConfigurationGetter trialConfiguration;
    };

    explicit EnemyValueService(Dependencies dependencies);

    void Inject(std::shared_ptr<LevelState> levelState) { _levelState = std::move(levelState); }

    // (attack, health); (0, 0) with an error line when the enemy has no base values.
    std::pair<float, float> GetUpdatedEnemyData(const level::ChapterData& chapterData, const EnemyBehaviourBase& enemy,
                                                const std::string& enemyId) const;
    void TryDropLoot(EnemyBehaviourBase* enemy);
    void DoSpinSpinSpinBigSkill(platform::Vector2 position);
    void DoAdaptiveInstinctBigSkill();

    void SetGlomiteChances(BakedDropType dropType, float chance) { _dropDebugChances.Set(dropType, chance); }
    void HandleDebugGlomiteChances(bool shouldUse) { _shouldUseDebugChances = shouldUse; }
    // A kind not in the developer table fails with KeyNotFoundException.
    float GetGlomiteChances(BakedDropType dropType) const { return _dropDebugChances.At(dropType); }

private:
    bool IsBigSkillUnlocked(int32_t bigSkill) const;
    void RollTable(const platform::SerializableDictionary<BakedDropType, float>& table, platform::Vector2 position,
                   float draw);

    Dependencies _deps;
    std::shared_ptr<LevelState> _levelState;
    platform::SerializableDictionary<BakedDropType, float> _dropDebugChances;
    bool _shouldUseDebugChances = false;
};

}  // namespace quorvex
