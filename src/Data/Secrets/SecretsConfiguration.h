#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Powerups/PowerupId.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// One secret of the hub's totem: its texts and pictures, and the stat it raises once found.
struct SecretData {
    std::string totemTitleLocXKey;
    std::string totemDescLocXKey;
    std::string totemSolvedLocXKey;
    std::string riddleDescLocXKey;
    platform::ObjectRef<platform::Sprite> icon;
    platform::ObjectRef<platform::Sprite> frameSprite;
    PowerupId ability{};
    int32_t abilityValue = 0;
    platform::Color lockedColor;

    static void DescribeFields(platform::Fields<SecretData>& fields);
};

using SecretsDictionary = platform::SerializableDictionary<int32_t, SecretData>;

// The secrets by their number.
class SecretsConfiguration : public platform::DataAsset {
public:
    SecretsDictionary _secretsData;

    static void DescribeFields(platform::Fields<SecretsConfiguration>& fields);
};

}  // namespace quorvex
