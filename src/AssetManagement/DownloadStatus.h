#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data/Assets/AssetBundleLocation.h"
#include "Utils/ExponentialBackout.h"
#include "Utils/Result.h"

namespace quorvex {

// One download of one bundle, shared between the download queue and whoever asked for it.
struct DownloadStatus {
    enum class State : int32_t { Pending = 0, Cooldown = 1, Started = 2, Complete = 3 };

    AssetBundleLocation location;
    Result<std::vector<uint8_t>> result;
    State state = State::Pending;
    int64_t downloaded = 0;
    int64_t length = 0;
    std::string url;
    float createAppTime = 0;
    float startAppTime = 0;
    // Present for a background download only: foreground downloads are never retried.
    std::optional<ExponentialBackout> retry;
    bool failOnCacheError = false;
};

}  // namespace quorvex
