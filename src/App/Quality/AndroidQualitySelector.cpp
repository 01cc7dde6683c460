/*
 * Sorts an Android device into Low, Medium or High from the runtime's device data, with a reason
 * text beside it. SelectQuality gets the API level from ParseAndroidAPILevel, then returns at the
 * first rule that fits, so the order of the rules matters.
 */
#include "App/Quality/AndroidQualitySelector.h"

#include <regex>

#include "platform/compat/Parse.h"
#include "platform/runtime/Runtime.h"

#include "Constants/InternalStrings.h"

namespace quorvex {

std::pair<GameQualityLevel, std::string> AndroidQualitySelector::SelectQuality() {
    const auto& device = platform::Runtime::Current().device();
    const int32_t memory = device.systemMemorySize;
    const int32_t api = ParseAndroidAPILevel(device.operatingSystem);
    if (device.graphicsDeviceType == "OpenGLES2") return {GameQualityLevel::Low, InternalStrings::GLES_2_DEVICE};
    // With 1800 of memory, API 27 is Low but API 28 passes on to Medium. An unread level, -1,
    // falls in the first half and can never reach High.
    if ((api <= 27 && memory <= 2000) || (api >= 28 && memory <= 1650))
        return {GameQualityLevel::Low, InternalStrings::LOW_MEMORY_DEVICE};
    if (memory >= 4000 && api >= 28) return {GameQualityLevel::High, InternalStrings::MODERN_HIGH_MEMORY_DEVICE};
    return {GameQualityLevel::Medium, InternalStrings::ANDROID_DEFAULT};
}

int32_t AndroidQualitySelector::ParseAndroidAPILevel(std::string_view operatingSystem) {
    static const std::regex marker("API-\\s*[0-9]+");
    static const std::regex digits("[0-9]+");
    std::string text(operatingSystem);
    std::smatch markerMatch;
    if (!std::regex_search(text, markerMatch, marker)) return -1;
    // The digits are searched in the matched marker alone, so "9 / API-28" gives 28 and not 9.
    std::string found = markerMatch.str();
    std::smatch digitsMatch;
    if (!std::regex_search(found, digitsMatch, digits)) return -1;
    int32_t level = 0;
    return platform::Parse::TryInt32(digitsMatch.str(), level) ? level : -1;
}

}  // namespace quorvex
