#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/kits/ads/IAdMediationKit.h"
#include "platform/kits/ads/IRewardedVideoListener.h"
#include "platform/kits/attribution/IAdAttributionKit.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "App/AdSystem/IAdAdaptor.h"

namespace quorvex {

// The mediation kit in use. Starting it also starts the second attribution kit. One ad shows at a
// time: its task ends with the closed callback, or at once when the show fails; the audio pauses
// while the ad is on screen.
class MediationAdAdaptor final : public IAdAdaptor {
public:
    using AnalyticsCallback = std::function<void(const AnyMap&)>;

    struct Settings {
        std::string appKey;
        std::string attributionDevKey;
        std::string attributionAppId;
    };

    MediationAdAdaptor(std::shared_ptr<platform::IAdMediationKit> mediation,
                       std::shared_ptr<platform::IAdAttributionKit> attribution, Settings settings, std::string userId,
                       std::shared_ptr<IAudioSystem> audioSystem, AnalyticsCallback reportAdStarted);
    ~MediationAdAdaptor() override;

    bool HasRewardAd() override;
    platform::Task<AdResponse> ShowRewardAd(float noAdTimeoutSeconds, AnyMap analyticsData,
                                            platform::CancellationToken cancellationToken) override;
    void SetUserId(const std::string& userId) override;
    void Inject(std::shared_ptr<IAudioSystem> audioSystem) override;
    void Dispose() override;

    bool isShowing() const { return _currentAdTcs.has_value(); }

private:
    // The kit holds its listener weakly: the adaptor owns it, and disposal drops it.
    class Listener;
    friend class Listener;

    void OnShown();
    void OnShowFailed();
    void OnFinished(double amount, const std::string& name);
    void OnClosed(bool finished);

    std::shared_ptr<platform::IAdMediationKit> _mediation;
    std::shared_ptr<platform::IAdAttributionKit> _attribution;
    Settings _settings;
    std::string _userId;
    std::shared_ptr<IAudioSystem> _audioSystem;
    AnalyticsCallback _reportAdStartedAnalytics;
    std::shared_ptr<Listener> _listener;
    std::optional<platform::TaskCompletionSource<AdResponse>> _currentAdTcs;
    AnyMap _currentAnalyticsData;
    bool _isRewardedFinished = false;
};

}  // namespace quorvex
