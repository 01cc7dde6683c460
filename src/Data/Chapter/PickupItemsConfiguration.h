#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The level's pickup templates. Only the map chest, the bomb's screen effect and the freeze
// buff's particles are read; the rest are kept so that the asset keeps its shape.
class PickupItemsConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<platform::GameObject> pickupDropChestPrefab;
    platform::ObjectRef<platform::GameObject> luckyChestPrefab;
    platform::ObjectRef<platform::GameObject> bombPrefab;
    platform::ObjectRef<platform::GameObject> bombEffectPrefab;
    platform::ObjectRef<platform::GameObject> coinPrefab;
    platform::ObjectRef<platform::GameObject> healthPrefab;
    platform::ObjectRef<platform::GameObject> magnetPrefab;
    platform::ObjectRef<platform::GameObject> freezePrefab;
    platform::ObjectRef<platform::GameObject> invincibilityPrefab;
    platform::ObjectRef<platform::GameObject> attackPrefab;
    platform::ObjectRef<platform::GameObject> freezeParticlePrefab;

    static void DescribeFields(platform::Fields<PickupItemsConfiguration>& fields);
};

}  // namespace quorvex
