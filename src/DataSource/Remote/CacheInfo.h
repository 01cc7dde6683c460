#pragma once

#include <map>
#include <string>
#include <utility>

#include "Data/Language.h"
#include "DataSource/SellX/Models/SellXModels.h"

namespace quorvex {

// The documents the configuration caches hold in memory.

struct DataXCacheInfo {
    // The app's full version when the file was written.
    std::string version;
    // The configuration's assignment id.
    std::string name;
    // The DataX document.
    std::string data;
};

struct LocXCacheInfo {
    LocXCacheInfo(std::string version, std::string name, std::map<std::string, Language> locXData)
        : version(std::move(version)), name(std::move(name)), locXData(std::move(locXData)) {}

    std::string version;
    std::string name;
    // An absent text of a language is the empty text.
    std::map<std::string, Language> locXData;
};

struct SellXCacheInfo {
    SellXCampaigns campaigns;
    // Campaign name to that campaign's Hash.
    OrderedMap<std::string, std::optional<std::string>> campaignsHashes;
};

}  // namespace quorvex
