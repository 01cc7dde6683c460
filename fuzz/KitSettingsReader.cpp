// The kit settings file is edited by hand: any JSON must either give settings that keep the
// file's promises (addresses on http or https, counts from 0, an ad show that ends) or fail with
// FormatException, never with another error.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/kits/KitSettings.h"

using namespace platform;

namespace {

bool IsAddress(const std::string& address) {
    return address.empty() || address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(data, data + size);
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;
    }
    KitSettings settings;
    try {
        settings = KitSettings::FromJson(json);
    } catch (const FormatException&) {
        return 0;
    }
    if (!IsAddress(settings.internetProbe.address) || !IsAddress(settings.remoteConfig.address) ||
        !IsAddress(settings.cloudDatabase.address) || !IsAddress(settings.cloudStorage.address)) {
        __builtin_trap();
    }
    const int32_t counts[] = {settings.remoteConfig.timeoutSeconds,  settings.remoteConfig.latencyFrames,
                              settings.cloudDatabase.timeoutSeconds, settings.cloudDatabase.latencyFrames,
                              settings.cloudStorage.timeoutSeconds,  settings.cloudStorage.latencyFrames,
                              settings.adMediation.loadLatencyFrames, settings.adMediation.eventLatencyFrames};
    for (int32_t count : counts) {
        if (count < 0) __builtin_trap();
    }
    using Event = StandInAdMediation::ShowEvent;
    const auto& show = settings.adMediation.show;
    if (show.empty() || (show.back() != Event::Closed && show.back() != Event::ClosedFinished && show.back() != Event::ShowFailed)) {
        __builtin_trap();
    }
    return 0;
}
