/*
 * Turns the configured entries into a map keyed by controller type.
 */
#include "FlyText/FlyTextConfiguration.h"

#include "platform/Exceptions.h"

namespace quorvex {

std::map<FlyTextControllerType, IFlyTextControllerConfiguration*> FlyTextFeatureConfiguration::GetConfigurations()
    const {
    std::map<FlyTextControllerType, IFlyTextControllerConfiguration*> map;
    for (const auto& entry : configurations) {
        // emplace returns false for a repeated type, which throws instead of silently dropping the
        // later entry. A type without a name shows as "?".
        if (!map.emplace(entry.type, entry.configuration).second) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                              std::string(FlyTextControllerTypeNames.Find(entry.type).value_or("?")));
        }
    }
    return map;
}

}  // namespace quorvex
