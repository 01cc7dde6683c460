/*
 * Answers advertising-id requests from a script: a set failure text becomes an exception,
 * otherwise the scripted id and tracking limit are returned.
 */
#include "platform/kits/ads/StandInAdvertisingId.h"

#include "platform/Exceptions.h"
#include "platform/kits/KitDelivery.h"

namespace platform {

StandInAdvertisingId::Script StandInAdvertisingId::Script::FromJson(const nlohmann::ordered_json& section) {
    KitScriptReader reader(section, "advertisingId");
    Script script;
    script.id = reader.Text("id", script.id);
    script.limitAdTracking = reader.Bool("limitAdTracking", script.limitAdTracking);
    script.failure = reader.OptionalText("failure", script.failure);
    script.latencyFrames = reader.Int("latencyFrames", script.latencyFrames);
    reader.Finish();
    return script;
}

Task<AdvertisingIdInfo> StandInAdvertisingId::GetAdvertisingIdInfo() {
    ++_requests;
    // The callable holds its own copy of the script, so it needs nothing from this object when it
    // runs, and the answer is fixed at request time.
    return KitDelivery::Later(_script.latencyFrames, [script = _script]() -> AdvertisingIdInfo {
        if (script.failure) throw InvalidOperationException(*script.failure);
        return {script.id, script.limitAdTracking};
    });
}

}  // namespace platform
