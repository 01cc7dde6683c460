/*
 * Reads the built-in localisation table from content and converts it between a list of rows and a
 * dictionary. Two codecs do the reading: the one for a row reads the key and passes the texts to
 * the one for Language. Both are strict about names, so a misspelt member is reported instead of
 * being dropped. The list may hold a key twice, the dictionary cannot, and the conversions settle
 * that difference.
 */
#include "App/Localization/ExtendedLocalizationScriptableSource.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/scene/Fields.h"

namespace platform {

// The eight texts of a table row, each optional in content.
template <>
struct FieldCodec<quorvex::Language> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, quorvex::Language& value, FixtureContext& context) {
        if (!json.is_object()) context.Fail("expected an object of texts by language");
        for (const auto& [name, text] : json.items()) {
            FixtureContext::Scope scope(context, name);
            // Names match exactly, case included: "French" selects value.French, while "french"
            // ends up as nullptr and is reported as unknown. A language absent from the JSON
            // leaves its field as it was.
            std::string* field = name == "English"      ? &value.English
                                 : name == "French"     ? &value.French
                                 : name == "German"     ? &value.German
                                 : name == "Italian"    ? &value.Italian
                                 : name == "Portuguese" ? &value.Portuguese
                                 : name == "Romanian"   ? &value.Romanian
                                 : name == "Spanish"    ? &value.Spanish
                                 : name == "Indonesian" ? &value.Indonesian
                                                        : nullptr;
            // The code relies on Fail not returning, since field is null here and dereferenced
            // next.
            if (!field) context.Fail("unknown language \"" + name + "\"");
            FieldCodec<std::string>::Read(text, *field, context);
        }
    }
    // The texts hold no object references, so there is nothing to remap or visit.
    static void Remap(quorvex::Language&, const ObjectRemap&) {}
    static void ForEachObject(const quorvex::Language&, const std::function<void(Object*)>&) {}
};

template <>
struct FieldCodec<quorvex::LanguageEntry> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, quorvex::LanguageEntry& value, FixtureContext& context) {
        if (!json.is_object()) context.Fail("expected {\"key\", \"language\"}");
        // Neither member is required; a row without "language" keeps the texts the value already
        // had.
        for (const auto& [name, member] : json.items()) {
            FixtureContext::Scope scope(context, name);
            if (name == "key") FieldCodec<std::string>::Read(member, value.key, context);
            else if (name == "language") FieldCodec<quorvex::Language>::Read(member, value.language, context);
            else context.Fail("unknown member \"" + name + "\"");
        }
    }
    static void Remap(quorvex::LanguageEntry&, const ObjectRemap&) {}
    static void ForEachObject(const quorvex::LanguageEntry&, const std::function<void(Object*)>&) {}
};

}  // namespace platform

namespace quorvex {

std::map<std::string, Language> ExtendedLocalizationScriptableSource::GetDictionary() const {
    std::map<std::string, Language> dictionary;
    // try_emplace leaves an existing key alone, which is what lets the first row win; assigning by
    // key would let the last one win.
    for (const auto& entry : _entries) dictionary.try_emplace(entry.key, entry.language);
    return dictionary;
}

void ExtendedLocalizationScriptableSource::SetDictionary(const std::map<std::string, Language>& dictionary) {
    _entries.clear();
    // The map is walked in key order, so the new list is sorted and free of duplicates; the
    // previous rows are lost.
    for (const auto& [key, language] : dictionary) _entries.push_back({key, language});
}

void ExtendedLocalizationScriptableSource::SortAlphabetically() {
    // Stable, so rows with the same key keep their order and GetDictionary still picks the same
    // one. The comparison is by character code, not by language rules: "Zoo" comes before "apple".
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const LanguageEntry& a, const LanguageEntry& b) { return a.key < b.key; });
}

void ExtendedLocalizationScriptableSource::DescribeFields(platform::Fields<ExtendedLocalizationScriptableSource>& fields) {
    fields.Add("_entries", &ExtendedLocalizationScriptableSource::_entries);
}

PLATFORM_REGISTER_TYPE(ExtendedLocalizationScriptableSource)

}  // namespace quorvex
