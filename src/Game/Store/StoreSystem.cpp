/*
 * Runs the store's rules: the six daily cases and their reset, crate openings paid by ad, key or
 * gems, coin packs bought with gems, and the reporting of what was granted. Progress lives in the
 * player state, which the methods read afresh, while prices and reward texts come from the global
 * data. A daily case has two numbers: its slot on the page and the data case that supplies its
 * reward and price, linked by a saved shuffle. Paid paths prepare the reward first, then spend,
 * then dispense, and return the granted group with its completion handles for PresentRewards.
 */
#include "Game/Store/StoreSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/core/EnumNames.h"

#include "AssetManagement/AssetNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/LocXKeys.h"
#include "Data/Presentation/ResourceFormatType.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/LongExtension.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// Tag put in front of log lines.
constexpr const char* STORE = "StoreSystem";
constexpr const char* PURCHASE_SOURCE = "purchase";
// Dashboards read these two sources as they are, although neither names what it is used for.
constexpr const char* CURRENCY_SPEND_SOURCE = "gems to coins purchase";
// Goes out as the source of the reward report for every daily case, not just slot 0.
constexpr const char* DAILY_CASE_RESOURCES_SOURCE = "special_slot_reward";
// From this amount on a coin button uses the shortest format: 99,999,999 is written digit by
// digit, 100,000,000 is not.
constexpr int64_t COINS_SHORTEST_FROM = 100'000'000;

// Gives the log line for an unfinished ad a readable status.
constexpr auto kAdStatusNames = platform::MakeEnumNames<AdStatusCode>({
    {AdStatusCode::Pending, "Pending"},
    {AdStatusCode::Success, "Success"},
    {AdStatusCode::Cancelled, "Cancelled"},
    {AdStatusCode::NoAds, "NoAds"},
    {AdStatusCode::UndefinedError, "UndefinedError"},
});

// Begins and completes a spend in one step. It returns nothing, so callers check the balance
// before calling.
void SpendAtOnce(IPlayerWallet& wallet, int64_t amount, int64_t amountBeforeRounding, const std::string& source) {
    if (auto handle = wallet.BeginTransaction(TransactionDetailsHelper::Spend(amount, amountBeforeRounding, source))) handle->Complete();
}

}  // namespace

StoreSystem::StoreSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

// Cancels the token held by the polling tasks, which were started without anyone awaiting them and
// could otherwise run on after the store is gone.
StoreSystem::~StoreSystem() { StopAdResetPolling(); }

// Milliseconds since the epoch, used for the crate ad and daily shop periods. The special slot's
// timer is stored in DateTime ticks instead, so the two must not be mixed.
int64_t StoreSystem::StoreNow() const { return DateTimeExtension::AsMillisecondsFromEpoch(_deps.timeSystem->GetUtTimeNow()); }

// Returns a copy fetched on each call, so a method that needs several values to agree should keep
// one copy, as GetDailyCaseData does.
GameGlobalData StoreSystem::Global() const { return _deps.globalData->GetData(0); }

void StoreSystem::Report(const std::string& eventName, AnyMap properties) {
    _deps.analytics->Invoke(GameAnalyticsRequest{eventName, std::move(properties), false});
}

std::string StoreSystem::Localize(const std::string& key) const {
    return _deps.localization->Invoke(LocalizedStringRequest(key)).localizedText;
}

// Takes a data case, not a slot; callers translate through DataCaseOfSlot first. Index 3, for
// example, gives the caseFour fields. Index 0 and anything out of range give case one, whose
// missing cost means that it has no price.
std::pair<std::string, std::optional<std::string>> StoreSystem::GetDailyCaseData(int32_t index) {
    const GameGlobalData data = Global();
    switch (index) {
        case 1: return {data.caseTwoReward, data.caseTwoCost};
        case 2: return {data.caseThreeReward, data.caseThreeCost};
        case 3: return {data.caseFourReward, data.caseFourCost};
        case 4: return {data.caseFiveReward, data.caseFiveCost};
        case 5: return {data.caseSixReward, data.caseSixCost};
        default: return {data.caseOneReward, std::nullopt};
    }
}

// Grants the group and passes its completion handles back without completing them; PresentRewards
// accepts them in the same form.
IStoreSystem::Grant StoreSystem::DispenseResources(const std::shared_ptr<IResourceGroup>& resourceGroup) {
    auto response = _deps.dispense->Invoke(ResourceDispenseRequest{resourceGroup, true, PURCHASE_SOURCE});
    _deps.gameAnalytics->ResendIdentify(true);
    return {std::move(response.dispensedGroup), std::move(response.completeHandles)};
}

// Does no checking of its own: an exception from the parser reaches the caller, unlike in
// PrepareResources.
IStoreSystem::Grant StoreSystem::DispenseResources(const std::string& resourceString) {
    return DispenseResources(_deps.converter->ConvertAndSquash(_deps.parser->Parse(resourceString)));
}

