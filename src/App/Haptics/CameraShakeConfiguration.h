/*
 * Declares the data asset that CameraShakeService picks its presets from.
 */
#pragma once

#include "Data/CameraShakeData.h"
#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The shake preset of each camera-shake action.
class CameraShakeConfiguration : public platform::DataAsset {
public:
    using Options = CameraShakeData::Options;

    // A new preset also needs an entry in DescribeFields and a case in the switch of
    // CameraShakeService::Invoke.
    Options DefaultOption;
    Options PlayerHit;
    Options PlayerDeath;
    Options PlayerRespawn;
    Options PlayerShooting;
    Options PlayerDeathAnimation;

    static void DescribeFields(platform::Fields<CameraShakeConfiguration>& fields);
};

}  // namespace quorvex
