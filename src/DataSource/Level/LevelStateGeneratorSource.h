#pragma once

#include <memory>
#include <string>

#include "Data/Level/LevelState.h"

namespace quorvex {

// Assembles the level state of a new or resumed level around parts the caller keeps using.
class LevelStateGeneratorSource {
public:
    LevelStateGeneratorSource(std::shared_ptr<PlayerRelatedData> playerRelatedData,
                              std::shared_ptr<LevelRelatedData> levelRelatedData,
                              std::shared_ptr<PowerupRelatedData> powerupRelatedData, std::string contextName,
                              std::string appVersion);

    // A new state over the very parts given (not copies), with the context and app version set;
    // no analytics data, no background bundle name, times 0.
    LevelState GetLevelState() const;

private:
    std::shared_ptr<PlayerRelatedData> _playerRelatedData;
    std::shared_ptr<LevelRelatedData> _levelRelatedData;
    std::shared_ptr<PowerupRelatedData> _powerupRelatedData;
    std::string _contextName;
    std::string _appVersion;
};

}  // namespace quorvex
