#pragma once

#include <string>

namespace quorvex {

// One chapter entry of the data tables, keyed by its position.
struct ChapterData {
    std::string chapterName;
    // Loaded by the hub's chapter map.
    std::string metaBgAssetId;
    // The in-level background.
    std::string quorvexBgAssetId;
    // Resource strings shown for the first, second and third chapter of a map; the map falls
    // back to the first when the one it needs is empty.
    std::string req1Reward;
    std::string req2Reward;
    std::string req3Reward;
    std::string titleKey;
    std::string descriptionKey;
};

}  // namespace quorvex