// Turns a resource text into a group, or returns null after logging why. A group that is returned
// holds at least one item and no gear unknown to the parser, and FirstConvertedItem relies on the
// former. Paid paths call this before spending, so that a bad text costs the player nothing.
std::shared_ptr<IResourceGroup> StoreSystem::PrepareResources(const std::string& resourceString, const std::string& purpose) {
    std::string fault;
    try {
        auto group = _deps.converter->ConvertAndSquash(_deps.parser->Parse(resourceString));
        if (group && !group->Items().empty()) {
            // A gear the gear data does not know could be granted but never shown or used.
            const std::string unknown = _deps.parser->UnknownGearOf(*group);
            if (unknown.empty()) return group;
            fault = "names the unknown gear " + unknown;
        } else {
            fault = "holds nothing";
        }
    } catch (const platform::Exception& error) {
        // Just the platform's exceptions are turned into a fault; others pass through to the
        // caller.
        fault = "does not read: " + error.Message();
    }
    ReportTextOnce(purpose, resourceString, fault);
    return nullptr;
}

// Purpose and text form the key together, so a text that is bad both as a reward and as a cost is
// logged once for each. The fault is not part of the key: a second, different fault for the same
// pair stays silent.
void StoreSystem::ReportTextOnce(const std::string& purpose, const std::string& resourceString, const std::string& fault) {
    // The page asks for its prices every refresh: one line per bad text.
    if (_reportedTexts.insert(purpose + '\n' + resourceString).second)
        GameLogger::LogError("[" + std::string(STORE) + "] The " + purpose + " \"" + resourceString + "\" " + fault);
}

// The arguments are taken by value because a coroutine may outlive the caller's variables, then
// moved on to the reward view. The completion handles travel inside the presentation data, so the
// view decides when to finish them.
Task<> StoreSystem::PresentRewards(std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen, bool isHudShowing,
                                   std::shared_ptr<IResourceHudScreen> resourceScreen,
                                   std::shared_ptr<IResourceGroup> convertedResourceGroup,
                                   std::shared_ptr<IResourceLocatorsController> resourceLocators, CompleteHandleMap completeHandles,
                                   IRewardViewSystem::BadgesTask showBadgesTask, IRewardViewSystem::BadgesTask hideBadgesTask,
                                   CancellationToken cancellationToken) {
    auto presentation = std::make_shared<RewardPresentationDataBase>();
    presentation->titleText = Localize("STORE.PURCHASE_COMPLETE.TITLE");
    presentation->resourceGroup = std::move(convertedResourceGroup);
    presentation->isHudVisible = isHudShowing;
    presentation->shouldHideResourceHud = false;
    presentation->completeHandles = std::move(completeHandles);
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    co_await _deps.rewardView->Present(std::move(presentation), std::move(resourceLocators), std::move(resourceScreen),
                                       std::move(hudScreen), std::move(bottomHudScreen), std::move(showBadgesTask),
                                       std::move(hideBadgesTask), nullptr, false, std::move(cancellationToken));
}

// Returns true just when the watched counts were cleared now. A stored time of 0 means that no
// period has begun.
bool StoreSystem::CheckAndResetCrateAdsIfNeeded() {
    const int64_t last = _deps.playerState->GetLastCrateAdsResetTime();
    const int64_t now = StoreNow();
    if (last == 0) {
        // Ads were counted without a start time, so the period begins now; with nothing watched
        // there is nothing to time yet.
        if (_deps.playerState->GetCrateAdsWatched(false) > 0 || _deps.playerState->GetCrateAdsWatched(true) > 0)
            _deps.playerState->SetLastCrateAdsResetTime(now);
        return false;
    }
    // A reset falls due as soon as a full PERIOD_MS has passed. The next period starts at the
    // current time, not at the old start plus the period, so a long absence leads to one reset and
    // not several.
    if (now - last < PERIOD_MS) return false;
    _deps.playerState->ResetCrateAdsWatched();
    _deps.playerState->SetLastCrateAdsResetTime(now);
    GameLogger::LogInformation("[StoreSystem] Daily crate ad watch limits have been reset");
    return true;
}

void StoreSystem::CheckAndResetDailyShopIfNeeded() {
    const int64_t last = _deps.playerState->GetDailyCaseLastResetTime();
    const int64_t now = StoreNow();
    // The first visit has no earlier day to report or clear, so it draws the rewards and starts
    // the period without going through ResetDailyShop.
    if (last == 0) {
        GenerateAndSaveDailyCaseRewards();
        _deps.playerState->SetDailyCaseLastResetTime(now);
        return;
    }
    if (now - last >= PERIOD_MS) ResetDailyShop();
}

// Closes the current day and starts the next. The report has to come first, because the steps
// after it wipe the values it counts.
void StoreSystem::ResetDailyShop() {
    const auto countTrue = [](const std::vector<bool>& flags) { return static_cast<int32_t>(std::count(flags.begin(), flags.end(), true)); };
    AnyMap properties;
    properties["opened_count"] = countTrue(_deps.playerState->GetDailyCaseOpenStates());
    properties["acquired_count"] = countTrue(_deps.playerState->GetDailyCaseAcquiredStates());
    properties["special_slot_charges_used"] = _deps.playerState->GetDailyCaseSpecialSlotChargesUsed();
    properties["total_count"] = DAILY_CASE_COUNT;
    Report("daily_shop_reset", std::move(properties));

    _deps.playerState->SetDailyCaseSpecialSlotChargesUsed(0);
    _deps.playerState->SetDailyCaseSpecialSlotTimerStart(0);
    _deps.playerState->SetDailyCaseLastResetTime(StoreNow());
    // Both flag lists are rebuilt at full length, so every slot has an entry again.
    _deps.playerState->SetDailyCaseOpenStates(std::vector<bool>(DAILY_CASE_COUNT, false));
    _deps.playerState->SetDailyCaseAcquiredStates(std::vector<bool>(DAILY_CASE_COUNT, false));
    GenerateAndSaveDailyCaseRewards();
}

