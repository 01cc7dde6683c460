#pragma once

#include <string_view>

namespace quorvex {

// Bundle and asset names arrive with remote data and end up in cache paths and URLs, so only
// letters, digits, "_" and "-" are let through.
bool IsSafeAssetName(std::string_view name);

// Plain "http://" is let through only towards this machine, for local runs and tests.
bool IsLoopbackAddress(std::string_view url);

}  // namespace quorvex

#include "Data/Assets/AssetBundleLocation.h"

namespace quorvex {

// Throws KeyNotFoundException "Cannot get asset path for location {group} (asset={name})" for a
// group outside the four or a name that is not safe.
void RequireAssetPathLocation(const AssetBundleLocation& location);

}  // namespace quorvex
