/*
 * Reads one persistent listener from a JSON object, member by member, and reports unknown members
 * and wrong shapes through the context.
 */
#include "platform/ui/UIEvent.h"

#include <nlohmann/json.hpp>

namespace platform {

void FieldCodec<PersistentCall>::Read(const FixtureJson& json, PersistentCall& call, FixtureContext& context) {
    if (!json.is_object()) context.Fail("expected a listener {\"target\", \"method\"}");
    for (const auto& [key, value] : json.items()) {
        FixtureContext::Scope scope(context, key);
        if (key == "target") {
            FieldCodec<ObjectRef<Object>>::Read(value, call.target, context);
        } else if (key == "method") {
            FieldCodec<std::string>::Read(value, call.method, context);
        } else if (key == "dynamic") {
            FieldCodec<bool>::Read(value, call.dynamic, context);
        } else if (key == "argument") {
            // Integers are tested before numbers in general, because is_number holds for them too:
            // 5 is stored as an int32_t, 5.0 as a float. A null leaves the argument as it was.
            if (value.is_boolean()) call.argument = value.get<bool>();
            else if (value.is_number_integer()) call.argument = value.get<int32_t>();
            else if (value.is_number()) call.argument = value.get<float>();
            else if (value.is_string()) call.argument = value.get<std::string>();
            else if (!value.is_null()) context.Fail("expected a bool, number or text");
        } else {
            context.Fail("unknown member \"" + key + "\"");
        }
    }
    // Checked after the loop, since members may come in any order.
    if (call.method.empty()) context.Fail("a listener needs a method");
}

}  // namespace platform
