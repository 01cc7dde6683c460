#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class FixtureContext;
class Object;

using FixtureJson = nlohmann::ordered_json;

// The few questions field codecs ask of a content value, answered out of line: the JSON library
// is then compiled once here instead of in every file that describes fields.
class FieldJson {
public:
    static bool IsNull(const FixtureJson& json);
    static bool IsString(const FixtureJson& json);
    static bool IsArray(const FixtureJson& json);
    static bool IsObject(const FixtureJson& json);
    static bool IsNumber(const FixtureJson& json);
    static size_t Size(const FixtureJson& json);
    static const FixtureJson& Item(const FixtureJson& json, size_t index);
    // The member of an object, nullptr when it has none.
    static const FixtureJson* Member(const FixtureJson& json, const std::string& key);
    // The members of an object in document order.
    static void ForEachMember(const FixtureJson& json,
                              const std::function<void(const std::string& key, const FixtureJson& value)>& visit);

    // The readers of the plain field types; each fails the read with its own message.
    static bool ReadBool(const FixtureJson& json, FixtureContext& context);
    // Integral V only (instantiated for each in FieldJson.cpp).
    template <typename V>
    static V ReadWhole(const FixtureJson& json, FixtureContext& context);
    static double ReadNumber(const FixtureJson& json, FixtureContext& context);
    static std::string ReadText(const FixtureJson& json, FixtureContext& context);
    // [x, y, ...] or {"x": .., "y": ..} into count parts; missing parts keep their value.
    static void ReadFloats(const FixtureJson& json, float* const* parts, const char* const* names, size_t count,
                           FixtureContext& context);

    // A reference as content writes it: null, {"$ref": id}, {"$asset": "bundle:path"} or
    // {"$resource": name}. Assets are looked up at once; local ids only once the document is built.
    struct Reference {
        enum class Kind { None, Local, Asset };
        Kind kind = Kind::None;
        std::string name;
        std::string where;  // of the field, for the errors raised when a local id resolves
        std::shared_ptr<Object> asset;
    };
    static Reference ReadReference(const FixtureJson& json, FixtureContext& context);
};

}  // namespace platform
