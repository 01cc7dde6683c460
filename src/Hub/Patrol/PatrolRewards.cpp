/*
 * Turns patrol seconds and a chapter's hourly rates into coins, gems and randomly drawn gear. The
 * counts are computed in one place, so the cheap check for a reward and the real build agree on
 * what is paid. Gear ids are checked against the data source on first need and kept, and each
 * piece then gets a weighted rarity and element. Time limits are offered as separate helpers; the
 * build itself pays for whatever seconds it is given.
 */
#include "Hub/Patrol/PatrolRewards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Contracts/IResourceView.h"
#include "Resource/GearResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/GearItemHelper.h"

namespace quorvex {

namespace {

std::shared_ptr<IResourceItem> AmountItem(ResourceType type, int64_t amount) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(type);
    item->SetAmount(amount);
    item->SetAmountBeforeRounding(amount);
    return item;
}

// The first weight above what is left of r wins, passing weights subtracted; a boundary goes on.
template <size_t N>
size_t WalkWeights(const float (&weights)[N], float r) {
    // The last index is the fallback and is not compared, so a remainder left by float rounding
    // still gives a valid index. With weights 50, 30, 20 and r = 65, 50 is passed, 15 is left and
    // index 1 wins; r = 80 passes both and gives index 2.
    for (size_t i = 0; i + 1 < N; ++i) {
        if (weights[i] > r) return i;
        r -= weights[i];
    }
    return N - 1;
}

template <size_t N>
float Total(float (&weights)[N]) {
    // Negative weights are set to 0 in the caller's array, not just in the sum, so this must run
    // before WalkWeights. For -10 and 30 the array becomes 0 and 30 with a total of 30.
    float total = 0;
    for (float& weight : weights) {
        weight = std::max(0.0f, weight);
        total += weight;
    }
    return total;
}

}  // namespace

PatrolRewards::PatrolRewards(std::shared_ptr<const AllGearsConfiguration> allGears, std::shared_ptr<GearDataSource> gearDataSource,
                             std::shared_ptr<IRandomSource> random)
    : _allGears(std::move(allGears)), _gearDataSource(std::move(gearDataSource)), _random(std::move(random)) {}

// Integer division drops the part of a second: 1,999 ms gives 1.
int64_t PatrolRewards::NowSeconds(ITimeSystem& timeSystem) { return timeSystem.GetUtTimeNow().ToUnixMilliseconds() / 1000; }

const PatrolConfiguration* PatrolRewards::ConfigurationOf(const ChapterConfiguration* chapters, int32_t chapterIndex) {
    level::ChapterData chapter;
    if (!chapters || !chapters->TryGetChapterByZeroBasedIndex(chapterIndex, chapter)) return nullptr;
    return chapter.patrolConfiguration.Get();
}

void PatrolRewards::PresentPreview(PresentHandler& present, std::shared_ptr<IResourceGroup> group, platform::Transform* parent) {
    ResourcePresentRequest request;
    request.resourceGroup = std::move(group);
    request.parent = parent;
    request.resourceViewStyle = ResourceStyle::Default;
    request.resourcePresentationType = ResourcePresentationType::TwoD;
    request.shouldEnableText = true;
    request.withPrefix = true;
    for (const auto& view : present.Invoke(request).resourceViewObjects)
        if (view) view->ToggleContentVisibility(true);
}

int64_t PatrolRewards::MinimumCollectTime(const PatrolConfiguration& config) {
    // A configured 0 or a negative value falls back to 300 seconds; 1 is the smallest setting that
    // is used as it stands.
    return config.minimumTimeToCollectInSeconds >= 1 ? config.minimumTimeToCollectInSeconds : DEFAULT_MINIMUM_SECONDS;
}

int64_t PatrolRewards::QuickSeconds(const PatrolConfiguration& config) {
    const int64_t seconds = config.quickRewardSeconds;
    // 7,200 stays 7,200, while 0, a negative value or 100,000 all become 86,400.
    return seconds >= 1 && seconds < PATROL_CAP_SECONDS ? seconds : PATROL_CAP_SECONDS;
}

PatrolRewards::Counts PatrolRewards::CountsOf(int64_t elapsedSeconds, const PatrolConfiguration& config) {
    // Each count is rounded down on its own. 5,400 seconds are 1.5 hours, so 25 coins per hour
    // give 37.5 and pay 37, and 1 gear per hour pays 1. No cap is applied here, so the caller has
    // to limit the seconds.
    const double hours = static_cast<double>(elapsedSeconds) / 3600.0;
    return Counts{static_cast<int64_t>(std::floor(hours * static_cast<double>(config.coinsPerHour))),
                  static_cast<int64_t>(std::floor(hours * static_cast<double>(config.gemsPerHour))),
                  static_cast<int32_t>(std::floor(hours * static_cast<double>(config.gearPerHour)))};
}

