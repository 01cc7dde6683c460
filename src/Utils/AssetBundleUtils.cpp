#include "Utils/AssetBundleUtils.h"

#include "platform/Exceptions.h"
#include "platform/core/EnumNames.h"
#include "platform/runtime/Runtime.h"

namespace quorvex {

namespace {

constexpr auto kPlatformNames = platform::MakeEnumNames<platform::RuntimePlatform>({
    {platform::RuntimePlatform::Android, "Android"}, {platform::RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {platform::RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {platform::RuntimePlatform::WindowsPlayer, "WindowsPlayer"}, {platform::RuntimePlatform::OSXEditor, "OSXEditor"},
    {platform::RuntimePlatform::OSXPlayer, "OSXPlayer"}, {platform::RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
    {platform::RuntimePlatform::LinuxPlayer, "LinuxPlayer"}
});

const char* PlatformName(platform::RuntimePlatform runtimePlatform) {
    return kPlatformNames.NameOr(runtimePlatform, "Unknown").data();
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
