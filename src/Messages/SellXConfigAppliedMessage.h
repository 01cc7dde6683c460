/*
 * Announces an applied config with its campaigns and the hashes of unmodified ones.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Utils/OrderedMap.h"

namespace quorvex {

class SellX_Campaign;

struct SellXConfigAppliedMessage {
    std::string configName;
    // An empty optional means no campaign map was given, which differs from a map with zero
    // entries.
    std::optional<OrderedMap<std::string, std::shared_ptr<SellX_Campaign>>> campaigns;
    std::vector<std::string> unmodifiedCampaignHashes;
    bool isCacheData = false;
};

}  // namespace quorvex
