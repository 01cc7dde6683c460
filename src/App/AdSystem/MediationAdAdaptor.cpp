/*
 * Drives one rewarded video at a time through the mediation kit and turns the kit's callbacks into
 * the result of a task. ShowRewardAd opens a completion source and starts the video. The kit then
 * calls the listener, which forwards the shown, finished, failed and closed events to the adaptor
 * while it is still attached. The pending completion source doubles as the busy flag, so each path
 * that ends an ad clears it before it publishes the result.
 */
#include "App/AdSystem/MediationAdAdaptor.h"

#include <utility>

#include "platform/compat/Format.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Fills the {0} slot in the formatted log lines; the plain ones spell the same prefix out.
constexpr const char* AdaptorName = "MediationAdAdaptor";

}  // namespace

// Stands between the kit and the adaptor so that the two can have different lifetimes. The events
// that change an ad's state are forwarded, while loaded, failed to load, expired and clicked are
// only logged and need no owner.
class MediationAdAdaptor::Listener final : public platform::IRewardedVideoListener {
public:
    // The pointer is only stored here, because the adaptor is still being constructed when it
    // passes itself in.
    explicit Listener(MediationAdAdaptor* owner) : _owner(owner) {}
    // After this, a late callback finds no owner and does nothing beyond logging, even if
    // something still holds the listener.
    void Detach() { _owner = nullptr; }

    void OnRewardedVideoLoaded(bool isPrecache) override {
        GameLogger::LogInformation(platform::Format("[{0}] Rewarded Video Loaded. IsPrecache: {1}", AdaptorName, isPrecache));
    }
    void OnRewardedVideoFailedToLoad() override { GameLogger::LogWarning("[MediationAdAdaptor] Rewarded Video Failed to Load."); }
    void OnRewardedVideoShown() override {
        if (_owner) _owner->OnShown();
    }
    void OnRewardedVideoShowFailed() override {
        if (_owner) _owner->OnShowFailed();
    }
    // The finished event comes separately from the closed one and completes nothing; OnClosed
    // reads the flag it leaves behind.
    void OnRewardedVideoFinished(double amount, std::string name) override {
        if (_owner) _owner->OnFinished(amount, name);
    }
    void OnRewardedVideoClosed(bool finished) override {
        if (_owner) _owner->OnClosed(finished);
    }
    void OnRewardedVideoExpired() override { GameLogger::LogInformation("[MediationAdAdaptor] Rewarded Video Expired."); }
    void OnRewardedVideoClicked() override { GameLogger::LogInformation("[MediationAdAdaptor] Rewarded Video Clicked."); }

private:
    // Not owned; null once detached, so each forwarding callback tests it first.
    MediationAdAdaptor* _owner;
};

MediationAdAdaptor::MediationAdAdaptor(std::shared_ptr<platform::IAdMediationKit> mediation,
                                       std::shared_ptr<platform::IAdAttributionKit> attribution, Settings settings,
                                       std::string userId, std::shared_ptr<IAudioSystem> audioSystem,
                                       AnalyticsCallback reportAdStarted)
    : _mediation(std::move(mediation)), _attribution(std::move(attribution)), _settings(std::move(settings)),
      _userId(std::move(userId)), _audioSystem(std::move(audioSystem)),
      _reportAdStartedAnalytics(std::move(reportAdStarted)), _listener(std::make_shared<Listener>(this)) {
    GameLogger::LogInformation("[MediationAdAdaptor] Starting the ad attribution kit.");
    // The attribution kit gets its keys and the consent setting before Start, so that it starts
    // with both in place.
    _attribution->Init(_settings.attributionDevKey, _settings.attributionAppId);
    _attribution->CollectConsentData(true);
    _attribution->Start();
    GameLogger::LogInformation("[MediationAdAdaptor] Starting the mediation kit for userId = " + _userId);
    // The listener is registered before Initialize, so a callback the kit makes while it starts
    // already has somewhere to go.
    _mediation->SetRewardedVideoListener(_listener);
    _mediation->SetLogLevel(platform::MediationLogLevel::Verbose);
    _mediation->Initialize(_settings.appKey, platform::IAdMediationKit::rewardedVideo);
    _mediation->SetUserId(_userId);
}

MediationAdAdaptor::~MediationAdAdaptor() { Dispose(); }

// May run more than once: the destructor calls it again after an explicit call, and the null test
// makes that second run do nothing. The listener is detached before the reference is dropped,
// because dropping it alone would not stop callbacks through a reference held elsewhere.
void MediationAdAdaptor::Dispose() {
    if (_listener) _listener->Detach();
    _listener.reset();
}

