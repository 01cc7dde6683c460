#pragma once

#include <string_view>

namespace quorvex {

class RemoteGearHelper {
public:
    // The weapon asset ids among the remote gear ids.
    static bool IsWeapon(std::string_view assetId) {
        return assetId == "handgun" || assetId == "shotgun" || assetId == "goldenrevolver" || assetId == "hammer" ||
               assetId == "axe";
    }
};

}  // namespace quorvex
