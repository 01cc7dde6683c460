/*
 * Fills a described object from fixture JSON and walks its object references by running each
 * field's stored functions on one untyped owner pointer.
 */
#include "platform/scene/TypeFields.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/scene/FixtureContext.h"

namespace platform {

// The first match wins; the pointer leads into _fields, so a later Add may invalidate it.
const FieldInfo* TypeFields::Find(const std::string& name) const {
    for (const auto& field : _fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

void TypeFields::Read(void* owner, const nlohmann::ordered_json& members, FixtureContext& context,
                      const std::vector<std::string>& skip) const {
    if (!members.is_object()) context.Fail("expected an object of fields");
    // Fields are read in JSON order, not declaration order, and one absent from the JSON is left
    // untouched.
    for (const auto& [key, value] : members.items()) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const FieldInfo* field = Find(key);
        if (!field) context.Fail("unknown field \"" + key + "\"");
        FixtureContext::Scope scope(context, "field \"" + key + "\"");
        field->read(owner, value, context);
    }
}

void TypeFields::Remap(void* owner, const ObjectRemap& remap) const {
    // A field without a remap function is skipped, whereas Read calls read unchecked.
    for (const auto& field : _fields) {
        if (field.remap) field.remap(owner, remap);
    }
}

void TypeFields::ForEachObject(const void* owner, const std::function<void(Object*)>& visit) const {
    for (const auto& field : _fields) {
        if (field.forEachObject) field.forEachObject(owner, visit);
    }
}

}  // namespace platform
