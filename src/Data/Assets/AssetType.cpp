#include "Data/Assets/AssetType.h"

namespace quorvex {

std::string ToString(AssetType type) {
    switch (type) {
        case AssetType::SellXTemplate: return "SellXTemplate";
        case AssetType::SellXBadge: return "SellXBadge";
        case AssetType::GearAsset: return "GearAsset";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace quorvex