// Draws the day's order and rewards. Slot 0 keeps data case 0, while slots 1 to 5 share data cases
// 1 to 5 in random order. The order is saved because prices are later looked up through it.
void StoreSystem::GenerateAndSaveDailyCaseRewards() {
    std::vector<int32_t> order{1, 2, 3, 4, 5};
    // A Fisher-Yates shuffle: each pass swaps position n - 1 with a random position from 0 to n -
    // 1, so NextInt must exclude its upper bound. If n is 5 and the draw is 1, then 1,2,3,4,5
    // becomes 1,5,3,4,2, and the last position is settled.
    for (int32_t n = 5; n >= 2; --n) std::swap(order[static_cast<size_t>(n - 1)], order[static_cast<size_t>(_deps.random->NextInt(0, n))]);
    _deps.playerState->SetDailyCaseShuffledIndices(order);

    std::string joined;
    for (int32_t value : order) joined += (joined.empty() ? "" : ",") + std::to_string(value);
    AnyMap properties;
    properties["shuffled_order"] = joined;
    properties["total_count"] = DAILY_CASE_COUNT;
    Report("daily_cases_generated", std::move(properties));

    std::vector<SavedDailyCaseRewardData> records;
    // Shared by all the slots of this draw, so that one gear is not offered twice if a redraw can
    // avoid it.
    std::vector<std::string> usedAssetIds;
    for (int32_t slot = 0; slot < DAILY_CASE_COUNT; ++slot) {
        // The order has no entry for slot 0, hence the shift by one: with 1,5,3,4,2 slot 2 reads
        // position 1 and gets data case 5.
        const int32_t dataCase = slot == 0 ? 0 : order[static_cast<size_t>(slot - 1)];
        // A case without a reward keeps an empty record: its slot stays closed and the others fill.
        records.push_back(DrawDailyCaseRecord(slot, dataCase, usedAssetIds).value_or(SavedDailyCaseRewardData{}));
    }

    // The old list is dropped once the new one is complete. Records are added in slot order,
    // because BuildDailyCaseResourceGroup uses the slot number as the position in this list.
    _deps.playerState->ResetDailyCase();
    for (const auto& record : records) _deps.playerState->AddSavedDailyData(record);
}

// Draws the reward of one slot, or nothing if the case's text is blank or cannot be used. The slot
// number serves the log; the data case selects the text.
std::optional<SavedDailyCaseRewardData> StoreSystem::DrawDailyCaseRecord(int32_t slot, int32_t dataCase,
                                                                         std::vector<std::string>& usedAssetIds) {
    const std::string rewardText = GetDailyCaseData(dataCase).first;
    if (StringExtension::IsBlank(rewardText)) {
        GameLogger::LogError(platform::Format("[{0}] No daily case data found for dataIndex: {1}", STORE, dataCase));
        return std::nullopt;
    }
    int32_t duplicateHits = 0;
    // The text is converted afresh on each pass. Another pass happens just for gear that is
    // already in usedAssetIds; everything else returns.
    while (true) {
        // A text the parser refuses closes its own slot, as an empty one does.
        std::shared_ptr<IResourceItem> item = FirstConvertedItem(rewardText, "daily case reward");
        if (!item) {
            GameLogger::LogError(platform::Format("[{0}] No daily case data found for dataIndex: {1}", STORE, dataCase));
            return std::nullopt;
        }
        // A positive maximum marks an item whose amount is still to be drawn from a range; other
        // items keep the amount they came with.
        if (item->MaxRange() > 0) {
            const std::string weightKey = item->RandomWeightKey();
            // Without a weight key there is nothing to look up, so an empty distribution is passed
            // along.
            const RandomRewardDistributionData distribution =
                weightKey.empty() ? RandomRewardDistributionData{} : _deps.distributions->GetData(weightKey);
            auto random = _deps.random;
            const int64_t amount = LongExtension::ConvertRandomRangesToAmount(
                item->MinRange(), item->MaxRange(), weightKey, [random](float min, float max) { return random->NextFloat(min, max); },
                distribution);
            // Both amounts get the drawn value, so the item carries no rounding difference.
            item->SetAmountBeforeRounding(amount);
            item->SetAmount(amount);
        }
        SavedDailyCaseRewardData record = RecordOf(item);
        const auto* gear = dynamic_cast<const GearResourceItem*>(item.get());
        // Plain resources may repeat across slots; uniqueness is asked of gear alone.
        if (!gear) return record;
        if (std::find(usedAssetIds.begin(), usedAssetIds.end(), gear->AssetId) == usedAssetIds.end()) {
            usedAssetIds.push_back(gear->AssetId);
            return record;
        }
        // The limit ends a loop that might not end otherwise, for instance when the text names one
        // fixed gear. With a limit of 3, two duplicates are drawn again and the third is kept. The
        // kept asset id is already in the list, so it is not added again.
        if (++duplicateHits >= MAX_DUPLICATE_GEAR_DRAWS) {
            GameLogger::LogWarning(
                platform::Format("[{0}] Max retries reached for daily case {1}. Using duplicate gear: {2}", STORE, slot, gear->AssetId));
            return record;
        }
    }
}

