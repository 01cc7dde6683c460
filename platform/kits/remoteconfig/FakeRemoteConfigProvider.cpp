/*
 * Picks a scripted answer when Fetch is called and delivers it later, while counting requests,
 * connection checks and overlapping fetches.
 */
#include "platform/kits/remoteconfig/FakeRemoteConfigProvider.h"

#include "platform/kits/KitDelivery.h"
#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/runtime/MainThread.h"

namespace platform {

bool FakeRemoteConfigProvider::HasInternet() {
    ++_checks;
    if (MainThread::IsMainThread()) ++_checksOnMainThread;
    return _hasInternet;
}

void FakeRemoteConfigProvider::Script(std::string name, Answer answer) { _scripts[std::move(name)].push_back(std::move(answer)); }

Task<RuntimeConfig> FakeRemoteConfigProvider::Fetch(RemoteConfigRequest request) {
    _requests.push_back(request);
    std::vector<std::string> names;
    // Keys are tried before schema ids, and the first name with a script wins; the type list is
    // not looked at.
    for (const auto* list : {&request.filter.key, &request.filter.schemaId}) {
        if (*list) names.insert(names.end(), (*list)->begin(), (*list)->end());
    }
    std::optional<Answer> chosen;
    for (const auto& name : names) {
        auto it = _scripts.find(name);
        if (it == _scripts.end() || it->second.empty()) continue;
        chosen = it->second.front();
        // The last answer stays in the queue: with A and B scripted, three fetches give A, B, B.
        if (it->second.size() > 1) it->second.pop_front();
        break;
    }
    if (!chosen) {
        Answer none;
        none.failure = "No scripted answer for this filter.";
        chosen = none;
    }
    const int now = ++_inFlight->now;
    // Raises the maximum without losing a higher one set meanwhile: a failed exchange reloads
    // most, and the loop ends once now is no longer above it.
    for (int most = _inFlight->most.load(); now > most && !_inFlight->most.compare_exchange_weak(most, now);) {
    }
    return KitDelivery::Later(chosen->latencyFrames, [answer = *chosen, inFlight = _inFlight]() -> RuntimeConfig {
        // Counted down before the throw, so a failed fetch also stops counting as in flight.
        --inFlight->now;
        if (answer.failure) throw RemoteConfigException(*answer.failure);
        return answer.config;
    });
}

}  // namespace platform
