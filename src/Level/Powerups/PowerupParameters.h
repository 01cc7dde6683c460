#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Data/Powerups/Parameter.h"
#include "Data/Powerups/PowerupStats.h"

namespace quorvex {

// The parameters of one power-up at one level. Shared: a mine keeps its controller's map after
// the controller is gone.
using PowerupParameters = std::map<PowerupStats, float>;
using PowerupParametersPtr = std::shared_ptr<const PowerupParameters>;

// Fails with InvalidDataException when a stat is listed twice.
PowerupParametersPtr MakePowerupParameters(const std::vector<Parameter>& parameters);

// Fails with KeyNotFoundException when the map lacks the stat.
float GetPowerupParameter(const PowerupParameters& parameters, PowerupStats stat);

}  // namespace quorvex
