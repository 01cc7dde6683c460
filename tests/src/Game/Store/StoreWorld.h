/*
 * Assembles a store for tests: the real store, profile, parser, converter and dispenser joined to
 * fakes that a test can script and inspect. StoreWorld's member initialisers create the fakes and
 * the profile, its constructor fills the tables and makes the converter and dispenser, and Rebuild
 * hands them to a new StoreSystem. A test then scripts a fake, finishes a store task through Run
 * and looks at what the wallets, analytics or profile hold. Two clocks are in play: StoreClock
 * serves the store and the profile, deviceClock replaces the platform's own, and moving one leaves
 * the other where it was.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Task.h"

#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/Store/StoreSystem.h"
#include "Rewards/ResourceDispenser/ResourceDispenserSystem.h"
#include "support/CountingWallet.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeDataSource.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeHandlers.h"
#include "support/FakeInventory.h"
#include "support/FakeRewardViews.h"
#include "support/ResourceSystems.h"
#include "support/ScriptedAds.h"
#include "support/TestProfile.h"

namespace storeworld {

using namespace quorvex;

// Read as Unix milliseconds by StoreClock, which makes it 9 October 2025, 08:53:20 UTC.
inline constexpr int64_t T0 = 1'760'000'000'000;

// The store clock, which also stamps the profile's own period resets.
struct StoreClock final
    : platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
      platform::IRequestHandler<GetTimeRequest, GetTimeResponse>,
      platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse>,
      ITimeSystem {
    // The time methods below all derive from this one value, so adding 86'400'000 moves local, UTC
    // and online time forward by one day together.
    int64_t nowMs = T0;
    LocalizationGetActiveLanguageResponse Invoke(const LocalizationGetActiveLanguageRequest&) override { return {10, 10}; }
    // The kind named in the request is ignored: a caller asking for local time gets the UTC value
    // as well, so results don't depend on the machine's time zone.
    GetTimeResponse Invoke(const GetTimeRequest&) override { return {GetUtTimeNow()}; }
    // The same id comes back on every call, so ids made through this clock are predictable but not
    // unique.
    GenerateIdStringResponse Invoke(const GenerateIdStringRequest&) override { return {"store-player"}; }
    platform::DateTime GetUtTimeNow() override { return platform::DateTime::FromUnixMilliseconds(nowMs); }
    platform::DateTime GetTimeNow() override { return GetUtTimeNow(); }
    // The task is already complete when returned and the token is not looked at, so online time
    // can neither fail nor be cancelled here.
    platform::Task<platform::DateTime> GetOnlineUtcTime(platform::CancellationToken) override {
        return platform::Task<platform::DateTime>::FromResult(GetUtTimeNow());
    }
    // Offsets are dropped and the getters report zeros and inactive; a test shifts time through
    // nowMs instead.
    void SetDebugTimeOffset(int32_t, int32_t, int32_t, int32_t) override {}
    std::tuple<int32_t, int32_t, int32_t, int32_t> GetDebugTimeOffset() override { return {}; }
    void SetDebugTimeOffsetActive(bool) override {}
    bool GetIsDebugTimeOffsetActive() override { return false; }
};

using fakes::ScriptedAds;

// A counting wallet of each type, made when first asked for.
class Wallets final : public fakes::Inventory<fakes::CountingWallet> {
public:
    Wallets() {
        // The base class's factory hook is set here, so the kind of wallet is decided by this
        // lambda; the string argument plays no part in it.
        make = [](ResourceType type, const std::string&) { return std::make_shared<fakes::CountingWallet>(type); };
    }
    // Sums over the wallets made so far. A type nobody has asked for has no wallet and adds
    // nothing: two coin transactions and one in gems give 3.
    size_t TransactionCount() const {
        size_t count = 0;
        for (const auto& [type, wallet] : wallets) count += wallet->transactions.size();
        return count;
    }
};

// Reads one analytics property. A null map or a missing key gives T{}, so a test expecting 0 or an
// empty string can't tell an absent property from a stored default.
template <class T>
T Property(const AnyMap* properties, const std::string& key) {
    if (!properties || properties->find(key) == properties->end()) return T{};
    // any_cast needs the exact stored type: an int read as int64_t throws std::bad_any_cast rather
    // than converting.
    return std::any_cast<T>(properties->at(key));
}

// Every data case tells itself apart: case d gives d × 101 of its reward kind and costs d × 11,
// in gems for odd cases and in coins for even ones.
inline GameGlobalData DistinctCases() {
    GameGlobalData data;
    data.noAdTimeoutSeconds = 7.5f;
    // The two crates differ in both daily limit and reward, so a mix-up between them changes a
    // number a test can see.
    data.silverCrateAdsPerDay = 3;
    data.goldenCrateAdsPerDay = 2;
    data.silverCrateReward = "coins:17";
    data.goldenCrateReward = "gems:3";
    // This case stands outside the d × 101 pattern and is given no cost here.
    data.caseOneReward = "coins:250";
    // Counting starts at this field, so caseTwo is d = 1 (101 for 11 gems) and caseSix is d = 5
    // (505 for 55 gems).
    data.caseTwoReward = "coins:101";
    data.caseTwoCost = "gems:11";
    data.caseThreeReward = "coins:202";
    data.caseThreeCost = "coins:22";
    data.caseFourReward = "coins:303";
    data.caseFourCost = "gems:33";
    data.caseFiveReward = "coins:404";
    data.caseFiveCost = "coins:44";
    data.caseSixReward = "coins:505";
    data.caseSixCost = "gems:55";
    return data;
}

// The real store over a real profile, the real parser, converter and dispenser, and scripted
// ads, wallets, clock and analytics.
struct StoreWorld {
    // A world inside another fixture steps that fixture's runtime.
    std::unique_ptr<platform::Runtime> ownRuntime =
        platform::Runtime::TryCurrent() ? nullptr : std::make_unique<platform::Runtime>();
    // Must stay below ownRuntime: members are initialised in declaration order, and Current()
    // needs the runtime that ownRuntime may just have made. Destruction runs in reverse, so an
    // owned runtime outlives the other members.
    platform::Runtime& runtime = platform::Runtime::Current();
    std::shared_ptr<platform::FakeClock> deviceClock = std::make_shared<platform::FakeClock>();
    // In force for the life of the world, and gone before deviceClock because it is declared after
    // it.
    platform::Clock::Override deviceClockOverride{deviceClock};
    std::shared_ptr<StoreClock> clock = std::make_shared<StoreClock>();
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    // Uses storage and clock, so both have to be declared above. One StoreClock fills several
    // roles here, which keeps the profile's time in step with the store's.
    std::shared_ptr<PlayerStateSystem> profile = std::make_shared<PlayerStateSystem>(
        PlayerStateSystemDependencies{storage, clock, clock, clock, std::make_shared<platform::Broker<PlayerStateChangedMessage>>(),
                                      std::make_shared<platform::Broker<AppLifetimeEventMessage>>(), clock, nullptr,
                                      platform::Runtime::Current().persistentDataFolder(), nullptr});
    support::ResourceTables tables;
    // Parser and dispenser share this source, while the store's own draws come from shuffleRandom,
    // so the two can be scripted separately.
    std::shared_ptr<fakes::RandomSource> parserRandom = std::make_shared<fakes::RandomSource>();
    std::shared_ptr<fakes::RandomSource> shuffleRandom = std::make_shared<fakes::RandomSource>();
    std::shared_ptr<fakes::Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>> granted =
        std::make_shared<fakes::Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>>();
    std::shared_ptr<fakes::Handler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>> gearGranted =
        std::make_shared<fakes::Handler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>>();
    std::shared_ptr<ResourceConverterSystem> converter;
    std::shared_ptr<ResourceDispenserSystem> dispenser;
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<Wallets> wallets = std::make_shared<Wallets>();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>();
    std::shared_ptr<fakes::RewardViews> presentations =
        std::make_shared<fakes::RewardViews>(fakes::RewardViews::Landing::LeavesHandles);
    std::shared_ptr<fakes::OneRecord<GameGlobalData>> global = std::make_shared<fakes::OneRecord<GameGlobalData>>();
    // Only the shipped gear bundles are on the device.
    std::shared_ptr<fakes::AssetBundles> bundles = [] {
        auto bundles = std::make_shared<fakes::AssetBundles>();
        bundles->everyBundleOnDevice = false;
        bundles->onDeviceGroup = AssetLocationGroup::GearAssets;
        return bundles;
    }();
    std::shared_ptr<fakes::Handler<LocalNotificationOSRequest, LocalNotificationOSResponse>> notifications =
        std::make_shared<fakes::Handler<LocalNotificationOSRequest, LocalNotificationOSResponse>>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> localization =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>> format =
        std::make_shared<fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>>();
    std::shared_ptr<fakes::Publisher<QuestTrackingMessage>> quests = std::make_shared<fakes::Publisher<QuestTrackingMessage>>();
    std::shared_ptr<StoreSystem> store;

    StoreWorld() {
        // Set apart from T0 by several months, so a time taken from the wrong clock stands out.
        deviceClock->SetUtcNow(platform::DateTime(2026, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc));
        global->record = DistinctCases();
        // Wraps the key, so a test can see which key was asked for: "STORE.DAILY_CASE.COINS"
        // becomes "L(STORE.DAILY_CASE.COINS)".
        localization->answer = [](const LocalizedStringRequest& r) { return LocalizedStringResponse{"L(" + r.key + ")"}; };
        format->answer = [](const ResourceFormatRequest& r) { return ResourceFormatResponse{"short " + std::to_string(r.amount)}; };
        granted->answer = [](const CurrencyBeginTransactionRequest&) { return CurrencyBeginTransactionResponse{true, nullptr}; };
        // Whole amounts unless a test rounds them otherwise.
        tables.rounding->allowanceRoundingData = {{"default", 0, 1}};
        // Has to come before the dispenser and Rebuild, since both take the pointer as it is at
        // that moment.
        converter = tables.Converter();
        dispenser = std::make_shared<ResourceDispenserSystem>(ResourceDispenserSystem::Dependencies{
            granted, std::make_shared<fakes::Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>>(), converter, converter,
            converter, nullptr, gearGranted, tables.distributions, parserRandom});
        Ship("axe", "Weapon");
        Ship("bat", "Weapon");
        Ship("cap", "Headwear");
        // Indexing creates the "daily_case" row if there is none; common rarity and the plant
        // element are the weights given here.
        tables.gearWeights->rows["daily_case"].rarity.common = 1;
        tables.gearWeights->rows["daily_case"].element.plant = 1;
        Rebuild();
    }
    ~StoreWorld() {
        // The store holds the profile, so this reference to it is let go before the profile is
        // disposed.
        store.reset();
        profile->Dispose();
    }

    // Enters a piece of gear in the id list, the gear table and the on-device bundles, so that the
    // three agree. Ship("axe", "Weapon") gives it five title keys, from "GEAR.axe.COMMON" to
    // "GEAR.axe.LEGENDARY". A second call with the same id replaces the row but adds the id to
    // both lists again.
    void Ship(const std::string& assetId, const std::string& gearType) {
        tables.allGears->gearAssetIds.push_back(assetId);
        tables.gear->rows[assetId] = GearData{assetId, gearType, {}, {}};
        for (const char* rarity : {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"})
            tables.gear->rows[assetId].titleKeys.push_back("GEAR." + assetId + "." + rarity);
        bundles->onDevice.push_back(assetId);
    }

    // Makes a new store over the same profile, wallets and fakes, so earlier state and records
    // carry over, much like restarting the game. A test that puts a different object into one of
    // the world's pointers must call this for the store to receive it.
    void Rebuild() {
        StoreSystem::Dependencies d;
        d.busySpinner = spinner;
        // The same object also goes in as analytics below, so both kinds of event end up in one
        // recorder.
        d.gameAnalytics = analytics;
        d.rewardView = presentations;
        d.playerState = profile;
        d.converter = converter;
        d.parser = tables.Parser(parserRandom);
        d.localization = localization;
        d.dispense = dispenser;
        d.globalData = global;
        d.questTracking = quests;
        d.timeSystem = clock;
        d.analytics = analytics;
        d.ads = ads;
        d.bundles = bundles;
        d.gearData = tables.gear;
        d.distributions = tables.distributions;
        d.notifications = notifications;
        d.inventory = wallets;
        d.format = format;
        d.resourcesLocalization.resourceLocalizations = {{ResourceType::Coins, "STORE.DAILY_CASE.COINS"}};
        d.random = shuffleRandom;
        store = std::make_shared<StoreSystem>(std::move(d));
    }

    // Runs a store task to its end on the frame loop.
    template <class T>
    T Run(platform::Task<T> task) {
        // Steps whichever runtime is current, perhaps an outer fixture's. The lambda refers to the
        // local task, which stays alive until the result is read.
        runtime.RunUntil([&] { return task.IsCompleted(); }, 100);
        return task.GetResult();
    }
};

}  // namespace storeworld
