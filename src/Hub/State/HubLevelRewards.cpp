/*
 * Pays out in the hub what the last level earned. ShowSequence presents the post-game resources,
 * and WaitForPlayerXpGain turns the experience in the wallet into progress or new levels; they
 * share only the services and the host. The experience path works out the levels reached first,
 * then animates the bar, then stores the level and spends the experience, and presents the level
 * rewards near the end. It asks the host for the bar again after waits, and a missing bar skips
 * the animation but not the bookkeeping.
 */
#include "Hub/State/HubLevelRewards.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/tasks/SuppressCancellationThrow.h"

#include "Contracts/IRewardViewSystem.h"
#include "Data/Presentation/GenericWithoutScreenPresentationData.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/IResourceLocatorsController.h"
#include "Utils/ResourceLocatorHelper.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace levelrewards {

// Labels both the experience spent on levels and the rewards dispensed for them.
constexpr const char* LevelUpRewardSource = "player level up reward";
constexpr const char* LevelRewardsTitleKey = "GENERIC_SCREEN_TITLE_CONGRATULATIONS";
constexpr const char* LevelUpTitleKey = "META.LEVEL_UP";

// The bar and the stored progress are 32-bit; experience and requirements are not.
int32_t Saturate32(int64_t value) {
    // Clamped before the cast, so 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
    // negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace levelrewards

using namespace levelrewards;

HubLevelRewards::HubLevelRewards(Dependencies dependencies, IHubLevelRewardsHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

Task<> HubLevelRewards::ShowSequence(Task<> showUiTask, CancellationToken token) {
    // Also keeps the post-game data below valid, since it is a reference into the hub and is read
    // after the waits.
    auto lifetime = _host.HubLifetime();
    const PostGameResourcesData& post = _host.postGameResources();
    // With no handles there is nothing to land, so the interface task is not awaited and no score
    // is shown.
    if (post.completeHandles.empty()) co_return;

    // A cancelled interface must not cost the level's rewards; a handle ignores its second completion.
    if (co_await platform::SuppressCancellationThrow(std::move(showUiTask)))
        for (const auto& [key, handle] : post.completeHandles)
            if (handle) handle->Complete();

    // A cancelled interface does not end the method: it goes on from here with its handles already
    // completed.
    IScreenSystem* screens = _host.metagameScreenSystem();
    // A null screen system or a missing screen gives null here, which only skips the score.
    auto* resources =
        dynamic_cast<MetagameResourceHudScreen*>(screens ? screens->GetScreen<MetagameResourceHudScreen>() : nullptr);
    if (post.wasNewHighScore && post.scoreImprovement >= 1 && resources) {
        Task<> score = resources->ShowScoreDisplay(post.scoreImprovement, token);
        co_await score;
    }

    HubReferences hub = _host.CurrentHubReferences();
    auto presentation = std::make_shared<GenericWithoutScreenPresentationData>();
    presentation->resourceGroup = post.resourceGroup;
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    // Copied, because the host's data is const and must keep its own handles.
    presentation->completeHandles = ResourceKeyMap<std::shared_ptr<ICompleteHandle>>(post.completeHandles);
    presentation->titleText =
        _deps.localizedStrings
            ? _deps.localizedStrings->Invoke(LocalizedStringRequest(LevelRewardsTitleKey)).localizedText
            : std::string(LevelRewardsTitleKey);
    presentation->resourceStyle = ResourceStyle::MetaRewardsSequence;
    if (IResourceLocatorsController* locators = _host.resourceLocatorsController())
        presentation->resourceLocators = ResourceLocatorHelper::GetBaseResourceLocators(*locators);
    presentation->isHudVisible = false;
    presentation->shouldHideResourceHud = false;
    // Without a view the presentation is dropped and the handles are completed directly, so the
    // rewards still land.
    if (!_deps.rewardView) {
        for (const auto& [key, handle] : post.completeHandles)
            if (handle) handle->Complete();
        co_return;
    }
    Task<> presented =
        _deps.rewardView->Present(presentation, hub.resourceLocatorsController, hub.resourceHudScreen, hub.hudScreen,
                                  hub.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
    co_await presented;
}

// The top level is the last one in the table: nothing beyond it is spent, given or stored.
Task<> HubLevelRewards::WaitForPlayerXpGain(CancellationToken token) {
    auto lifetime = _host.HubLifetime();
    const PlayerLevelConfiguration* table = _deps.playerLevels.Get();
    // A live chapter of 0 leaves the wallet and the stored progress untouched, so that experience
    // is still there for a later entry.
    if (!table || !_deps.playerInventory || _deps.playerStateSystem->GetCurrentLiveChapter() == 0) co_return;
    const PlayerLevelDictionary& levels = table->levels;

    std::shared_ptr<IPlayerWallet> experienceWallet = _deps.playerInventory->GetWallet(ResourceType::Experience);
    const int64_t total = experienceWallet->GetTotalAmount();
    const int32_t playerLevel = _deps.playerStateSystem->GetPlayerLevel();
    PlayerLevelData next;
    if (!levels.TryGetValue(playerLevel + 1, next)) co_return;
    // The table's requirements are per level, not running totals: the entry for a level holds the
    // cost of reaching it from the one before.
    const int64_t requiredXp = next.XpRequired;
    // The progress stored by the previous run, which is where the bar last stood.
    const int64_t current = _deps.playerStateSystem->GetPlayerLevelProgress();
    MetagameResourceHudScreen* resources = _host.resourceHudScreen();

    // Not enough for a level, so nothing is spent. With 40 stored, 70 in the wallet and 100
    // required, the bar goes from 40 to 70 and 70 is stored.
    if (total < requiredXp) {
        if (total - current >= 1 && resources) {
            Task<> filled = resources->UpdatePlayerLevelProgressBar(Saturate32(current), Saturate32(total),
                                                                    Saturate32(requiredXp), token);
            co_await filled;
        }
        // Stored even when there was no bar or no gain, and read again because the wallet may have
        // changed during the fill.
        _deps.playerStateSystem->UpdatePlayerLevelProgress(Saturate32(experienceWallet->GetTotalAmount()));
        co_return;
    }

    int32_t levelsCompleted = 0;
    int64_t totalXpRequired = 0;
    int64_t remaining = total;
    ResourceGroupList rewards;
    // Counts the levels the wallet can pay for. At level 3 with 250 experience and costs of 100,
    // 120 and 200 for levels 4 to 6, it completes 2 levels, requires 220 and stops with 30
    // remaining. The first pass succeeds because the total was checked above, so at least one
    // level is completed.
    for (int32_t key = playerLevel + 1;; ++key) {
        PlayerLevelData reached;
        if (!levels.TryGetValue(key, reached) || remaining < reached.XpRequired) break;
        ++levelsCompleted;
        totalXpRequired += reached.XpRequired;
        // An empty reward text, or a missing parser or converter, still counts the level and only
        // leaves out its reward.
        if (!reached.Reward.empty() && _deps.resourceParser && _deps.converter)
            rewards.push_back(_deps.converter->ConvertAndSquash(_deps.resourceParser->Parse(reached.Reward)));
        if (_deps.analytics) {
            AnyMap properties;
            properties["player leveled up source"] = std::string("player leveled up after entering meta");
            properties["player_level_up"] = key;
            _deps.analytics->Invoke(GameAnalyticsRequest{"player leveled up", std::move(properties), false});
        }
        remaining -= reached.XpRequired;
        // Stops before ++key could overflow, which is undefined for a signed integer.
        if (key == std::numeric_limits<int32_t>::max()) break;
    }
    // Null when no level reached has a reward, which skips the presentation at the end.
    std::shared_ptr<IResourceGroup> combinedResourceGroups =
        _deps.converter && !rewards.empty() ? _deps.converter->CombineResourceGroups(rewards) : nullptr;

    PlayerLevelData last;
    // The entry of the highest level reached. Its requirement, 120 in the example, becomes the
    // bar's maximum after the last fill.
    levels.TryGetValue(playerLevel + levelsCompleted, last);
    // The first fill runs on a scale of 100, so the old progress becomes a whole percent: 45 of
    // 120 gives 37. A requirement of 0 would otherwise divide by zero.
    const int64_t referencePercent = requiredXp > 0 ? current * 100 / requiredXp : 0;
    Task<> steps = IncrementPlayerLevelProgressBar(Saturate32(referencePercent), levelsCompleted,
                                                   Saturate32(last.XpRequired), playerLevel, token);
    co_await steps;
    if (MetagameResourceHudScreen* bar = _host.resourceHudScreen())
        bar->SetProgressBarXpLevelToZero(Saturate32(requiredXp));

    // The level and the wallet change only after the animation, so an exception thrown from it
    // leaves both as they were.
    const int32_t newLevel = playerLevel + levelsCompleted;
    _deps.playerStateSystem->UpdatePlayerLevel(newLevel, levelsCompleted);
    // One transaction pays for all the levels together: 220 of the 250 in the example, leaving 30.
    if (auto spent = experienceWallet->BeginTransaction(
            TransactionDetailsHelper::Spend(totalXpRequired, totalXpRequired, LevelUpRewardSource)))
        spent->Complete();

    const int64_t left = experienceWallet->GetTotalAmount();
    if (MetagameResourceHudScreen* bar = _host.resourceHudScreen()) {
        PlayerLevelData following;
        // The remainder starts the next level's bar, from 0 to 30 of 200 in the example.
        if (levels.TryGetValue(newLevel + 1, following)) {
            Task<> filled =
                bar->UpdatePlayerLevelProgressBar(0, Saturate32(left), Saturate32(following.XpRequired), token);
            co_await filled;
        } else {
            // At the top level there is no next requirement, so value and maximum are made equal
            // to show a full bar. The 1 avoids a maximum of zero when nothing is left.
            const int32_t full = left > 0 ? Saturate32(left) : 1;
            bar->SetProgressBarLevel(full, full);
        }
    }
    if (combinedResourceGroups) {
        Task<> presented = PresentLevelUpReward(std::move(combinedResourceGroups), token);
        co_await presented;
    }
    // Becomes the bar's starting point in the next run. The wallet is read again because the waits
    // above may have changed it.
    _deps.playerStateSystem->UpdatePlayerLevelProgress(Saturate32(experienceWallet->GetTotalAmount()));
}

// Fills on a scale of 100, so the levels in between need no requirements of their own.
// currentLevel is a local copy that drives the displayed number; the caller stores the real level.
Task<> HubLevelRewards::IncrementPlayerLevelProgressBar(int32_t referencePercent, int32_t numOfCompletedTiers,
                                                        int32_t lastLevelRequiredXp, int32_t currentLevel,
                                                        CancellationToken token) {
    // Between fills the maximum is just 1, since the next fill brings its own. After the last one
    // it is the real requirement: two tiers give 1, then 120.
    auto resetMaximum = [&](int32_t tier) { return tier == numOfCompletedTiers ? lastLevelRequiredXp : 1; };
    for (int32_t tier = 1; tier <= numOfCompletedTiers; ++tier) {
        MetagameResourceHudScreen* bar = _host.resourceHudScreen();
        // Ends only the animation; the caller goes on to store the levels and spend the
        // experience.
        if (!bar) co_return;
        Task<> filled = bar->UpdatePlayerLevelProgressBar(tier == 1 ? referencePercent : 0, 100, 100, token);
        co_await filled;
        // Fetched again because the bar may have gone during the fill. The number rises only once
        // the bar is full, so level 3 shows 4 and then 5.
        if (MetagameResourceHudScreen* still = _host.resourceHudScreen()) {
            still->SetProgressBarXpLevelToZero(resetMaximum(tier));
            still->UpdatePlayerLevel(++currentLevel);
        }
    }
}

Task<> HubLevelRewards::PresentLevelUpReward(std::shared_ptr<IResourceGroup> resource, CancellationToken token) {
    // Stays empty without a dispenser; the presentation is then shown with no handles to complete.
    ResourceDispenseResponse dispensed;
    if (_deps.resourceDispenser)
        dispensed = _deps.resourceDispenser->Invoke(ResourceDispenseRequest{resource, true, LevelUpRewardSource});
    auto presentation = std::make_shared<RewardPresentationDataBase>();
    presentation->resourceGroup = resource;
    presentation->completeHandles = std::move(dispensed.completeHandles);
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->titleText =
        _deps.localizedStrings ? _deps.localizedStrings->Invoke(LocalizedStringRequest(LevelUpTitleKey)).localizedText
                               : std::string(LevelUpTitleKey);
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    presentation->isHudVisible = false;
    presentation->shouldHideResourceHud = false;
    if (!_deps.rewardView) {
        for (const auto& [key, handle] : presentation->completeHandles)
            if (handle) handle->Complete();
        co_return;
    }
    HubReferences hub = _host.CurrentHubReferences();
    Task<> presented =
        _deps.rewardView->Present(presentation, hub.resourceLocatorsController, hub.resourceHudScreen, hub.hudScreen,
                                  hub.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
    co_await presented;
}

}  // namespace quorvex
