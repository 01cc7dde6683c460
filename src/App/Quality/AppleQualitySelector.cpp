/*
 * Turns an Apple model text into a device type and two version numbers, then ranks it. The
 * constructor fills the three fields, and the selection reads them through IsTypeOrNewer. A text
 * it cannot place leaves the type as Other, which fits no rule and ends at Low.
 */
#include "App/Quality/AppleQualitySelector.h"

#include <regex>

#include "platform/compat/Parse.h"
#include "platform/compat/Text.h"

#include "Constants/InternalStrings.h"

namespace quorvex {

AppleQualitySelector::AppleQualitySelector(std::string_view deviceModel) {
    static const std::regex typePattern("\\D+(?=\\d)");
    static const std::regex digitsPattern("\\d+");
    std::string model(deviceModel);
    std::smatch typeMatch;
    if (!std::regex_search(model, typeMatch, typePattern)) return;
    std::string type = platform::Text::ToLowerInvariant(typeMatch.str());
    if (type == "iphone") deviceType = DeviceType::iPhone;
    else if (type == "ipad") deviceType = DeviceType::iPad;
    else return;

    std::smatch majorMatch;
    if (!std::regex_search(model, majorMatch, digitsPattern)) return;
    if (!platform::Parse::TryInt32(majorMatch.str(), majorVersion)) majorVersion = 0;
    // The second number is searched in what follows the first: "iPhone10,3" gives 10, then 3 from
    // ",3". A model without a second number gets 0.
    std::string rest = majorMatch.suffix().str();
    std::smatch minorMatch;
    if (!std::regex_search(rest, minorMatch, digitsPattern) || !platform::Parse::TryInt32(minorMatch.str(), minorVersion))
        minorVersion = 0;
}

bool AppleQualitySelector::IsTypeOrNewer(DeviceType type, int32_t major, int32_t minor) const {
    return type == deviceType && (majorVersion > major || (majorVersion == major && minorVersion >= minor));
}

std::pair<GameQualityLevel, std::string> AppleQualitySelector::SelectQuality() const {
    // The higher bar of a type comes first, since a device past 10,3 also passes 8,4. "iPhone10,2"
    // fails here on its minor number and becomes Medium; "iPhone11,1" is High.
    if (IsTypeOrNewer(DeviceType::iPhone, 10, 3)) return {GameQualityLevel::High, InternalStrings::IOS_HARDWARE_VERSION};
    if (IsTypeOrNewer(DeviceType::iPhone, 8, 4)) return {GameQualityLevel::Medium, InternalStrings::IOS_HARDWARE_VERSION};
    if (IsTypeOrNewer(DeviceType::iPad, 7, 1)) return {GameQualityLevel::High, InternalStrings::IOS_HARDWARE_VERSION};
    if (IsTypeOrNewer(DeviceType::iPad, 5, 3)) return {GameQualityLevel::Medium, InternalStrings::IOS_HARDWARE_VERSION};
    return {GameQualityLevel::Low, InternalStrings::IOS_DEFAULT};
}

}  // namespace quorvex
