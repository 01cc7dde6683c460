/*
 * Plays rewarded videos from a script: Initialize starts a load, ShowRewardedVideo uses up the
 * loaded video and schedules its events, and the event that ends the show starts the next load.
 * Deferred steps go through KitDelivery and capture the shared State, not the object, so their
 * data stays valid if the object goes first. The listener is looked up at each delivery, so one
 * replaced during a show leaves the remaining events to its successor. A sequence must end in a
 * closing or failing event, because those alone clear showing and allow another load.
 */
#include "platform/kits/ads/StandInAdMediation.h"

#include "platform/Exceptions.h"
#include "platform/kits/KitDelivery.h"

namespace platform {
namespace {

using ShowEvent = StandInAdMediation::ShowEvent;

// Finished is not an ending: it reports the reward while the show is still open.
bool EndsAShow(ShowEvent event) {
    return event == ShowEvent::Closed || event == ShowEvent::ClosedFinished || event == ShowEvent::ShowFailed;
}

void RequireEnding(const std::vector<ShowEvent>& events) {
    // The empty test comes first because back() on an empty vector is undefined.
    if (events.empty() || !EndsAShow(events.back()))
        throw ArgumentException("A show must end in closed, closedFinished or showFailed.", "events");
}

}  // namespace

StandInAdMediation::Script StandInAdMediation::Script::FromJson(const nlohmann::ordered_json& section) {
    KitScriptReader reader(section, "adMediation");
    Script script;
    script.loadLatencyFrames = reader.Int("loadLatencyFrames", script.loadLatencyFrames);
    script.loadFails = reader.Bool("loadFails", script.loadFails);
    script.isPrecache = reader.Bool("isPrecache", script.isPrecache);
    script.eventLatencyFrames = reader.Int("eventLatencyFrames", script.eventLatencyFrames);
    script.rewardAmount = reader.Number("rewardAmount", script.rewardAmount);
    script.rewardName = reader.Text("rewardName", script.rewardName);
    if (const auto* show = reader.Raw("show")) {
        if (show->is_string()) {
            const std::string preset = reader.Choice("show", {"rewarded", "skipped", "showFailed"}, "rewarded");
            script.show = preset == "rewarded" ? Rewarded() : preset == "skipped" ? Skipped() : ShowFailure();
        } else if (show->is_array()) {
            static const std::pair<const char*, ShowEvent> names[] = {
                {"shown", ShowEvent::Shown},       {"showFailed", ShowEvent::ShowFailed},
                {"finished", ShowEvent::Finished}, {"closed", ShowEvent::Closed},
                {"closedFinished", ShowEvent::ClosedFinished}, {"expired", ShowEvent::Expired},
                {"clicked", ShowEvent::Clicked}};
            // Drops the preset the script starts with, so the listed events replace it instead of
            // following it.
            script.show.clear();
            for (const auto& item : *show) {
                bool known = false;
                for (const auto& [name, event] : names) {
                    // get would throw the JSON library's own type error for a number or an object;
                    // the type test lets such an item reach Fail below.
                    if (item.is_string() && item.get<std::string>() == name) {
                        script.show.push_back(event);
                        known = true;
                    }
                }
                if (!known) reader.Fail("show", "unknown event " + item.dump() + ".");
            }
            if (script.show.empty() || !EndsAShow(script.show.back()))
                reader.Fail("show", "a show must end in \"closed\", \"closedFinished\" or \"showFailed\".");
        } else {
            reader.Fail("show", "expected a preset name or a list of events.");
        }
    }
    reader.Finish();
    return script;
}

StandInAdMediation::StandInAdMediation(Script script) {
    RequireEnding(script.show);
    _state->script = std::move(script);
}

void StandInAdMediation::SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) {
    _state->calls.push_back({"SetRewardedVideoListener", {}});
    _state->listener = listener;
}

void StandInAdMediation::SetLogLevel(MediationLogLevel level) {
    _state->calls.push_back({"SetLogLevel", {std::to_string(static_cast<int>(level))}});
}

