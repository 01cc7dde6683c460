/*
 * Supplies fixed reason texts only; nothing here makes the choice or ranks one reason above
 * another.
 */
#pragma once

namespace quorvex {

// Reasons of the quality-level choice.
struct InternalStrings {
    // Each value repeats its identifier, so a reason seen as text can be searched for in the code.
    static constexpr const char* DEFAULT = "DEFAULT";
    static constexpr const char* ANDROID_DEFAULT = "ANDROID_DEFAULT";
    static constexpr const char* IOS_DEFAULT = "IOS_DEFAULT";
    static constexpr const char* EDITOR = "EDITOR";
    static constexpr const char* GLES_2_DEVICE = "GLES_2_DEVICE";
    static constexpr const char* LOW_MEMORY_DEVICE = "LOW_MEMORY_DEVICE";
    static constexpr const char* MODERN_HIGH_MEMORY_DEVICE = "MODERN_HIGH_MEMORY_DEVICE";
    static constexpr const char* IOS_HARDWARE_VERSION = "IOS_HARDWARE_VERSION";
};

}  // namespace quorvex
