/*
 * Holds the scripted answer of an advertising-id client and a count that starts at zero; the
 * script can be given at construction or changed later in place.
 */
#pragma once

#include <optional>

#include "platform/kits/KitScriptReader.h"
#include "platform/kits/ads/IAdvertisingIdClient.h"

namespace platform {

class StandInAdvertisingId final : public IAdvertisingIdClient {
public:
    struct Script {
        std::string id = "00000000-0000-4000-8000-000000000000";
        bool limitAdTracking = false;
        std::optional<std::string> failure;
        int32_t latencyFrames = 1;

        static Script FromJson(const nlohmann::ordered_json& section);
    };

    StandInAdvertisingId() : StandInAdvertisingId(Script()) {}
    explicit StandInAdvertisingId(Script script) : _script(std::move(script)) {}

    Task<AdvertisingIdInfo> GetAdvertisingIdInfo() override;
    // Gives the live script, not a copy: a write changes _script itself, and the reference ends
    // with this object.
    Script& script() { return _script; }
    int32_t requestCount() const { return _requests; }

private:
    Script _script;
    int32_t _requests = 0;
};

}  // namespace platform