void StandInAdMediation::Initialize(std::string appKey, int32_t adTypes) {
    _state->calls.push_back({"Initialize", {std::move(appKey), std::to_string(adTypes)}});
    // A repeated call is logged but starts no second load.
    if (_state->initialized) return;
    _state->initialized = true;
    Load(_state);
}

void StandInAdMediation::SetUserId(std::string userId) { _state->calls.push_back({"SetUserId", {std::move(userId)}}); }

void StandInAdMediation::LogEvent(std::string name, nlohmann::ordered_json parameters) {
    _state->calls.push_back({"LogEvent", {std::move(name), parameters.dump()}});
}

void StandInAdMediation::QueueShow(std::vector<ShowEvent> events) {
    RequireEnding(events);
    _queued.push_back(std::move(events));
}

void StandInAdMediation::Load(const std::shared_ptr<State>& state) {
    if (state->loading || state->loaded) return;
    state->loading = true;
    KitDelivery::After(state->script.loadLatencyFrames, [state] {
        state->loading = false;
        // The script is read at delivery, so a change made through script() during the wait still
        // counts.
        if (state->script.loadFails) {
            if (auto listener = state->listener.lock()) listener->OnRewardedVideoFailedToLoad();
            return;
        }
        state->loaded = true;
        if (auto listener = state->listener.lock()) listener->OnRewardedVideoLoaded(state->script.isPrecache);
    });
}

void StandInAdMediation::Deliver(const std::shared_ptr<State>& state, ShowEvent event) {
    auto listener = state->listener.lock();
    // Cleared before the callback, so a listener that asks isShowing() while hearing the end gets
    // false.
    if (EndsAShow(event)) state->showing = false;
    if (listener) {
        switch (event) {
            case ShowEvent::Shown: listener->OnRewardedVideoShown(); break;
            case ShowEvent::ShowFailed: listener->OnRewardedVideoShowFailed(); break;
            case ShowEvent::Finished: listener->OnRewardedVideoFinished(state->script.rewardAmount, state->script.rewardName); break;
            case ShowEvent::Closed: listener->OnRewardedVideoClosed(false); break;
            case ShowEvent::ClosedFinished: listener->OnRewardedVideoClosed(true); break;
            case ShowEvent::Expired: listener->OnRewardedVideoExpired(); break;
            case ShowEvent::Clicked: listener->OnRewardedVideoClicked(); break;
        }
    }
    // Loading restarts after the callback, so a show requested from inside the closing callback
    // finds loaded false and is refused.
    if (EndsAShow(event) && state->initialized) Load(state);
}

void StandInAdMediation::ShowRewardedVideo() {
    _state->calls.push_back({"ShowRewardedVideo", {}});
    // At least one frame, so a zero or negative latency still spaces the events out.
    const int32_t step = std::max<int32_t>(_state->script.eventLatencyFrames, 1);
    if (!_state->loaded || _state->showing) {
        // Refused: this caller hears a failure; a show already running goes on undisturbed.
        KitDelivery::After(step, [state = _state] {
            // Calls the listener directly, since Deliver with ShowFailed would clear showing while
            // the other show is still running.
            if (auto listener = state->listener.lock()) listener->OnRewardedVideoShowFailed();
        });
        return;
    }
    std::vector<ShowEvent> events = _state->script.show;
    // Reached only past the refusal test, so a refused call leaves the queue untouched. Each
    // queued sequence serves one show.
    if (!_queued.empty()) {
        events = std::move(_queued.front());
        _queued.pop_front();
    }
    _state->loaded = false;
    _state->showing = true;
    // With eventLatencyFrames 2, the Rewarded sequence is due after 2, 4 and 6 frames: Shown,
    // Finished, ClosedFinished. Order and spacing are fixed here, but Deliver reads the reward's
    // amount and name when Finished arrives.
    for (size_t i = 0; i < events.size(); ++i) {
        KitDelivery::After(step * static_cast<int32_t>(i + 1), [state = _state, event = events[i]] { Deliver(state, event); });
    }
}

}  // namespace platform
