/*
 * Announces applied configs through one message type per kind, so a listener can react to a single
 * kind.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/ConfigSource.h"
#include "Base/OrderedMap.h"

namespace quorvex {

// Published by RemoteXSystem once a document has been applied.

struct SellX_Campaign;

struct DataXConfigAppliedMessage {
    std::string configName;
    ConfigSource source{};
};

struct LocXConfigAppliedMessage {
    std::string configName;
    ConfigSource source{};
};

struct SellXConfigAppliedMessage {
    std::string configName;
    // An absent map differs from a present but empty one. The shared_ptr lets SellX_Campaign stay
    // an incomplete type in this header.
    std::optional<OrderedMap<std::string, std::shared_ptr<SellX_Campaign>>> campaigns;
    std::vector<std::string> unmodifiedCampaignHashes;
    bool isCacheData = false;
};

}  // namespace quorvex
