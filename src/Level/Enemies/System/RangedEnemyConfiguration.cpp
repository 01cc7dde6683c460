/*
 * Registers the asset type with the platform and describes its one field, the table of projectile
 * data.
 */
#include "Level/Enemies/System/RangedEnemyConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void RangedEnemyConfiguration::DescribeFields(platform::Fields<RangedEnemyConfiguration>& fields) {
    fields.Add("enemyRangedData", &RangedEnemyConfiguration::enemyRangedData);
}
PLATFORM_REGISTER_TYPE(RangedEnemyConfiguration)

}  // namespace quorvex
