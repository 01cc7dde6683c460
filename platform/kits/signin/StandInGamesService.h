#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/KitScriptReader.h"
#include "platform/kits/signin/IGamesServiceKit.h"

namespace platform {

// The games service without a device: each sign-in ends as scripted, after a latency in frames
// (0 calls back inside the call, as a kit that answers from its cache does).
class StandInGamesService final : public IGamesServiceKit {
public:
    struct Script {
        SignInStatus silent = SignInStatus::Success;
        SignInStatus interactive = SignInStatus::Success;
        std::string playerId = "local-player";
        std::string authCode = "local-auth-code";
        int32_t latencyFrames = 1;
        // The outcome is raised on a worker thread, as the device's service does, and reaches the
        // caller on the main thread.
        bool callbackFromWorker = false;

        static Script FromJson(const nlohmann::ordered_json& section);
    };

    StandInGamesService() : StandInGamesService(Script()) {}
    explicit StandInGamesService(Script script);

    void Activate() override;
    void Authenticate(AuthenticationMode mode, std::function<void(SignInStatus)> callback) override;
    std::string GetUserId() const override { return *_userId; }
    void RequestServerSideAuthCode(bool forceRefresh, std::function<void(std::string)> callback) override;

    // The next sign-in of that mode ends this way; later ones fall back to the script.
    void QueueOutcome(AuthenticationMode mode, SignInStatus status);
    Script& script() { return _script; }
    bool isActivated() const { return _activated; }
    const KitCallLog<>& calls() const { return _calls; }

private:
    Script _script;
    bool _activated = false;
    std::shared_ptr<std::string> _userId = std::make_shared<std::string>();
    std::deque<std::pair<AuthenticationMode, SignInStatus>> _queued;
    KitCallLog<> _calls;
};

}  // namespace platform
