/*
 * Turns the store asset's text entries into typed pairs of resource type and title key, and
 * describes to the platform's codecs and field list how those entries are stored.
 */
#include "Game/Store/StoreConfiguration.h"

#include "platform/scene/Fields.h"

#include "Utils/Content/DescribedRecordCodec.h"

namespace quorvex {
namespace {

struct DescribeTitleEntry {
    // The quoted keys are the names used in the stored record, so they can differ from the member
    // names but must match the data.
    template <class B>
    void operator()(B& b, StoreConfiguration::TitleEntry& e) const {
        b("resourceType", e.resourceType);
        b("localizationString", e.localizationString);
    }
};

}  // namespace
}  // namespace quorvex

namespace platform {

// A specialization has to be declared in the primary template's namespace, and before anything
// that would instantiate it for this type.
template <>
struct FieldCodec<quorvex::StoreConfiguration::TitleEntry>
    : DescribedRecordCodec<quorvex::StoreConfiguration::TitleEntry, quorvex::DescribeTitleEntry> {};

}  // namespace platform

namespace quorvex {

ResourcesLocalizationConfiguration StoreConfiguration::ResourcesLocalization() const {
    ResourcesLocalizationConfiguration configuration;
    // Asset order is kept, which matters when two entries name the same type:
    // StoreSystem::GetDailyCaseTitle takes the first match.
    for (const auto& entry : resourceLocalizations)
        if (auto type = TryParseResourceType(entry.resourceType))
            configuration.resourceLocalizations.push_back(ResourceLocalizationData{*type, entry.localizationString});
    return configuration;
}

void StoreConfiguration::DescribeFields(platform::Fields<StoreConfiguration>& fields) {
    fields.Add("resourceLocalizations", &StoreConfiguration::resourceLocalizations);
}

PLATFORM_REGISTER_TYPE(StoreConfiguration)

}  // namespace quorvex
