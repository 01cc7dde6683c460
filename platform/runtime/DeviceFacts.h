#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class RuntimePlatform : uint8_t { Android, IPhonePlayer, WindowsEditor, WindowsPlayer, OSXEditor, OSXPlayer, WebGLPlayer, LinuxPlayer };

enum class NetworkReachability : uint8_t { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game may ask of the device; tests and the runner set it.
struct DeviceFacts {
    std::string deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    std::string deviceName = "Headless";
    std::string deviceModel = "Linux x86_64";
    std::string operatingSystem = "Android OS 13 / API-33";
    int32_t systemMemorySize = 4096;
    std::string graphicsDeviceType = "Vulkan";
    std::string processorType = "ARM64 FP ASIMD AES";
    int32_t processorCount = 8;
    int32_t processorFrequency = 2400;  // MHz
    std::string graphicsDeviceVendor = "Headless";
    std::string graphicsDeviceName = "Headless Renderer";
    int32_t graphicsMemorySize = 1024;  // MB
    std::string graphicsDeviceVersion = "Vulkan 1.1.0";
    int32_t graphicsShaderLevel = 45;
    int32_t maxTextureSize = 16384;
    std::string installerName = "com.android.vending";
    std::string installMode = "Store";
    int32_t systemLanguage = 10;  // English in the 0-43 numbering
    int32_t screenWidth = 1080;
    int32_t screenHeight = 2340;
    // The part of the screen clear of notches and bars, from the bottom-left corner.
    float safeAreaX = 0.0f;
    float safeAreaY = 0.0f;
    float safeAreaWidth = 1080.0f;
    float safeAreaHeight = 2340.0f;
    std::string version = "1.0.0";
    std::string engineVersion = "2022.3.0";
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace platform