// Further items in the text are ignored. Taking the front needs no check for emptiness, since
// PrepareResources turns an empty group into null.
std::shared_ptr<IResourceItem> StoreSystem::FirstConvertedItem(const std::string& resourceString, const std::string& purpose) {
    auto converted = PrepareResources(resourceString, purpose);
    return converted ? converted->Items().front() : nullptr;
}

// Gives the price as an item, or null when the text is unusable or negative. A price of zero is
// accepted.
std::shared_ptr<IResourceItem> StoreSystem::DailyCaseCost(const std::string& costText) {
    auto cost = FirstConvertedItem(costText, "daily case cost");
    // A price below nothing would pay the player for the case.
    if (cost && cost->Amount() < 0) {
        ReportTextOnce("daily case cost", costText, "is negative");
        return nullptr;
    }
    return cost;
}

// Flattens an item into the form kept in the player state; BuildDailyCaseResourceGroup is the way
// back, so a change to one needs the other.
SavedDailyCaseRewardData StoreSystem::RecordOf(const std::shared_ptr<IResourceItem>& item) {
    SavedDailyCaseRewardData record;
    record.resourceType = ToString(item->GetResourceType());
    // The record holds 32 bits, so an amount has to stay within 2,147,483,647 to survive saving.
    record.amount = static_cast<int32_t>(item->Amount());
    if (const auto* gear = dynamic_cast<const GearResourceItem*>(item.get())) {
        record.rarity = gear->Key();
        record.assetId = gear->AssetId;
        record.elementType = gear->ElementType;
        // A filled gear type is also the mark by which a record is later recognized as gear, so
        // gear data without one would be read back as a plain resource.
        record.gearType = _deps.gearData->GetData(gear->AssetId).gearType;
    } else if (item->GetResourceType() == ResourceType::GearDuplicates) {
        // Gear duplicates are plain items whose key is a rarity, so the key is kept here; the keys
        // of other plain items are not saved.
        record.rarity = item->Key();
    }
    return record;
}

// Rebuilds the reward of a slot from its saved record, not from the case text, so the player gets
// what was drawn for the day. Null means that the slot has nothing to give at the moment.
std::shared_ptr<IResourceGroup> StoreSystem::BuildDailyCaseResourceGroup(int32_t caseIndex) {
    const auto saved = _deps.playerState->GetSavedDailyData();
    if (caseIndex < 0 || static_cast<size_t>(caseIndex) >= saved.size()) {
        GameLogger::LogError(platform::Format("[{0}] Invalid caseIndex {1} or null savedDailyCases. Array length: {2}", STORE, caseIndex,
                                              static_cast<int32_t>(saved.size())));
        return nullptr;
    }
    const SavedDailyCaseRewardData& record = saved[static_cast<size_t>(caseIndex)];
    if (!record.gearType.empty()) {
        // The asset id names a bundle file: a damaged profile must not steer the bundle lookup.
        if (!IsSafeAssetName(record.assetId)) {
            GameLogger::LogError(platform::Format("[{0}] Daily case {1} names no valid gear asset: {2}", STORE, caseIndex, record.assetId));
            return nullptr;
        }
        // Gear whose bundle is not on the device yields no reward. This is not logged, unlike the
        // damaged records around it.
        if (!_deps.bundles->IsAvailableLocally(AssetBundleLocation{record.assetId, AssetLocationGroup::GearAssets})) return nullptr;
        auto item = std::make_shared<GearResourceItem>();
        item->SetKey(record.rarity);
        item->AssetId = record.assetId;
        item->ElementType = record.elementType;
        auto group = std::make_shared<GearResourceGroup>();
        group->SetItems({item});
        return group;
    }
    const auto type = TryParseResourceType(record.resourceType);
    if (!type) {
        // An empty record is a case that had no reward; any other name is a damaged profile.
        if (!record.resourceType.empty())
            GameLogger::LogError(
                platform::Format("[{0}] Daily case {1} holds an unknown resource type: {2}", STORE, caseIndex, record.resourceType));
        return nullptr;
    }
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(*type);
    item->SetAmount(record.amount);
    item->SetAmountBeforeRounding(record.amount);
    // Mirrors RecordOf: the rarity goes back into the key for gear duplicates, and other types get
    // an empty key.
    item->SetKey(*type == ResourceType::GearDuplicates ? record.rarity : std::string());
    auto group = std::make_shared<SimpleResourceGroup>();
    group->SetItems({item});
    return group;
}

