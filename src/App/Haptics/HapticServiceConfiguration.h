/*
 * Declares the data asset in which HapticService::VibrationOf looks up the strength for an action.
 */
#pragma once

#include "Data/HapticFeedbackData.h"
#include "platform/assets/DataAsset.h"

namespace platform {
// A declaration is enough because DescribeFields only takes a reference.
template <typename Owner>
class Fields;
}

namespace quorvex {

// The vibration of each action that has one.
class HapticServiceConfiguration : public platform::DataAsset {
public:
    using Vibrations = HapticFeedbackData::Vibrations;

    // None as the default means a field that is never assigned gives no vibration. A new field
    // also needs an entry in DescribeFields and a case in VibrationOf.
    Vibrations ButtonTap = Vibrations::None;
    Vibrations ButtonHold = Vibrations::None;
    Vibrations RewardClaimed = Vibrations::None;
    Vibrations ActionDenied = Vibrations::None;
    Vibrations CoinAnimations = Vibrations::None;
    Vibrations PlayerShooting = Vibrations::None;
    Vibrations PlayerDead = Vibrations::None;
    Vibrations PlayerHit = Vibrations::None;
    Vibrations PlayerHeartbeat = Vibrations::None;

    static void DescribeFields(platform::Fields<HapticServiceConfiguration>& fields);
};

}  // namespace quorvex
