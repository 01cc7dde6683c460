/*
 * Plays a consent flow from a script, with no form on screen. Updates and forms answer later
 * through KitDelivery::After, and what they change lives in _state; the callbacks share ownership
 * of it, so a late one still has valid state after the object is gone. With the default script an
 * update must come before the form, because a form opens only while the status is Required.
 */
#include "platform/kits/ads/StandInConsent.h"

#include "platform/kits/KitDelivery.h"

namespace platform {
namespace {

ConsentStatus StatusFrom(KitScriptReader& reader, const char* member, ConsentStatus fallback) {
    // The names must stand in the enum's numeric order, since the index is cast both ways:
    // "required" is found at index 2 and becomes the status with value 2.
    static const char* names[] = {"unknown", "notRequired", "required", "obtained"};
    const std::string text = reader.Choice(member, {"unknown", "notRequired", "required", "obtained"}, names[static_cast<int>(fallback)]);
    for (int i = 0; i < 4; ++i) {
        if (text == names[i]) return static_cast<ConsentStatus>(i);
    }
    return fallback;
}

}  // namespace

StandInConsent::Script StandInConsent::Script::FromJson(const nlohmann::ordered_json& section) {
    KitScriptReader reader(section, "consent");
    Script script;
    script.initialStatus = StatusFrom(reader, "initialStatus", script.initialStatus);
    script.statusAfterUpdate = StatusFrom(reader, "statusAfterUpdate", script.statusAfterUpdate);
    script.updateError = reader.OptionalText("updateError", script.updateError);
    const std::string privacy = reader.Choice("privacyOptions", {"unknown", "notRequired", "required"}, "notRequired");
    script.privacyOptions = privacy == "unknown"       ? PrivacyOptionsRequirementStatus::Unknown
                            : privacy == "notRequired" ? PrivacyOptionsRequirementStatus::NotRequired
                                                       : PrivacyOptionsRequirementStatus::Required;
    const std::string form = reader.Choice("form", {"obtained", "dismissed", "error"}, "obtained");
    script.form = form == "obtained" ? FormOutcome::Obtained : form == "dismissed" ? FormOutcome::Dismissed : FormOutcome::Error;
    script.formError = reader.Text("formError", script.formError);
    script.latencyFrames = reader.Int("latencyFrames", script.latencyFrames);
    reader.Finish();
    return script;
}

StandInConsent::StandInConsent(Script script) {
    // State gives status no value of its own, so it has to be set here; privacyOptions stays
    // Unknown until an update succeeds.
    _state->status = script.initialStatus;
    _state->script = std::move(script);
}

bool StandInConsent::CanRequestAds() const {
    return _state->status == ConsentStatus::Obtained || _state->status == ConsentStatus::NotRequired;
}

void StandInConsent::RequestConsentInfoUpdate(Completion completion) {
    _state->calls.push_back({"RequestConsentInfoUpdate", {}});
    KitDelivery::After(_state->script.latencyFrames, [state = _state, completion = std::move(completion)] {
        // The script is read on delivery, so a change made through script() during the wait still
        // counts. An error leaves both statuses as they were.
        if (!state->script.updateError) {
            state->status = state->script.statusAfterUpdate;
            state->privacyOptions = state->script.privacyOptions;
        }
        if (completion) completion(state->script.updateError);
    });
}

void StandInConsent::LoadAndShowConsentFormIfRequired(Completion completion) {
    _state->calls.push_back({"LoadAndShowConsentFormIfRequired", {}});
    if (_state->formShowing) {
        if (completion) completion(std::string("The consent form is already showing."));
        return;
    }
    // Nothing to ask is a success, not an error, and a queued outcome is kept for the next form
    // that opens.
    if (_state->status != ConsentStatus::Required) {
        KitDelivery::After(_state->script.latencyFrames, [completion = std::move(completion)] {
            if (completion) completion(std::nullopt);
        });
        return;
    }
    FormOutcome outcome = _state->script.form;
    // A queued outcome goes before the scripted one and is fixed at the call, unlike the update's
    // result.
    if (!_queued.empty()) {
        outcome = _queued.front();
        _queued.pop_front();
    }
    _state->formShowing = true;
    KitDelivery::After(_state->script.latencyFrames, [state = _state, outcome, completion = std::move(completion)] {
        // Cleared before the completion runs, so that the completion may itself ask for another
        // form.
        state->formShowing = false;
        std::optional<std::string> error;
        if (outcome == FormOutcome::Obtained) state->status = ConsentStatus::Obtained;
        if (outcome == FormOutcome::Error) error = state->script.formError;
        if (completion) completion(error);
    });
}

}  // namespace platform
