#include "App/Analytics/AnalyticsServiceExtension.h"

#include <vector>

#include "platform/compat/Culture.h"
#include "platform/compat/NumberFormat.h"
#include "platform/runtime/Runtime.h"

#include "Constants/AnalyticsNames.h"
#include "Utils/AnalyticString.h"
#include "Utils/ForgotTaskException.h"

namespace quorvex {

namespace {

std::string FloatText(float value) { return platform::NumberFormat::Format(value, "", platform::Culture::Invariant()); }

std::string PlatformName(platform::RuntimePlatform platform) {
    switch (platform) {
        case platform::RuntimePlatform::Android: return "Android";
        case platform::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case platform::RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case platform::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case platform::RuntimePlatform::OSXEditor: return "OSXEditor";
        case platform::RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case platform::RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
        case platform::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    }
    return {};
}

std::string QualityName(GameQualityLevel level) {
    switch (level) {
        case GameQualityLevel::Low: return "Low";
        case GameQualityLevel::Medium: return "Medium";
        case GameQualityLevel::High: return "High";
    }
    return std::to_string(static_cast<int32_t>(level));
}

}  // namespace

void AnalyticsServiceExtension::SetInitialUserProperties(IAnalyticsService& service, const std::string& deviceId,
                                                         const std::string& sessionId, const std::string&,
                                                         platform::SystemLanguage language, const std::string& languageCode,
                                                         GameQualityLevel qualityLevel, const std::string& qualityLevelReason,
                                                         const std::string& installerName, const std::string& installMode) {
    const auto& d = platform::Runtime::Current().device();
    auto set = [&service](const char* name, std::string value) { service.SetUserProperty(name, std::move(value)); };
    set("os", d.operatingSystem);
    set("device_model", d.deviceModel);
    set("cpu_type", d.processorType);
    set("cpu_cores", std::to_string(d.processorCount));
    set("cpu_frequency", std::to_string(d.processorFrequency));
    set("ram_total", std::to_string(d.systemMemorySize));
    set("gpu_vendor", d.graphicsDeviceVendor);
    set("gpu_type", d.graphicsDeviceName);
    set("gpu_memory", std::to_string(d.graphicsMemorySize));
    set("gpu_device", d.graphicsDeviceVersion);
    set("gpu_shader_level", std::to_string(d.graphicsShaderLevel));
    set("gpu_max_texture_size", std::to_string(d.maxTextureSize));
    set("screen_width", std::to_string(d.screenWidth));
    set("screen_height", std::to_string(d.screenHeight));
    set("safearea_top", FloatText(static_cast<float>(d.screenHeight) - (d.safeAreaHeight + d.safeAreaY)));
    set("safearea_bottom", FloatText(d.safeAreaY));
    set("safearea_left", FloatText(d.safeAreaX));
    set("safearea_right", FloatText(static_cast<float>(d.screenWidth) - (d.safeAreaWidth + d.safeAreaX)));
    set("device_type", PlatformName(d.platform));
    set("device_id", deviceId);
    set("session_id", sessionId);
    set("signup_type", "guest");
    set("device_language", std::string(platform::ToString(language)));
    set("device_language_iso", languageCode);
    set("game_quality_level", QualityName(qualityLevel));
    set("game_quality_level_reason", qualityLevelReason);
    set("installer_name", installerName);
    set("install_mode", installMode);
    set("switched_account", "False");
    set("has_played_gameplay", "False");
}

void AnalyticsServiceExtension::ReportSessionEnd(IAnalyticsService& service, int32_t elapsedSeconds) {
    AnyMap properties;
    properties["session duration"] = elapsedSeconds;
    service.ReportImmediate(AnalyticsNames::EVENT_SESSION_END, &properties);
}

AnyMap AnalyticsServiceExtension::ExceptionProperties(const platform::Exception* exception) {
    AnyMap properties;
    if (!exception) {
        properties["error_type"] = std::string("Exception");
        properties["error_message"] = std::string();
        properties["stacktrace"] = std::vector<std::string>();
        return properties;
    }
    std::string types;
    std::string messages;
    const platform::Exception* at = exception;
    while (true) {
        types += at->TypeName();
        if (const auto* forgot = dynamic_cast<const ForgotTaskException*>(at)) types += "@" + forgot->Context();
        messages += at->Message();
        if (!at->InnerException()) break;
        types += " > ";
        messages += " > ";
        at = at->InnerException().get();
    }
    properties["error_type"] = types;
    properties["error_message"] = messages;
    properties["stacktrace"] = AnalyticString::SplitString(at->StackTrace());
    return properties;
}

void AnalyticsServiceExtension::ReportException(IAnalyticsService& service, const platform::Exception* exception) {
    const AnyMap properties = ExceptionProperties(exception);
    service.Report("error message", &properties);
}

}  // namespace quorvex
