/*
 * Answers type questions about JSON values and converts them into C++ values, checking type and
 * range before each conversion. A mismatch goes to FixtureContext::Fail, and the code after such a
 * call relies on control not coming back. The field codecs reach the JSON library through these
 * functions, so its full header is needed only here. References are the one case with two stages:
 * assets are looked up at once, while local ids are returned as a name for the caller to resolve
 * later.
 */
#include "platform/scene/FieldJson.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/scene/FixtureContext.h"

namespace platform {

bool FieldJson::IsNull(const FixtureJson& json) { return json.is_null(); }
bool FieldJson::IsString(const FixtureJson& json) { return json.is_string(); }
bool FieldJson::IsArray(const FixtureJson& json) { return json.is_array(); }
bool FieldJson::IsObject(const FixtureJson& json) { return json.is_object(); }
bool FieldJson::IsNumber(const FixtureJson& json) { return json.is_number(); }
size_t FieldJson::Size(const FixtureJson& json) { return json.size(); }
const FixtureJson& FieldJson::Item(const FixtureJson& json, size_t index) { return json[index]; }

// A value that is not an object gives nullptr as well, so callers need one test for both cases.
// The pointer leads into json and is valid only as long as that document is unchanged.
const FixtureJson* FieldJson::Member(const FixtureJson& json, const std::string& key) {
    if (!json.is_object()) return nullptr;
    auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

void FieldJson::ForEachMember(const FixtureJson& json,
                              const std::function<void(const std::string& key, const FixtureJson& value)>& visit) {
    for (const auto& [key, value] : json.items()) visit(key, value);
}

bool FieldJson::ReadBool(const FixtureJson& json, FixtureContext& context) {
    if (!json.is_boolean()) context.Fail("expected true or false");
    return json.get<bool>();
}

// The library keeps non-negative parsed integers as unsigned and negative ones as signed, so each
// form is compared in its own 64-bit type before narrowing. Reading 200 as signed char compares
// 200 with 127 and fails instead of wrapping to -56.
template <typename V>
V FieldJson::ReadWhole(const FixtureJson& json, FixtureContext& context) {
    // A number written with a fraction or exponent, such as 3.0, is stored as floating point and
    // is refused here.
    if (!json.is_number_integer()) context.Fail("expected a whole number");
    if (json.is_number_unsigned()) {
        auto number = json.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<V>::max())) context.Fail("number out of range");
        return static_cast<V>(number);
    }
    auto number = json.get<int64_t>();
    // For an unsigned V the minimum is 0, so -1 fails on the first test. The number > 0 guard
    // keeps negative values out of the unsigned comparison, where they would turn into huge
    // numbers.
    if (number < static_cast<int64_t>(std::numeric_limits<V>::min()) ||
        (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<V>::max()))) {
        context.Fail("number out of range");
    }
    return static_cast<V>(number);
}

// The template's body is visible only in this file, so an integral type missing from this list
// would compile elsewhere but fail to link.
template char FieldJson::ReadWhole<char>(const FixtureJson&, FixtureContext&);
template signed char FieldJson::ReadWhole<signed char>(const FixtureJson&, FixtureContext&);
template unsigned char FieldJson::ReadWhole<unsigned char>(const FixtureJson&, FixtureContext&);
template wchar_t FieldJson::ReadWhole<wchar_t>(const FixtureJson&, FixtureContext&);
template char8_t FieldJson::ReadWhole<char8_t>(const FixtureJson&, FixtureContext&);
template char16_t FieldJson::ReadWhole<char16_t>(const FixtureJson&, FixtureContext&);
template char32_t FieldJson::ReadWhole<char32_t>(const FixtureJson&, FixtureContext&);
template short FieldJson::ReadWhole<short>(const FixtureJson&, FixtureContext&);
template unsigned short FieldJson::ReadWhole<unsigned short>(const FixtureJson&, FixtureContext&);
template int FieldJson::ReadWhole<int>(const FixtureJson&, FixtureContext&);
template unsigned FieldJson::ReadWhole<unsigned>(const FixtureJson&, FixtureContext&);
template long FieldJson::ReadWhole<long>(const FixtureJson&, FixtureContext&);
template unsigned long FieldJson::ReadWhole<unsigned long>(const FixtureJson&, FixtureContext&);
template long long FieldJson::ReadWhole<long long>(const FixtureJson&, FixtureContext&);
template unsigned long long FieldJson::ReadWhole<unsigned long long>(const FixtureJson&, FixtureContext&);

double FieldJson::ReadNumber(const FixtureJson& json, FixtureContext& context) {
    if (!json.is_number()) context.Fail("expected a number");
    // Whole numbers are accepted too and converted, so 5 reads as 5.0.
    return json.get<double>();
}

std::string FieldJson::ReadText(const FixtureJson& json, FixtureContext& context) {
    if (!json.is_string()) context.Fail("expected a text");
    return json.get<std::string>();
}

// parts and names must both hold count entries in the same order, as an object's key is matched to
// its part by index.
void FieldJson::ReadFloats(const FixtureJson& json, float* const* parts, const char* const* names, size_t count,
                           FixtureContext& context) {
    auto read = [&context](const FixtureJson& value, float& part) { part = static_cast<float>(ReadNumber(value, context)); };
    if (json.is_array()) {
        // A shorter list is allowed: [1, 2] read into x, y, z sets x and y and leaves z alone. A
        // longer one would index past parts.
        if (json.size() > count) context.Fail("too many numbers");
        for (size_t i = 0; i < json.size(); ++i) read(json[i], *parts[i]);
    } else if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            size_t i = 0;
            while (i < count && key != names[i]) ++i;
            if (i == count) context.Fail("unknown part \"" + key + "\"");
            read(value, *parts[i]);
        }
    } else {
        context.Fail("expected a list of numbers");
    }
}

FieldJson::Reference FieldJson::ReadReference(const FixtureJson& json, FixtureContext& context) {
    Reference reference;
    if (json.is_null()) return reference;
    // Requiring exactly one member is what makes begin() below valid and the reference kind
    // unambiguous.
    if (!json.is_object() || json.size() != 1) context.Fail("expected null, {\"$ref\"}, {\"$asset\"} or {\"$resource\"}");
    auto member = json.begin();
    const std::string key = member.key();
    const FixtureJson& target = member.value();
    if (!target.is_string()) context.Fail("expected the name of the object as a text");
    reference.name = target.get<std::string>();
    if (key == "$ref") {
        reference.kind = Reference::Kind::Local;
        // The field's position is saved now because the id is resolved after the context has moved
        // on to other fields.
        reference.where = context.Where();
    } else if (key == "$asset" || key == "$resource") {
        const auto& lookup = key == "$asset" ? context.findAsset : context.findResource;
        // The lookups are optional std::function members, and calling an empty one would throw
        // std::bad_function_call instead of a message about the field.
        if (!lookup) context.Fail(key + " references cannot be resolved here");
        try {
            reference.asset = lookup(reference.name);
        } catch (const ArgumentException&) {
            // A name that is no content path (empty parts, "..") names nothing the document may use.
            reference.asset = nullptr;
        }
        if (!reference.asset) context.Fail("no asset \"" + reference.name + "\"");
        reference.kind = Reference::Kind::Asset;
    } else {
        context.Fail("unknown reference kind \"" + key + "\"");
    }
    return reference;
}

}  // namespace platform
