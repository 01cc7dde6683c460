#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/remoteconfig/IRemoteConfigProvider.h"

namespace platform {

// A scripted provider for tests. Answers are chosen by a name that the filter carries in its key
// or schemaId lists ("Globals", "LocX Keys", "sellx_campaign", "ABTestId"); scripts for one name
// are used in order, the last repeating. The latest requests are kept.
class FakeRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    struct Answer {
        RuntimeConfig config;
        // When set, the fetch fails with a RemoteConfigException of this text.
        std::optional<std::string> failure;
        int32_t latencyFrames = 1;
    };

    void Script(std::string name, Answer answer);
    void SetHasInternet(bool value) { _hasInternet = value; }
    // Connection checks made, and how many of them held the main thread.
    int checks() const { return _checks; }
    int checksOnMainThread() const { return _checksOnMainThread; }
    const KitCallLog<RemoteConfigRequest>& requests() const { return _requests; }
    // The most fetches that were on their way at once.
    int mostInFlight() const { return _inFlight->most.load(); }

    Task<RuntimeConfig> Fetch(RemoteConfigRequest request) override;
    bool HasInternet() override;

private:
    std::map<std::string, std::deque<Answer>> _scripts;
    KitCallLog<RemoteConfigRequest> _requests;
    std::atomic<bool> _hasInternet = true;
    std::atomic<int> _checks = 0;
    std::atomic<int> _checksOnMainThread = 0;
    // Shared with the answers on their way, which may outlive the provider.
    struct InFlight {
        std::atomic<int> now = 0;
        std::atomic<int> most = 0;
    };
    std::shared_ptr<InFlight> _inFlight = std::make_shared<InFlight>();
};

}  // namespace platform
