/*
 * Binds field names to members for the intro asset and for the two structs nested in its
 * dictionaries, then registers the asset.
 */
#include "Level/Enemies/EnemyIntroConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void EnemyIntroDataByElement::DescribeFields(platform::Fields<EnemyIntroDataByElement>& fields) {
    fields.Add("enemySprite", &EnemyIntroDataByElement::enemySprite)
        .Add("enemyNameLocX", &EnemyIntroDataByElement::enemyNameLocX)
        .Add("enemyDescriptionLocX", &EnemyIntroDataByElement::enemyDescriptionLocX);
}

void EnemyIntroData::DescribeFields(platform::Fields<EnemyIntroData>& fields) {
    fields.Add("enemyType", &EnemyIntroData::enemyType).Add("enemyDataByElement", &EnemyIntroData::enemyDataByElement);
}

void EnemyIntroConfiguration::DescribeFields(platform::Fields<EnemyIntroConfiguration>& fields) {
    fields.Add("enemyIntroDic", &EnemyIntroConfiguration::enemyIntroDic);
}

// The asset alone is registered; the two structs exist as values inside enemyIntroDic.
PLATFORM_REGISTER_TYPE(EnemyIntroConfiguration)

}  // namespace quorvex
