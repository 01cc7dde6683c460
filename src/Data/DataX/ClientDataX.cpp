/*
 * Turns DataX text into a ClientDataX in three steps: parse, check the root, then bind every
 * section through Bind.
 */
#include "Data/DataX/ClientDataX.h"

#include "platform/json/Json.h"
#include "platform/json/JsonBinder.h"

namespace quorvex {

ClientDataX ClientDataX::FromJson(std::string_view text) {
    const platform::JsonValue document = platform::Json::Parse(text);
    // A root such as [] or 5 is valid JSON but has no named sections, so it is refused before
    // binding.
    if (!document.is_object()) platform::JsonBinder::Fail("", "expected an object");
    return platform::JsonBinder::Read<ClientDataX>(document);
}

}  // namespace quorvex
