#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

#include "Data/ResourcesLocalizationConfiguration.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The store's content: the title key of each kind of daily-case reward that is not gear.
class StoreConfiguration : public platform::DataAsset {
public:
    struct TitleEntry {
        // A ResourceType member name ("Coins", "Gems", ...).
        std::string resourceType;
        std::string localizationString;
    };

    std::vector<TitleEntry> resourceLocalizations;

    // Entries naming no resource type are left out.
    ResourcesLocalizationConfiguration ResourcesLocalization() const;

    static void DescribeFields(platform::Fields<StoreConfiguration>& fields);
};

}  // namespace quorvex
