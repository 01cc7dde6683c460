/*
 * Holds the sprite and text keys for enemy intros in two nested lookups, first by enemy id and
 * then by element type.
 */
#pragma once

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Enemies/EnemyType.h"
#include "Data/Gear/ElementType.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct EnemyIntroDataByElement {
    platform::ObjectRef<platform::Sprite> enemySprite;
    // A localization key, not display text: EnemyIntroSystem resolves it through its localization
    // handler.
    std::string enemyNameLocX;
    std::string enemyDescriptionLocX;

    static void DescribeFields(platform::Fields<EnemyIntroDataByElement>& fields);
};

struct EnemyIntroData {
    EnemyType enemyType = EnemyType::Basic;
    platform::SerializableDictionary<ElementType, EnemyIntroDataByElement> enemyDataByElement;

    static void DescribeFields(platform::Fields<EnemyIntroData>& fields);
};

class EnemyIntroConfiguration : public platform::DataAsset {
public:
    // Keyed by enemy id. If the id or its element entry is absent, EnemyIntroSystem logs a warning
    // and starts no intro.
    platform::SerializableDictionary<std::string, EnemyIntroData> enemyIntroDic;

    static void DescribeFields(platform::Fields<EnemyIntroConfiguration>& fields);
};

}  // namespace quorvex
