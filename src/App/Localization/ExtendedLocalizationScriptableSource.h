#pragma once

#include <map>
#include <string>
#include <vector>

#include "App/Localization/LanguageEntry.h"
#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The localisation table built into the app, as an ordered list of entries set in content.
class ExtendedLocalizationScriptableSource : public platform::DataAsset {
public:
    std::vector<LanguageEntry> _entries;

    // The first entry of a key wins; later duplicates are ignored.
    std::map<std::string, Language> GetDictionary() const;
    void SetDictionary(const std::map<std::string, Language>& dictionary);
    void SortAlphabetically();

    static void DescribeFields(platform::Fields<ExtendedLocalizationScriptableSource>& fields);
};

}  // namespace quorvex
