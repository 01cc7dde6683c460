#pragma once

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Enemy health and attack before the wave multipliers, by enemy id.
class BaseValuesConfiguration : public platform::DataAsset {
public:
    platform::SerializableDictionary<std::string, float> baseEnemyHealthValues;
    platform::SerializableDictionary<std::string, float> baseEnemyAttackValues;

    static void DescribeFields(platform::Fields<BaseValuesConfiguration>& fields);
};

}  // namespace quorvex
