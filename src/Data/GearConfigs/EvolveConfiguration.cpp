/*
 * Describes the dictionaries of both evolve tracks and registers the asset class; the entries' own
 * fields are described by their record types.
 */
#include "Data/GearConfigs/EvolveConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void EvolveConfiguration::DescribeFields(platform::Fields<EvolveConfiguration>& fields) {
    fields.Add("evolveEntries", &EvolveConfiguration::evolveEntries)
        .Add("evolveBigEntries", &EvolveConfiguration::evolveBigEntries);
}

PLATFORM_REGISTER_TYPE(EvolveConfiguration)

}  // namespace quorvex
