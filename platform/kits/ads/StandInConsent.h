#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/KitScriptReader.h"
#include "platform/kits/ads/IConsentKit.h"

namespace platform {

// Consent without a form on screen. The update sets the scripted status; the form, when required,
// ends as scripted: obtained, dismissed (no error, and the status stays required) or an error.
// A second form while one is up is answered with an error at once.
class StandInConsent final : public IConsentKit {
public:
    enum class FormOutcome : uint8_t { Obtained, Dismissed, Error };

    struct Script {
        ConsentStatus initialStatus = ConsentStatus::Unknown;
        ConsentStatus statusAfterUpdate = ConsentStatus::Required;
        std::optional<std::string> updateError;
        PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
        FormOutcome form = FormOutcome::Obtained;
        std::string formError = "The consent form could not be loaded.";
        int32_t latencyFrames = 1;

        static Script FromJson(const nlohmann::ordered_json& section);
    };

    StandInConsent() : StandInConsent(Script()) {}
    explicit StandInConsent(Script script);

    void RequestConsentInfoUpdate(Completion completion) override;
    void LoadAndShowConsentFormIfRequired(Completion completion) override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override { return _state->privacyOptions; }
    ConsentStatus GetConsentStatus() const override { return _state->status; }

    void QueueForm(FormOutcome outcome) { _queued.push_back(outcome); }
    void SetConsentStatus(ConsentStatus status) { _state->status = status; }
    Script& script() { return _state->script; }
    bool isFormShowing() const { return _state->formShowing; }
    const KitCallLog<>& calls() const { return _state->calls; }

private:
    struct State {
        Script script;
        ConsentStatus status;
        PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::Unknown;
        bool formShowing = false;
        KitCallLog<> calls;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
    std::deque<FormOutcome> _queued;
};

}  // namespace platform
