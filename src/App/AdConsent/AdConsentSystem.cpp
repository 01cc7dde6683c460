/*
 * Answers consent questions by asking the kit and runs the consent flow as two chained kit
 * callbacks. GetConsent starts the information update, whose callback asks for the form, whose
 * callback ends the returned task; an update error ends it without a form. The request handlers
 * registered here share one singleton instance.
 */
#include "App/AdConsent/AdConsentSystem.h"

#include <optional>
#include <utility>

#include "platform/tasks/TaskCompletionSource.h"

namespace quorvex {

using platform::ConsentStatus;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::PrivacyOptionsRequirementStatus;
using platform::Task;

void AdConsentSystem::Register(platform::ContainerBuilder& builder, std::shared_ptr<platform::IConsentKit> kit) {
    builder.Register<AdConsentSystem>(Lifetime::Singleton, [kit](IObjectResolver&) { return std::make_shared<AdConsentSystem>(kit); })
        .As<IAdConsentSystem, IAdConsentSystemRequests, platform::IRequestHandler<GatherAdConsentRequest, GatherAdConsentResponse>,
            platform::IRequestHandler<CanRequestConsentedAdsRequest, CanRequestConsentedAdsResponse>,
            platform::IRequestHandler<IsAdConsentRequiredRequest, IsAdConsentRequiredResponse>,
            platform::IRequestHandler<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse>>();
}

bool AdConsentSystem::CanRequestAds() { return _kit->CanRequestAds(); }

bool AdConsentSystem::IsConsentRequired() {
    const auto status = _kit->GetPrivacyOptionsRequirementStatus();
    // Unknown counts as required, so a status not yet settled is treated like one that needs the
    // privacy options.
    return status == PrivacyOptionsRequirementStatus::Required || status == PrivacyOptionsRequirementStatus::Unknown;
}

bool AdConsentSystem::HasCollectedConsent() {
    const auto status = _kit->GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

Task<> AdConsentSystem::GetConsent(std::function<void(const std::string&)> onComplete) {
    // The kit answers through callbacks; the source ends the flow for whoever waits on it, and the
    // kit's callbacks hold it, so the flow runs on whether or not anyone waits.
    platform::TaskCompletionSource<> done;
    // The callbacks capture this copy and not the system itself, so the flow can go on after the
    // system is destroyed.
    auto kit = _kit;
    _kit->RequestConsentInfoUpdate([kit, done, onComplete](std::optional<std::string> updateError) mutable {
        if (updateError) {
            if (onComplete) onComplete(*updateError);
            done.TrySetResult();
            return;
        }
        kit->LoadAndShowConsentFormIfRequired([done, onComplete](std::optional<std::string> formError) mutable {
            // onComplete is called only with an error; success shows only in the task ending,
            // which is also how a failed flow ends.
            if (formError && onComplete) onComplete(*formError);
            done.TrySetResult();
        });
    });
    return done.GetTask();
}

GatherAdConsentResponse AdConsentSystem::Invoke(const GatherAdConsentRequest& request) { return {GetConsent(request.onComplete)}; }

}  // namespace quorvex
