/*
 * Declares a service that is reached both through its quality interface and through get and set
 * requests, over one set of fields. The level getter and the get request report the stored level,
 * while detection returns its result to the caller alone and leaves that level untouched.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "App/IDisplayResolutionService.h"
#include "App/Quality/IQualityLevelService.h"
#include "Data/GameQualityLevel.h"
#include "Messages/App/DisplayResolution.h"
#include "Messages/App/QualityLevel.h"

namespace quorvex {

// Classifies the device with the Android rules. Applying a level changes nothing yet, so the
// current level stays Low and no level counts as set.
class QualityLevelService final : public IQualityLevelService,
                                  public platform::IRequestHandler<GetQualityLevelRequest, GetQualityLevelResponse>,
                                  public platform::IRequestHandler<SetQualityLevelRequest, SetQualityLevelResponse>,
                                  public platform::IDisposable {
public:
    // Both arguments are used at once: the constructor reads the current resolution and
    // subscribes. The service keeps the subscription, not the two pointers.
    QualityLevelService(
        const std::shared_ptr<IDisplayResolutionService>& resolutionService,
        const std::shared_ptr<platform::ISubscriber<DisplayResolutionChangedMessage>>& resolutionUpdates);

    std::pair<GameQualityLevel, std::string> DetectOptimalQualityLevel() override;
    GameQualityLevel GetCurrentQualityLevel() override { return _currentQualityLevel; }
    std::optional<std::string> GetCurrentQualityLevelReason() override { return _currentReason; }
    void ApplyQualityLevel(GameQualityLevel level, const std::string& reason) override;

    GetQualityLevelResponse Invoke(const GetQualityLevelRequest& request) override;
    SetQualityLevelResponse Invoke(const SetQualityLevelRequest& request) override;
    void Dispose() override;

    // This refers to the live member, which a resolution message overwrites; copy it to keep an
    // older value.
    const DisplayResolution& referenceResolution() const { return _referenceResolution; }

private:
    void LogResolutionScaling() const;

    platform::Subscription _resolutionUpdateSubscription;
    int32_t _targetResolution = 0;
    int32_t _targetLowResolution = 0;
    DisplayResolution _referenceResolution;
    // Gate of the scaling log: while it is false, a resolution change is stored but not logged.
    bool _hasQualityLevelSet = false;
    GameQualityLevel _currentQualityLevel = GameQualityLevel::Low;
    std::optional<std::string> _currentReason;
};

}  // namespace quorvex
