/*
 * Reads a JSON object by passing each member's value to the reader listed under its key. A listed
 * member absent from the document never has its reader called.
 */
#include "platform/render/AssetDocument.h"

#include <nlohmann/json.hpp>

namespace platform {

void AssetDocument::Read(const FixtureJson& document, FixtureContext& context, std::initializer_list<Member> members) {
    if (!document.is_object()) context.Fail("expected a JSON object");
    for (const auto& [key, value] : document.items()) {
        if (key == "kind") continue;
        // Covers both the read and the unknown-member failure below.
        FixtureContext::Scope scope(context, key);
        bool known = false;
        for (const auto& [name, read] : members) {
            if (key != name) continue;
            read(value);
            known = true;
            break;
        }
        if (!known) context.Fail("unknown member \"" + key + "\"");
    }
}

}  // namespace platform
