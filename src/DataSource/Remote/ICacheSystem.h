#pragma once

#include <optional>
#include <string>

#include "DataSource/Remote/CacheInfo.h"

namespace quorvex {

// The on-device caches of the last good live DataX, LocX and SellX documents.
class ICacheSystem {
public:
    virtual ~ICacheSystem() = default;

    virtual void InitializeCache(const std::string& currentVersion) = 0;
    virtual const std::optional<DataXCacheInfo>& GetDataXCacheInfo() const = 0;
    // Raises Exception "Failed to save DataX cache file. Ex : {0}"; the previous file stays.
    virtual void CacheDataX(const DataXCacheInfo& info) = 0;
    virtual void ClearCachedDataX() = 0;
    virtual const std::optional<SellXCacheInfo>& GetSellXCacheInfo() const = 0;
    // Never raises: a failed write leaves no in-memory record.
    virtual void CacheSellX(const SellXCampaigns& campaigns) = 0;
    virtual void ClearCachedSellX() = 0;
    virtual const std::optional<LocXCacheInfo>& GetLocXCacheInfo() const = 0;
    // Raises Exception "Failed to save LocX cache file. Ex : {0}"; the previous file stays.
    virtual void CacheLocX(const LocXCacheInfo& info) = 0;
    virtual void ClearCachedLocX() = 0;
};

}  // namespace quorvex
