#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/KitScriptReader.h"
#include "platform/kits/signin/IPlayerAuthenticationKit.h"

namespace platform {

// Accepts any non-empty code unless the script says to refuse, after a latency in frames.
class StandInPlayerAuthentication final : public IPlayerAuthenticationKit {
public:
    struct Script {
        std::optional<std::string> failure;
        int32_t latencyFrames = 1;

        static Script FromJson(const nlohmann::ordered_json& section);
    };

    StandInPlayerAuthentication() : StandInPlayerAuthentication(Script()) {}
    explicit StandInPlayerAuthentication(Script script) : _script(std::move(script)) {}

    Task<> SignInWithAuthCodeAsync(std::string authCode) override;
    bool isSignedIn() const override { return *_signedIn; }

    Script& script() { return _script; }
    // The latest codes it was given, in order (in memory only).
    const KitCallLog<std::string>& codes() const { return _codes; }

private:
    Script _script;
    std::shared_ptr<bool> _signedIn = std::make_shared<bool>(false);
    KitCallLog<std::string> _codes;
};

}  // namespace platform
