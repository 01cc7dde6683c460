#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/KitScriptReader.h"
#include "platform/kits/ads/IAdMediationKit.h"

namespace platform {

// Rewarded videos without a network: a video loads a few frames after Initialize (and again after
// each show), and each show plays a scripted sequence of callbacks, one every few frames. Every
// sequence ends in closed or show failed, so a caller waiting for the end always gets it. A show
// while nothing is loaded, or while another show runs, fails for that caller alone.
class StandInAdMediation final : public IAdMediationKit {
public:
    enum class ShowEvent : uint8_t { Shown, ShowFailed, Finished, Closed, ClosedFinished, Expired, Clicked };

    struct Script {
        int32_t loadLatencyFrames = 1;
        bool loadFails = false;
        bool isPrecache = false;
        std::vector<ShowEvent> show = Rewarded();
        int32_t eventLatencyFrames = 1;
        double rewardAmount = 1;
        std::string rewardName = "reward";

        static std::vector<ShowEvent> Rewarded() { return {ShowEvent::Shown, ShowEvent::Finished, ShowEvent::ClosedFinished}; }
        static std::vector<ShowEvent> Skipped() { return {ShowEvent::Shown, ShowEvent::Closed}; }
        static std::vector<ShowEvent> ShowFailure() { return {ShowEvent::ShowFailed}; }
        // "show" is a preset ("rewarded", "skipped", "showFailed") or a list of event names
        // ("shown", "showFailed", "finished", "closed", "closedFinished", "expired", "clicked").
        static Script FromJson(const nlohmann::ordered_json& section);
    };

    StandInAdMediation() : StandInAdMediation(Script()) {}
    explicit StandInAdMediation(Script script);

    void SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) override;
    void SetLogLevel(MediationLogLevel level) override;
    void Initialize(std::string appKey, int32_t adTypes) override;
    void SetUserId(std::string userId) override;
    bool IsRewardedVideoLoaded() const override { return _state->loaded; }
    void ShowRewardedVideo() override;
    void LogEvent(std::string name, nlohmann::ordered_json parameters) override;

    // The next show plays this sequence; it must end in closed, closedFinished or showFailed.
    void QueueShow(std::vector<ShowEvent> events);
    Script& script() { return _state->script; }
    bool isShowing() const { return _state->showing; }
    const KitCallLog<>& calls() const { return _state->calls; }

private:
    struct State {
        Script script;
        std::weak_ptr<IRewardedVideoListener> listener;
        bool initialized = false;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        KitCallLog<> calls;
    };
    static void Load(const std::shared_ptr<State>& state);
    static void Deliver(const std::shared_ptr<State>& state, ShowEvent event);

    std::shared_ptr<State> _state = std::make_shared<State>();
    std::deque<std::vector<ShowEvent>> _queued;
};

}  // namespace platform
