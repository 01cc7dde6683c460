/*
 * Turns a configured parameter list into a map by stat and reads single values from it, treating
 * both a repeated and a missing stat as an error.
 */
#include "Level/Powerups/PowerupParameters.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

namespace quorvex {

PowerupParametersPtr MakePowerupParameters(const std::vector<Parameter>& parameters) {
    auto map = std::make_shared<PowerupParameters>();
    for (const Parameter& parameter : parameters) {
        // For a repeated stat emplace keeps the first value and returns false in second, which is
        // what reveals the duplicate.
        if (!map->emplace(parameter.name, parameter.value).second) {
            throw platform::InvalidDataException(
                platform::Format("The power-up parameter {0} is listed twice.", ToString(parameter.name)));
        }
    }
    return map;
}

float GetPowerupParameter(const PowerupParameters& parameters, PowerupStats stat) {
    auto it = parameters.find(stat);
    if (it == parameters.end()) {
        throw platform::KeyNotFoundException(
            platform::Format("The given key '{0}' was not present in the dictionary.", ToString(stat)));
    }
    return it->second;
}

}  // namespace quorvex