// Tells whether slot 0 has something to claim. With 0 or 1 charges used it does, with 2 it does
// once the cooldown has run out, and with 3 the slot is finished for the day.
bool StoreSystem::ShouldShowDailyCase1Exclaimer() {
    const int32_t charges = _deps.playerState->GetDailyCaseSpecialSlotChargesUsed();
    if (charges < 2) return true;
    if (charges > 2) return false;
    const int64_t timerStart = _deps.playerState->GetDailyCaseSpecialSlotTimerStart();
    // An unset timer counts as not ready; otherwise the time elapsed since tick 0 would look like
    // a finished cooldown.
    if (timerStart <= 0) return false;
    const int64_t elapsedTicks = platform::DateTime::UtcNow().Ticks() - timerStart;
    // The division is done in doubles, so fractions of a second are kept: one and a half times
    // TicksPerSecond gives 1.5.
    return static_cast<double>(elapsedTicks) / static_cast<double>(platform::TimeSpan::TicksPerSecond) >= SPECIAL_SLOT_COOLDOWN_SECONDS;
}

// The store button draws attention just while the day's free claim is unused, a narrower rule than
// the one for the slot itself.
bool StoreSystem::ShouldShowStoreButtonExclaimer() { return _deps.playerState->GetDailyCaseSpecialSlotChargesUsed() == 0; }

// The first item decides the title. An empty string means that there is none, because the group is
// empty, the gear's rarity has no title key, or the resource type has no entry.
std::string StoreSystem::GetDailyCaseTitle(const std::shared_ptr<IResourceGroup>& rewardGroup) {
    if (!rewardGroup || rewardGroup->Items().empty() || !rewardGroup->Items().front()) return {};
    const auto& first = rewardGroup->Items().front();
    if (const auto* gear = dynamic_cast<const GearResourceItem*>(first.get())) {
        const GearData data = _deps.gearData->GetData(gear->AssetId);
        const int32_t rarity = GearItemHelper::GetGearRarityIndex(gear->Key());
        // The rarity indexes the gear's list of titles, so both a negative index and a list that
        // is too short have to be caught before the access.
        if (rarity < 0 || static_cast<size_t>(rarity) >= data.titleKeys.size()) return {};
        return Localize(data.titleKeys[static_cast<size_t>(rarity)]);
    }
    const auto& entries = _deps.resourcesLocalization.resourceLocalizations;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const ResourceLocalizationData& e) { return e.resourceType == first->GetResourceType(); });
    if (entry == entries.end() || entry->localizationString.empty()) return {};
    return Localize(entry->localizationString);
}

// Maps a slot to its data case through the saved shuffle. With the order 4,2,5,1,3, slot 1 gives 4
// and slot 3 gives 5. Slot 0, or a slot beyond the saved order, maps to itself.
int32_t StoreSystem::DataCaseOfSlot(int32_t caseIndex, bool logMissingOrder) {
    const auto order = _deps.playerState->GetDailyCaseShuffledIndices();
    // Price queries pass false to keep the log quiet; a claim passes true, because there the
    // fallback can affect what is charged.
    if (order.empty()) {
        if (logMissingOrder)
            GameLogger::LogError(platform::Format("[{0}] Shuffled indices are null for case {1}. This may cause cost/reward mismatch.",
                                                  STORE, caseIndex));
        return caseIndex;
    }
    if (caseIndex >= 1 && order.size() > static_cast<size_t>(caseIndex - 1)) return order[static_cast<size_t>(caseIndex - 1)];
    return caseIndex;
}

// Returns the price and whether it is in coins; false stands for gems, matching the wallet that
// ProcessDailyCaseReward charges. A case without a price and one with an unusable price both give
// 0 and false.
std::pair<int32_t, bool> StoreSystem::GetDailyCaseCostInfo(int32_t caseIndex) {
    const auto cost = GetDailyCaseData(DataCaseOfSlot(caseIndex, false)).second;
    auto item = cost ? DailyCaseCost(*cost) : nullptr;
    if (!item) return {0, false};
    return {static_cast<int32_t>(item->Amount()), item->GetResourceType() == ResourceType::Coins};
}

// Returns the charges used and the cooldown's start, with MinValue standing for a timer that was
// never started.
std::pair<int32_t, platform::DateTime> StoreSystem::GetSpecialSlotState() {
    const int64_t ticks = _deps.playerState->GetDailyCaseSpecialSlotTimerStart();
    const platform::DateTime start = ticks < 1 ? platform::DateTime::MinValue : platform::DateTime(ticks, platform::DateTimeKind::Utc);
    return {_deps.playerState->GetDailyCaseSpecialSlotChargesUsed(), start};
}

void StoreSystem::ScheduleGoldChestNotification() {
    // Cancelling first keeps a rescheduled reminder from appearing twice, and leaves none pending
    // when one of the checks below returns early.
    _deps.notifications->Invoke(LocalNotificationOSRequest{NotificationAction::Cancel, GOLD_CHEST_NOTIFICATION_ID, {}, {}, 0});
    // A reminder makes sense once the day's golden ads are used up; before that the chest can
    // still be opened.
    if (_deps.playerState->GetCrateAdsWatched(true) < Global().goldenCrateAdsPerDay) return;
    // The time left until the ad counts may reset, in whole seconds: with 90,500 ms left the delay
    // is 90. It turns negative when the period is already over, and the next check stops that
    // case.
    const int64_t delay = (_deps.playerState->GetLastCrateAdsResetTime() - StoreNow() + PERIOD_MS) / 1000;
    if (delay < MIN_NOTIFICATION_DELAY_SECONDS) return;
    _deps.notifications->Invoke(LocalNotificationOSRequest{NotificationAction::Schedule, GOLD_CHEST_NOTIFICATION_ID,
                                                           Localize(LocXKeys::NOTIFICATION_TITLE_GCHEST_READY),
                                                           Localize(LocXKeys::NOTIFICATION_DESC_GCHEST_READY), static_cast<int32_t>(delay)});
}