bool PatrolRewards::HasReward(int64_t elapsedSeconds, const PatrolConfiguration& config) {
    const auto [coins, gems, gear] = CountsOf(elapsedSeconds, config);
    if (coins >= 1 || gems >= 1) return true;
    if (gear < 1) return false;
    // Gear counts as a reward only if there is an eligible id to draw, because Build adds no gear
    // from an empty list.
    EnsureGearAssetIdsInitialized();
    return !_gearAssetIds.empty();
}

std::shared_ptr<IResourceGroup> PatrolRewards::Build(int64_t elapsedSeconds, const PatrolConfiguration& config) {
    const auto [coins, gems, gear] = CountsOf(elapsedSeconds, config);
    if (coins <= 0 && gems <= 0 && gear < 1) return nullptr;

    auto group = std::make_shared<SimpleResourceGroup>();
    if (coins >= 1) group->Items().push_back(AmountItem(ResourceType::Coins, coins));
    if (gems >= 1) group->Items().push_back(AmountItem(ResourceType::Gems, gems));
    if (gear < 1) return group;
    EnsureGearAssetIdsInitialized();
    // Coins and gems are still paid when no gear is eligible. If gear was the sole reward, the
    // result is an empty group and not null, so callers need to look at the items too.
    if (_gearAssetIds.empty()) return group;
    for (int32_t i = 0; i < gear; ++i) {
        // The list size is the upper bound of the draw, and the list is not empty at this point.
        // Pieces are drawn independently, so the same id can come up more than once.
        const auto& assetId = _gearAssetIds[static_cast<size_t>(_random->NextInt(0, static_cast<int32_t>(_gearAssetIds.size())))];
        const GearRarityType rarity = GetRandomRarity(&config);
        // Drawn before the gear type is known, so a weapon uses up this draw too, although its
        // element is then fixed to "plant".
        const std::string element = GetRandomElement(&config);
        std::string gearType;
        try {
            gearType = _gearDataSource->GetData(assetId).gearType;
        } catch (const std::exception&) {
            // A failed lookup drops this piece without a replacement, so the group can hold fewer
            // items than the count.
            continue;
        }
        auto item = std::make_shared<GearResourceItem>();
        item->AssetId = assetId;
        item->SetKey(GearItemHelper::FromEnumToStringRarity(rarity));
        item->ElementType = GearItemHelper::IsWeapon(gearType) ? "plant" : element;
        group->Items().push_back(std::move(item));
    }
    return group;
}

void PatrolRewards::EnsureGearAssetIdsInitialized() {
    // A filled list is kept as it is. While it is empty, each call tries again, so a failed first
    // attempt is not final.
    if (!_gearAssetIds.empty() || !_allGears) return;
    for (const auto& id : _allGears->gearAssetIds) {
        if (id.empty()) continue;
        try {
            // The data is not needed yet; the call only tests whether the id can be looked up.
            // Repeated ids stay in the list and raise their chance of being drawn.
            static_cast<void>(_gearDataSource->GetData(id));
        } catch (const std::exception&) {
            continue;
        }
        _gearAssetIds.push_back(id);
    }
}

GearRarityType PatrolRewards::GetRandomRarity(const PatrolConfiguration* config) {
    if (!config) return GearRarityType::Common;
    float weights[] = {config->commonChance, config->uncommonChance,  config->rareChance,
                       config->epicChance,   config->legendaryChance, config->mythicalChance};
    const float total = Total(weights);
    if (total <= 0) return GearRarityType::Common;
    // The index is cast straight to the enum, so the order of the weights above must match the
    // values of GearRarityType. Weights need no fixed sum: with 60, 30, 10 and a draw of 0.75, r
    // is 75, 60 is passed, 15 is left and index 1 wins.
    return static_cast<GearRarityType>(WalkWeights(weights, total * _random->NextFloat()));
}

std::string PatrolRewards::GetRandomElement(const PatrolConfiguration* config) {
    if (!config) return "plant";
    float weights[] = {config->plantChance, config->acidChance, config->fireChance, config->electricityChance};
    const float total = Total(weights);
    if (total <= 0) return "plant";
    // Must keep the order of the weights above, since the index found there picks the name here.
    static constexpr const char* kElements[] = {"plant", "acid", "fire", "electricity"};
    return kElements[WalkWeights(weights, total * _random->NextFloat())];
}

}  // namespace quorvex
