#pragma once

#include <memory>
#include <optional>
#include <vector>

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
    // The codes it was given, in order (in memory only).
    const std::vector<std::string>& codes() const { return _codes; }

private:
    Script _script;
    std::shared_ptr<bool> _signedIn = std::make_shared<bool>(false);
    std::vector<std::string> _codes;
};

}  // namespace platform
