/*
 * Tells the platform's field system the names of the haptic asset's fields and the texts of the
 * vibration strengths they hold.
 */
#include "App/Haptics/HapticServiceConfiguration.h"

#include "platform/scene/EnumText.h"

namespace platform {

template <>
struct EnumText<quorvex::HapticFeedbackData::Vibrations> {
    // The texts carry no enumerator with them, so their order has to follow that of Vibrations.
    static constexpr std::array names{"None", "Light", "Medium", "Heavy"};
};

}  // namespace platform

namespace quorvex {

// Each text is tied to a member pointer, so renaming a member leaves the name in the data
// unchanged unless its text is edited too.
void HapticServiceConfiguration::DescribeFields(platform::Fields<HapticServiceConfiguration>& fields) {
    fields.Add("ButtonTap", &HapticServiceConfiguration::ButtonTap)
        .Add("ButtonHold", &HapticServiceConfiguration::ButtonHold)
        .Add("RewardClaimed", &HapticServiceConfiguration::RewardClaimed)
        .Add("ActionDenied", &HapticServiceConfiguration::ActionDenied)
        .Add("CoinAnimations", &HapticServiceConfiguration::CoinAnimations)
        .Add("PlayerShooting", &HapticServiceConfiguration::PlayerShooting)
        .Add("PlayerDead", &HapticServiceConfiguration::PlayerDead)
        .Add("PlayerHit", &HapticServiceConfiguration::PlayerHit)
        .Add("PlayerHeartbeat", &HapticServiceConfiguration::PlayerHeartbeat);
}

PLATFORM_REGISTER_TYPE(HapticServiceConfiguration)

}  // namespace quorvex
