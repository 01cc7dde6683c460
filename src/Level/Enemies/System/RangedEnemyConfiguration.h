#pragma once

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

#include "Data/Enemies/RangedEnemyData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Projectile data of every ranged enemy, by enemy id.
class RangedEnemyConfiguration : public platform::DataAsset {
public:
    platform::SerializableDictionary<std::string, RangedEnemyData> enemyRangedData;

    static void DescribeFields(platform::Fields<RangedEnemyConfiguration>& fields);
};

}  // namespace quorvex
