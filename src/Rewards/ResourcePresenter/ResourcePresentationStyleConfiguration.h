#pragma once

#include <vector>

#include "Data/Presentation/ResourceStyle.h"
#include "Data/Presentation/ResourceStyleData.h"
#include "Rewards/ResourcePresenter/ResourcePresentationEntries.h"
#include "platform/assets/DataAsset.h"

namespace quorvex {

// How resource views are sized and styled on each kind of screen.
class ResourcePresentationStyleConfiguration : public platform::DataAsset {
public:
    ResourceStyleData _default;
    ResourceStyleData _genericScreen;
    ResourceStyleData _luckyChest;
    ResourceStyleData _chaptersScreen;
    ResourceStyleData _winDefeatScreen;
    ResourceStyleData _metaRewardsSequence;
    ResourceStyleData _storeCrateScreen;
    ResourceStyleData _dailyCaseScreen;
    // A second type-to-template list that nothing reads.
    std::vector<ResourcePresentationData> _resourcePresentationData2D;

    // Throws ArgumentOutOfRangeException for a value outside the eight styles.
    const ResourceStyleData& GetStyle(ResourceStyle style) const;

    static void DescribeFields(platform::Fields<ResourcePresentationStyleConfiguration>& fields);
};

}  // namespace quorvex
