#include "Utils/AssetBundleUtils.h"

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"

namespace quorvex {

namespace {

const char* PlatformName(platform::RuntimePlatform runtimePlatform) {
    using P = platform::RuntimePlatform;
    switch (runtimePlatform) {
        case P::Android: return "Android";
        case P::IPhonePlayer: return "IPhonePlayer";
        case P::WindowsEditor: return "WindowsEditor";
        case P::WindowsPlayer: return "WindowsPlayer";
        case P::OSXEditor: return "OSXEditor";
        case P::OSXPlayer: return "OSXPlayer";
        case P::WebGLPlayer: return "WebGLPlayer";
        case P::LinuxPlayer: return "LinuxPlayer";
    }
    return "Unknown";
}

}  // namespace

std::string AssetBundleUtils::GetBuildPlatformFromRuntimePlatform() {
    return GetBuildPlatformFromPlatform(platform::Runtime::Current().device().platform);
}

std::string AssetBundleUtils::GetBuildPlatformFromPlatform(platform::RuntimePlatform runtimePlatform) {
    using P = platform::RuntimePlatform;
    switch (runtimePlatform) {
        case P::OSXEditor:
        case P::OSXPlayer: return "StandaloneOSX";
        case P::WindowsPlayer:
        case P::WindowsEditor: return "StandaloneWindows64";
        case P::IPhonePlayer: return "iOS";
        case P::Android: return "Android";
        case P::WebGLPlayer: return "WebGL";
        default: break;
    }
    throw platform::NotSupportedException(std::string("Trying to get buildTarget for unsupported runtime platform ") +
                                          PlatformName(runtimePlatform));
}

}  // namespace quorvex