// An empty result means that no ad could be started, because there is no ad system or nothing is
// loaded. A started ad returns its response whatever its status, so callers must still check for
// Success.
Task<std::optional<AdResponse>> StoreSystem::ShowRewardedAd(CancellationToken cancellationToken) {
    if (!_deps.ads) co_return std::nullopt;
    auto& loading = static_cast<platform::IRequestHandler<AdSystemGetAdLoadingStateRequest, AdSystemGetAdLoadingStateResponse>&>(*_deps.ads);
    if (!loading.Invoke(AdSystemGetAdLoadingStateRequest{}).isAdLoaded) co_return std::nullopt;
    auto& show = static_cast<platform::IRequestHandler<ShowRewardAdTaskRequest, ShowRewardAdTaskResponse>&>(*_deps.ads);
    auto response = show.Invoke(ShowRewardAdTaskRequest(Global().noAdTimeoutSeconds, cancellationToken, AnyMap{}));
    // The spinner covers the wait and must be hidden on both ways out; the catch does so before
    // passing the exception on.
    _deps.busySpinner->Show();
    try {
        AdResponse ad = co_await std::move(response.ShowRewardAdTask);
        _deps.busySpinner->Hide();
        co_return ad;
    } catch (...) {
        _deps.busySpinner->Hide();
        throw;
    }
}

// Returns true when the ad was watched to the end and the crate may be opened. The caller does the
// opening and the granting.
Task<bool> StoreSystem::TryProcessCrateOpeningWithAd(bool isGoldenCrate, CancellationToken cancellationToken) {
    const GameGlobalData data = Global();
    // The page hides the button at the limit; a call past it anyway is refused here too.
    if (_deps.playerState->GetCrateAdsWatched(isGoldenCrate) >= (isGoldenCrate ? data.goldenCrateAdsPerDay : data.silverCrateAdsPerDay))
        co_return false;
    auto ad = co_await ShowRewardedAd(std::move(cancellationToken));
    if (!ad) co_return false;
    if (ad->statusCode != AdStatusCode::Success) {
        GameLogger::LogInformation("[StoreSystem] Video Ad didn't complete: " +
                                   platform::Format("{0}, {1}", std::string(kAdStatusNames.NameOrNumber(ad->statusCode)), ad->errorMessage));
        co_return false;
    }
    // From here on the watch counts. Nothing above has touched the player state, so an ad that was
    // cancelled or failed uses up no attempt.
    Report(isGoldenCrate ? "golden crate opened with ad" : "silver crate opened with ad", {});
    _deps.playerState->IncrementCrateAdsWatched(isGoldenCrate);
    // The first counted ad starts the period; later ads leave the start alone, so watching more
    // does not postpone the reset.
    if (_deps.playerState->GetLastCrateAdsResetTime() == 0) _deps.playerState->SetLastCrateAdsResetTime(StoreNow());
    // Comes last because it reads both the count and the period start written just above.
    if (isGoldenCrate) ScheduleGoldChestNotification();
    co_return true;
}

// Spends one keycard of the crate's kind and returns false if there is none. The same text serves
// as spend source and event name.
bool StoreSystem::TryProcessCrateOpeningWithKey(bool isGoldenCrate) {
    auto wallet = _deps.inventory->GetWallet(isGoldenCrate ? ResourceType::GoldenKeycard : ResourceType::SilverKeycard);
    if (!wallet || wallet->GetTotalAmount() <= 0) return false;
    const std::string source = isGoldenCrate ? "golden crate opened with key" : "silver crate opened with key";
    SpendAtOnce(*wallet, 1, 1, source);
    Report(source, {});
    return true;
}

// The cost is the caller's to supply. Both the spend and the event are labelled as a silver crate.
bool StoreSystem::ProcessCrateOpeningWithGems(int32_t gemsCost) {
    auto wallet = _deps.inventory->GetWallet(ResourceType::Gems);
    if (!wallet || wallet->GetTotalAmount() < gemsCost) return false;
    SpendAtOnce(*wallet, gemsCost, gemsCost, "silver crate opened with gems");
    Report("silver crate opened with gems", {});
    return true;
}

// The three opening methods above do not call this, so the caller has to once a crate is really
// opened.
void StoreSystem::TrackCrateOpened() {
    _deps.questTracking->Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::CrateOpened, 1, 0});
}