bool MediationAdAdaptor::HasRewardAd() { return _mediation->IsRewardedVideoLoaded(); }

// Refusals come back as tasks that are already complete and carry the caller's analytics data, so
// the caller handles them like any other ad result. Neither refusal touches the state of an ad in
// progress.
platform::Task<AdResponse> MediationAdAdaptor::ShowRewardAd(float, AnyMap analyticsData, platform::CancellationToken) {
    // One ad at a time: a second caller would otherwise take over the first one's completion and
    // leave it waiting for ever.
    if (_currentAdTcs) {
        GameLogger::LogWarning("[MediationAdAdaptor] Cannot show Rewarded Ad: another ad is showing.");
        return platform::Task<AdResponse>::FromResult(
            AdResponse{AdStatusCode::UndefinedError, "Ad already showing", std::move(analyticsData)});
    }
    if (!_mediation->IsRewardedVideoLoaded()) {
        GameLogger::LogWarning("[MediationAdAdaptor] Cannot show Rewarded Ad: Not loaded.");
        return platform::Task<AdResponse>::FromResult(AdResponse{AdStatusCode::NoAds, "Ad not loaded", std::move(analyticsData)});
    }
    // From here until a failed or closed callback the adaptor counts as showing.
    _currentAdTcs.emplace();
    _currentAnalyticsData = std::move(analyticsData);
    // Clears what the previous ad left; otherwise a video closed early after a finished one would
    // still count as a success.
    _isRewardedFinished = false;
    // The task is taken before the kit is asked to show. A callback made inside ShowRewardedVideo
    // could already empty the completion source, and there would be nothing left to take the task
    // from.
    auto task = _currentAdTcs->GetTask();
    _mediation->ShowRewardedVideo();
    return task;
}

void MediationAdAdaptor::SetUserId(const std::string& userId) {
    _userId = userId;
    _mediation->SetUserId(userId);
    _mediation->SetRewardedVideoListener(_listener);
}

void MediationAdAdaptor::Inject(std::shared_ptr<IAudioSystem> audioSystem) { _audioSystem = std::move(audioSystem); }

// The analytics data reported here is what ShowRewardAd stored for this ad. The audio paused here
// is resumed by OnClosed or OnShowFailed.
void MediationAdAdaptor::OnShown() {
    GameLogger::LogInformation("[MediationAdAdaptor] Rewarded Video Shown.");
    if (_audioSystem) _audioSystem->Pause();
    if (_reportAdStartedAnalytics) _reportAdStartedAnalytics(_currentAnalyticsData);
}

void MediationAdAdaptor::OnShowFailed() {
    GameLogger::LogWarning("[MediationAdAdaptor] Rewarded Video Show Failed.");
    if (_audioSystem) _audioSystem->Resume();
    // The failed ad ends here and the adaptor is idle again: a kit may send no closed callback
    // after a failed show, and one that does finds nothing pending.
    if (_currentAdTcs) {
        // The source is moved out and the member cleared before the result is set, so code that
        // continues from the result can ask for another ad without being told that one is showing.
        auto source = std::move(*_currentAdTcs);
        _currentAdTcs.reset();
        source.TrySetResult(AdResponse{AdStatusCode::UndefinedError, "Show Failed", _currentAnalyticsData});
    }
}

void MediationAdAdaptor::OnFinished(double amount, const std::string& name) {
    GameLogger::LogInformation(platform::Format("[{0}] Rewarded Video Finished. Amount: {1}, Name: {2}", AdaptorName, amount, name));
    _isRewardedFinished = true;
}

void MediationAdAdaptor::OnClosed(bool finished) {
    GameLogger::LogInformation(platform::Format("[{0}] Rewarded Video Closed. Finished: {1}, _isRewardedFinished: {2}", AdaptorName,
                                                finished, _isRewardedFinished));
    if (_audioSystem) _audioSystem->Resume();
    if (_currentAdTcs) {
        // Either signal is enough for success. A finished callback followed by closed(false) gives
        // Success, as does closed(true) alone; closed(false) with no finished callback gives
        // Cancelled.
        const AdStatusCode status = _isRewardedFinished || finished ? AdStatusCode::Success : AdStatusCode::Cancelled;
        auto source = std::move(*_currentAdTcs);
        _currentAdTcs.reset();
        // The response takes its own copy of the analytics data, so a next ad started from the
        // result may overwrite the member.
        source.TrySetResult(AdResponse{status, "", _currentAnalyticsData});
    }
}

}  // namespace quorvex
