/*
 * Links the stored field names of three power-up records to their members, one DescribeFields per
 * record. Each one chains Add calls on the Fields object it is handed, so the record headers need
 * no more than a declaration of that template.
 */
#include "Data/Powerups/PowerupLevelData.h"
#include "Data/Powerups/PowerupData.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void Parameter::DescribeFields(platform::Fields<Parameter>& fields) {
    fields.Add("name", &Parameter::name).Add("value", &Parameter::value);
}

void PowerupLevelData::DescribeFields(platform::Fields<PowerupLevelData>& fields) {
    // The stored name and the member name differ here, so the member can be renamed freely, while
    // a changed string would no longer match stored data.
    fields.Add("powerupPrefab", &PowerupLevelData::powerupTemplate).Add("parameters", &PowerupLevelData::parameters);
}

void PowerupData::DescribeFields(platform::Fields<PowerupData>& fields) {
    fields.Add("powerupType", &PowerupData::powerupType)
        .Add("powerupSprite", &PowerupData::powerupSprite)
        .Add("powerupNameLocXKey", &PowerupData::powerupNameLocXKey)
        .Add("powerupDescriptionLocXKeys", &PowerupData::powerupDescriptionLocXKeys);
}

}  // namespace quorvex