Task<bool> StoreSystem::ProcessSpecialSlotWithAd(CancellationToken cancellationToken) {
    // Only the two ad claims after the free one: at 0 the claim is free, at 3 the slot is used up.
    const int32_t before = _deps.playerState->GetDailyCaseSpecialSlotChargesUsed();
    if (before != 1 && before != 2) co_return false;
    auto ad = co_await ShowRewardedAd(std::move(cancellationToken));
    if (!ad || ad->statusCode != AdStatusCode::Success) co_return false;
    // Read again because the wait for the ad gives other code time to change the count, for
    // example through a daily reset. The steps below go by this fresh value.
    const int32_t charges = _deps.playerState->GetDailyCaseSpecialSlotChargesUsed();
    AnyMap properties;
    properties["charge_number"] = charges + 1;
    Report("special_slot_ad_reward_claimed", std::move(properties));
    // The first ad claim uses the second charge and starts the cooldown that
    // ShouldShowDailyCase1Exclaimer measures. The second ad claim uses the last charge and needs
    // no timer.
    if (charges == 1) {
        _deps.playerState->SetDailyCaseSpecialSlotChargesUsed(2);
        _deps.playerState->SetDailyCaseSpecialSlotTimerStart(platform::DateTime::UtcNow().Ticks());
    } else if (charges == 2) {
        _deps.playerState->SetDailyCaseSpecialSlotChargesUsed(3);
    }
    co_return true;
}

// Buys coins with gems and returns success, the granted group and its handles. The order matters:
// the balance is checked and the coin group built before the spend, so the early returns leave the
// gems untouched.
std::tuple<bool, std::shared_ptr<IResourceGroup>, CompleteHandleMap> StoreSystem::TryProcessCoinsTransaction(int64_t gemsCost,
                                                                                                           int64_t coinAllowanceValue) {
    auto gems = _deps.inventory->GetWallet(ResourceType::Gems);
    if (!gems || !gems->HasAmount(gemsCost)) return {false, nullptr, {}};
    const auto converted = _deps.converter->ConvertAllowance("default", ResourceType::Coins, platform::Decimal(coinAllowanceValue));
    // The converted amount is written as resource text, such as coins:5000, so the pack passes the
    // same checks as other rewards; the text also serves the report.
    const std::string text = "coins:" + std::to_string(converted.amount);
    auto pack = PrepareResources(text, "coin pack");
    if (!pack) return {false, nullptr, {}};
    SpendAtOnce(*gems, gemsCost, gemsCost, CURRENCY_SPEND_SOURCE);
    auto [group, handles] = DispenseResources(pack);
    // The reports read the group, so they come before it is moved into the result.
    ReportResourcesIn(group, "store coins purchase", text);
    AnyMap properties;
    properties["coins_amount"] = converted.amount;
    properties["gem_cost"] = gemsCost;
    Report("store coins purchase", std::move(properties));
    return {true, std::move(group), std::move(handles)};
}

// Uses the filled gear type as its test for gear, the same one as BuildDailyCaseResourceGroup.
AnyMap DailyCaseRewardProperties(int32_t caseIndex, const SavedDailyCaseRewardData& record) {
    AnyMap properties;
    properties["case_index"] = caseIndex;
    properties["reward_type"] = record.resourceType;
    properties["reward_amount"] = record.amount;
    properties["is_gear"] = !record.gearType.empty();
    properties["gear_type"] = record.gearType;
    properties["gear_rarity"] = record.rarity;
    return properties;
}

// Claims one slot: rebuilds its reward, charges the price if asked to, dispenses, reports and
// marks the slot as taken. An empty grant means that nothing was claimed and nothing charged.
IStoreSystem::Grant StoreSystem::ProcessDailyCaseReward(int32_t caseIndex, bool hasCost) {
    // Slot 0 can be claimed several times a day and is limited by its charges, so the acquired
    // flag applies from slot 1 on.
    if (caseIndex >= 1 && _deps.playerState->IsDailyCaseAcquired(caseIndex)) return {};
    // The data case supplies the price and the text for the report. The reward itself comes from
    // the record saved under the slot.
    const int32_t dataCase = caseIndex == 0 ? 0 : DataCaseOfSlot(caseIndex, true);
    const auto [rewardText, costText] = GetDailyCaseData(dataCase);

    // The reward is rebuilt before anything is charged: a case whose gear left the device costs nothing.
    auto group = BuildDailyCaseResourceGroup(caseIndex);
    if (!group) return {};

    if (caseIndex >= 1 && hasCost) {
        // A case that should cost something but has no usable price is refused, not given away.
        auto cost = costText ? DailyCaseCost(*costText) : nullptr;
        if (!cost) return {};
        // Any currency other than coins is charged to the gems wallet, in line with what
        // GetDailyCaseCostInfo shows.
        auto wallet = _deps.inventory->GetWallet(cost->GetResourceType() == ResourceType::Coins ? ResourceType::Coins : ResourceType::Gems);
        if (!wallet || !wallet->HasAmount(cost->Amount())) return {};
        SpendAtOnce(*wallet, cost->Amount(), cost->AmountBeforeRounding(), CURRENCY_SPEND_SOURCE);
    }

    auto [dispensed, handles] = DispenseResources(group);

    const auto saved = _deps.playerState->GetSavedDailyData();
    // The index needs no second check: BuildDailyCaseResourceGroup returned a group, so it lies
    // within the saved list.
    const SavedDailyCaseRewardData record = saved[static_cast<size_t>(caseIndex)];
    AnyMap properties = DailyCaseRewardProperties(caseIndex, record);
    properties["had_cost"] = hasCost;
    properties["is_special_slot"] = caseIndex == 0;
    Report("daily_case_reward_claimed", std::move(properties));
    ReportResourcesIn(dispensed, DAILY_CASE_RESOURCES_SOURCE, rewardText);

    if (caseIndex >= 1) {
        // Set after the reward is dispensed; from then on the check at the top turns away another
        // claim of this slot until the daily reset.
        _deps.playerState->SetDailyCaseAcquired(caseIndex, true);
        _deps.questTracking->Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::DailyShopItemPurchased, 1, 0});
    }
    return {std::move(dispensed), std::move(handles)};
}

