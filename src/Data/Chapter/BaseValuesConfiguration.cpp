/*
 * Describes the two enemy value tables to the field system and registers the asset type.
 */
#include "Data/Chapter/BaseValuesConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// Each quoted name is separate from its member, so renaming one leaves the other unchanged.
void BaseValuesConfiguration::DescribeFields(platform::Fields<BaseValuesConfiguration>& fields) {
    fields.Add("baseEnemyHealthValues", &BaseValuesConfiguration::baseEnemyHealthValues)
        .Add("baseEnemyAttackValues", &BaseValuesConfiguration::baseEnemyAttackValues);
}

PLATFORM_REGISTER_TYPE(BaseValuesConfiguration)

}  // namespace quorvex
