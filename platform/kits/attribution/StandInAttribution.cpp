/*
 * Logs what an attribution kit is told and throws where the script sets a failure. The methods
 * that can fail log first and check the script last, so a failed call is still on record.
 */
#include "platform/kits/attribution/StandInAttribution.h"

#include "platform/Exceptions.h"

namespace platform {

StandInAttribution::Script StandInAttribution::Script::FromJson(const nlohmann::ordered_json& section) {
    KitScriptReader reader(section, "attribution");
    Script script;
    script.initializeFailure = reader.OptionalText("initializeFailure", script.initializeFailure);
    script.eventFailure = reader.OptionalText("eventFailure", script.eventFailure);
    script.revenueFailure = reader.OptionalText("revenueFailure", script.revenueFailure);
    reader.Finish();
    return script;
}

void StandInAttribution::Initialize() {
    _calls.push_back({"Initialize", {}});
    // A failure leaves _initialized as it was; the other calls do not look at that flag.
    if (_script.initializeFailure) throw InvalidOperationException(*_script.initializeFailure);
    _initialized = true;
}

void StandInAttribution::SetCustomUserId(std::string userId) { _calls.push_back({"SetCustomUserId", {std::move(userId)}}); }

void StandInAttribution::Event(std::string name, nlohmann::ordered_json attributes) {
    // Counted before the name is moved into the log entry, and counted even when the event then
    // fails.
    _events.Add(name);
    _calls.push_back({"Event", {std::move(name), attributes.dump()}});
    if (_script.eventFailure) throw InvalidOperationException(*_script.eventFailure);
}

void StandInAttribution::Revenue(std::string currency, double amount, std::optional<nlohmann::ordered_json> attributes) {
    // JSON turns the amount into short text, so 4.99 is logged as "4.99".
    std::vector<std::string> arguments = {std::move(currency), nlohmann::ordered_json(amount).dump()};
    if (attributes) arguments.push_back(attributes->dump());
    _calls.push_back({"Revenue", std::move(arguments)});
    if (_script.revenueFailure) throw InvalidOperationException(*_script.revenueFailure);
}

}  // namespace platform
