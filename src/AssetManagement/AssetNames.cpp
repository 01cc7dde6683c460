/*
 * Tests names, addresses and locations before they are built into paths and URLs. The two
 * predicates answer with a bool, while RequireAssetPathLocation throws for a location whose group
 * or name does not pass.
 */
#include "AssetManagement/AssetNames.h"

namespace quorvex {

bool IsSafeAssetName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-') return false;
    }
    return true;
}

bool IsLoopbackAddress(std::string_view url) {
    for (std::string_view prefix : {"http://127.0.0.1", "http://localhost"}) {
        if (!url.starts_with(prefix)) continue;
        const auto rest = url.substr(prefix.size());
        if (rest.empty() || rest.front() == ':' || rest.front() == '/') return true;
    }
    return false;
}

}  // namespace quorvex

#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

void RequireAssetPathLocation(const AssetBundleLocation& location) {
    const auto group = static_cast<int32_t>(location.group);
    if (group >= 0 && group <= 3 && IsSafeAssetName(location.bundleName)) return;
    throw platform::KeyNotFoundException("Cannot get asset path for location " + std::to_string(group) +
                                         " (asset=" + location.bundleName + ")");
}

}  // namespace quorvex
