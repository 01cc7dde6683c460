#include "Data/Assets/AssetLocationGroup.h"

namespace quorvex {

std::string ToString(AssetLocationGroup group) {
    switch (group) {
        case AssetLocationGroup::ClientAssets: return "ClientAssets";
        case AssetLocationGroup::SellX: return "SellX";
        case AssetLocationGroup::ChapterAssets: return "ChapterAssets";
        case AssetLocationGroup::GearAssets: return "GearAssets";
    }
    return std::to_string(static_cast<int32_t>(group));
}

}  // namespace quorvex
