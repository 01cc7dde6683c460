/*
 * Detects a quality level, answers level requests and tracks the display resolution. Detection
 * calls the Android selector, logs around it and stores nothing. The resolution is read once at
 * construction and then follows messages until Dispose ends the subscription; the scaling log
 * works from the last value received.
 */
#include "App/Quality/QualityLevelService.h"

#include <algorithm>
#include <utility>

#include "platform/compat/Format.h"
#include "platform/core/EnumNames.h"

#include "App/Quality/AndroidQualitySelector.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr auto kLevelNames = platform::MakeEnumNames<GameQualityLevel>({
    {GameQualityLevel::Low, "Low"}, {GameQualityLevel::Medium, "Medium"}, {GameQualityLevel::High, "High"}
});

// The result is used as a C string, so the names must be null-terminated, as the literals above
// are.
const char* LevelName(GameQualityLevel level) { return kLevelNames.NameOr(level, "Unknown").data(); }

}  // namespace

QualityLevelService::QualityLevelService(
    const std::shared_ptr<IDisplayResolutionService>& resolutionService,
    const std::shared_ptr<platform::ISubscriber<DisplayResolutionChangedMessage>>& resolutionUpdates)
    : _referenceResolution(resolutionService->GetCurrentResolution()) {
    // The handler captures this, so it must not run once the service is gone; Dispose ends it. The
    // initialiser has already read the current resolution, so a value is there before the first
    // message.
    _resolutionUpdateSubscription = resolutionUpdates->Subscribe([this](const DisplayResolutionChangedMessage& message) {
        _referenceResolution = message.resolution;
        if (_hasQualityLevelSet) LogResolutionScaling();
    });
}

std::pair<GameQualityLevel, std::string> QualityLevelService::DetectOptimalQualityLevel() {
    GameLogger::LogInformation("[QualityLevelService] Selecting optimal quality level.");
    auto optimal = AndroidQualitySelector::SelectQuality();
    GameLogger::LogInformation(
        platform::Format("[QualityLevelService] Optimal Quality = {0}, Reason = {1}", LevelName(optimal.first), optimal.second));
    return optimal;
}

void QualityLevelService::ApplyQualityLevel(GameQualityLevel, const std::string&) {}

GetQualityLevelResponse QualityLevelService::Invoke(const GetQualityLevelRequest&) { return {_currentQualityLevel}; }

SetQualityLevelResponse QualityLevelService::Invoke(const SetQualityLevelRequest&) { return {}; }

void QualityLevelService::Dispose() { _resolutionUpdateSubscription.Dispose(); }

void QualityLevelService::LogResolutionScaling() const {
    const float shorterSide = static_cast<float>(std::min(_referenceResolution.width, _referenceResolution.height));
    // Measuring by the shorter side makes orientation irrelevant: a target of 720 gives 0.67 on
    // both 1080x2400 and 2400x1080. The upper bound keeps a target above the screen from scaling
    // up: 1440 on 1080 gives 1.
    const float scale = std::clamp(static_cast<float>(_targetResolution) / shorterSide, 0.0f, 1.0f);
    const float lowScale = std::clamp(static_cast<float>(_targetLowResolution) / shorterSide, 0.0f, 1.0f);
    GameLogger::LogInformation(platform::Format("[QualityLevelService] Working reference resolution {0}x{1}",
                                                _referenceResolution.width, _referenceResolution.height));
    GameLogger::LogInformation(platform::Format("[QualityLevelService] Quality based target resolution {0}p, low-res {1}p",
                                                _targetResolution, _targetLowResolution));
    GameLogger::LogInformation(
        platform::Format("[QualityLevelService] Applying renderer scale factor of x{0:0.00}, low-res x{1:0.00}", scale, lowScale));
}

}  // namespace quorvex
