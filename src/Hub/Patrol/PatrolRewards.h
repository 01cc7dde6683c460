#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Gear/AllGearsConfiguration.h"
#include "Data/Gear/GearData.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Resources/IResourceGroup.h"
#include "DataSource/IDataCollectionSource.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/PatrolConfiguration.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/Resource/Presentation.h"
#include "platform/messaging/IRequestHandler.h"
#include "Utils/IRandomSource.h"

namespace quorvex {

// What a patrol of some seconds pays under a chapter's rates, and the draws of its gear. Each
// popup state keeps one, so the eligible gear list is built once per state.
class PatrolRewards {
public:
    using GearDataSource = IDataCollectionSource<std::string, GearData>;

    static constexpr int64_t PATROL_CAP_SECONDS = 86'400;
    static constexpr int64_t DEFAULT_MINIMUM_SECONDS = 300;

    PatrolRewards(std::shared_ptr<const AllGearsConfiguration> allGears, std::shared_ptr<GearDataSource> gearDataSource,
                  std::shared_ptr<IRandomSource> random);

    using PresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;

    // The time system's UTC now in whole seconds.
    static int64_t NowSeconds(ITimeSystem& timeSystem);
    // The patrol settings of the chapter, or none when it has no entry or no settings.
    static const PatrolConfiguration* ConfigurationOf(const ChapterConfiguration* chapters, int32_t chapterIndex);
    // Shows the group's items under the parent, amounts and prefixes visible.
    static void PresentPreview(PresentHandler& present, std::shared_ptr<IResourceGroup> group, platform::Transform* parent);
    static int64_t MinimumCollectTime(const PatrolConfiguration& config);
    // 1..86,399 as configured; anything else pays the whole cap.
    static int64_t QuickSeconds(const PatrolConfiguration& config);

    // Coins, gems and one item per gear, or none when all three counts come out below 1.
    std::shared_ptr<IResourceGroup> Build(int64_t elapsedSeconds, const PatrolConfiguration& config);
    // Whether Build would return items, without drawing any gear.
    bool HasReward(int64_t elapsedSeconds, const PatrolConfiguration& config);
    void EnsureGearAssetIdsInitialized();
    // Common and "plant" without a configuration or when every weight is 0 or less.
    GearRarityType GetRandomRarity(const PatrolConfiguration* config);
    std::string GetRandomElement(const PatrolConfiguration* config);

    const std::vector<std::string>& gearAssetIds() const { return _gearAssetIds; }

private:
    struct Counts {
        int64_t coins;
        int64_t gems;
        int32_t gear;
    };
    static Counts CountsOf(int64_t elapsedSeconds, const PatrolConfiguration& config);

    std::shared_ptr<const AllGearsConfiguration> _allGears;
    std::shared_ptr<GearDataSource> _gearDataSource;
    std::shared_ptr<IRandomSource> _random;
    std::vector<std::string> _gearAssetIds;
};

}  // namespace quorvex
