#pragma once

#include <string>

#include "platform/runtime/DeviceFacts.h"

namespace quorvex {

class AssetBundleUtils {
public:
    static std::string GetBuildPlatformFromRuntimePlatform();
    // The asset-bundle folder of the platform; others raise NotSupportedException.
    static std::string GetBuildPlatformFromPlatform(platform::RuntimePlatform runtimePlatform);
};

}  // namespace quorvex
