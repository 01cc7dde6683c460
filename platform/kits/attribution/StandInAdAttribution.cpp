/*
 * Logs each call with its arguments and lets Start succeed only once Init has run.
 */
#include "platform/kits/attribution/StandInAdAttribution.h"

#include "platform/Exceptions.h"

namespace platform {

void StandInAdAttribution::Init(std::string developerKey, std::string appId) {
    _calls.push_back({"Init", {std::move(developerKey), std::move(appId)}});
    _initialized = true;
}

void StandInAdAttribution::CollectConsentData(bool enabled) { _calls.push_back({"CollectConsentData", {enabled ? "true" : "false"}}); }

void StandInAdAttribution::Start() {
    // Logged before the check: a Start that throws still shows in calls(), while isStarted() stays
    // false.
    _calls.push_back({"Start", {}});
    if (!_initialized) throw InvalidOperationException("The attribution kit must be initialised before it starts.");
    _started = true;
}

}  // namespace platform