// Replaces the buttons of an earlier page. Buttons are keyed by object name, so of two with the
// same name the later one stays, and null entries are skipped.
void StoreSystem::InitializeShopPurchaseButtons(std::span<ShopPurchaseButtonComponent* const> coinButtons) {
    _coinPurchaseButtons.clear();
    for (auto* button : coinButtons)
        if (button) _coinPurchaseButtons[button->gameObject()->name] = platform::ObjectRef<ShopPurchaseButtonComponent>(button);
}

void StoreSystem::UpdateCoinPurchaseButtonsVisuals(const GemPackAllowanceValue& getGemPackAllowanceValue) {
    for (auto& [name, ref] : _coinPurchaseButtons) {
        auto* button = ref.Get();
        // The button's object may be gone since it was registered, so an empty reference is passed
        // over.
        if (!button) continue;
        int32_t pack = 0;
        // The object's name selects the pack: one containing GOLD_TWO asks for pack 1. Names
        // without a known part are left as they are, so renaming these objects stops their prices
        // from updating.
        if (name.find("GOLD_ONE") != std::string::npos) pack = 0;
        else if (name.find("GOLD_TWO") != std::string::npos) pack = 1;
        else if (name.find("GOLD_THREE") != std::string::npos) pack = 2;
        else continue;
        const auto [value, gemCost] = getGemPackAllowanceValue(pack);
        // The same conversion as in TryProcessCoinsTransaction, so the button shows the amount
        // that the purchase will grant.
        const int64_t rounded = _deps.converter->ConvertAllowance("default", ResourceType::Coins, platform::Decimal(value)).amount;
        const std::string amount =
            rounded >= COINS_SHORTEST_FROM
                ? _deps.format->Invoke(ResourceFormatRequest{rounded, ResourceType::Coins, false, ResourceFormatType::Shortest}).formattedAmount
                : std::to_string(rounded);
        button->UpdateVisuals(std::to_string(gemCost), amount);
    }
}

// Starts the two page timers, either of which may be absent. A second call cancels the earlier
// pair first, so timers do not pile up.
void StoreSystem::StartAdResetPolling(TokenTask pollAdResetTimerTask, TokenTask updateShopRefreshTimerTask,
                                      CancellationToken cancellationToken) {
    if (_pollTimerCts) _pollTimerCts->Cancel();
    _pollTimerCts.emplace();
    // The linked token ends the tasks on whichever comes first, a stop of the polling or the
    // caller's own cancellation.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({_pollTimerCts->Token(), cancellationToken});
    if (pollAdResetTimerTask) TaskExtensions::ForgetQuietly(pollAdResetTimerTask(linked.Token()), ForgetContexts::StoreSystem1);
    if (updateShopRefreshTimerTask) TaskExtensions::ForgetQuietly(updateShopRefreshTimerTask(linked.Token()), ForgetContexts::StoreSystem2);
}

// Can be called repeatedly, and before any start: without a source there is nothing to cancel.
void StoreSystem::StopAdResetPolling() {
    if (!_pollTimerCts) return;
    _pollTimerCts->Cancel();
    _pollTimerCts.reset();
}

// Reports which currencies a grant brought in. Squashing first merges the group, and if that gives
// nothing the event still goes out with its source and reward text.
void StoreSystem::ReportResourcesIn(const std::shared_ptr<IResourceGroup>& group, const std::string& source,
                                    const std::string& rewardSyntax) {
    AnyMap properties;
    if (auto squashed = _deps.converter->ConvertAndSquash(group)) {
        static constexpr std::array<std::pair<ResourceType, const char*>, 5> kReported{{{ResourceType::Coins, "coins"},
                                                                                        {ResourceType::Energy, "energy"},
                                                                                        {ResourceType::Gems, "gems"},
                                                                                        {ResourceType::Experience, "experience"},
                                                                                        {ResourceType::Remnant, "remnant"}}};
        for (const auto& [type, key] : kReported) {
            // The first plain item of the kind counts; a plain loop, since clang cannot capture a binding.
            for (const auto& item : squashed->Items()) {
                // Gear and other special items are passed over even if their type matches, because
                // their amounts are not plain currency.
                if (!item || item->GetResourceType() != type || !dynamic_cast<const SimpleResourceItem*>(item.get())) continue;
                // A zero or negative amount leaves the key out instead of reporting 0; 500 coins
                // become the property coins with the value 500.
                if (item->Amount() > 0) properties[key] = item->Amount();
                break;
            }
        }
    }
    properties["source"] = source;
    properties["reward syntax"] = rewardSyntax;
    _deps.gameAnalytics->Report("resource in", properties);
}

}  // namespace quorvex
