/*
 * Builds level states from three shared parts and two texts taken once at construction. The
 * constructor only stores them; the work happens when a state is asked for.
 */
#include "DataSource/Level/LevelStateGeneratorSource.h"

namespace quorvex {

LevelStateGeneratorSource::LevelStateGeneratorSource(std::shared_ptr<PlayerRelatedData> playerRelatedData,
                                                     std::shared_ptr<LevelRelatedData> levelRelatedData,
                                                     std::shared_ptr<PowerupRelatedData> powerupRelatedData,
                                                     std::string contextName, std::string appVersion)
    : _playerRelatedData(std::move(playerRelatedData)),
      _levelRelatedData(std::move(levelRelatedData)),
      _powerupRelatedData(std::move(powerupRelatedData)),
      _contextName(std::move(contextName)),
      _appVersion(std::move(appVersion)) {}

// Each call makes a separate LevelState around the same three parts, so a change made to a part
// through one state shows in the others.
LevelState LevelStateGeneratorSource::GetLevelState() const {
    LevelState state(_playerRelatedData, _levelRelatedData, _powerupRelatedData);
    state.context = _contextName;
    state.gameVersion = _appVersion;
    return state;
}

}  // namespace quorvex
