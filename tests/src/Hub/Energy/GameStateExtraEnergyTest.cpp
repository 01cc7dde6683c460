/*
 * Plays the extra energy popup from opening to close, with gem purchases, ads, refusals, the daily
 * refill and cancellation. The fixture runs the real state and screen over real wallets and a real
 * profile; Open starts a run, Click publishes a button message and lets frames pass, and the small
 * readers report what the player would see. The dispenser, the wallets map and the state share one
 * Wallets object, so a purchase made through the state shows in Gems() and Energy(). The device
 * clock is a fake one, which makes the daily uses predictable.
 */
#include "Hub/Energy/GameStateExtraEnergy.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "../State/RewardFakes.h"
#include "Constants/MagicNumbers.h"
#include "Contracts/IRewardViewSystem.h"
#include "Game/PlayerState/Handlers/PlayerStateResourceHandlers.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Energy/ExtraEnergyScreen.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/UIRootService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "Utils/TransactionDetailsHelper.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/FakeRewardViews.h"
#include "support/RepoContent.h"
#include "support/ResourceSystems.h"
#include "support/ScriptedAds.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::GameStateExtraEnergyTest {

using platform::CancellationToken;
using platform::Task;
using Haptic = HapticFeedbackData::ActionsUsingHaptic;
using rewardfakes::Wallets;
using Ads = fakes::ScriptedAds;

using fakes::OneRecord;

// Grants currencies into the wallets as begun transactions, as the deferred dispense does.
class WalletDispenser final : public platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse> {
public:
    explicit WalletDispenser(std::shared_ptr<Wallets> wallets) : _wallets(std::move(wallets)) {}
    std::vector<ResourceDispenseRequest> requests;
    // Begins a gain in each item's wallet and hands the open transaction back in completeHandles,
    // keyed by type and key; completing it is left to the receiver. The whole group is reported as
    // dispensed. GetWallet has to find a wallet for the item's type, which here means gems or
    // energy.
    ResourceDispenseResponse Invoke(const ResourceDispenseRequest& request) override {
        requests.push_back(request);
        ResourceDispenseResponse response;
        for (const auto& item : request.resourceGroup->Items())
            response.completeHandles[{item->GetResourceType(), item->Key()}] = _wallets->GetWallet(item->GetResourceType(), "")->BeginTransaction(
                TransactionDetailsHelper::Gain(item->Amount(), item->Amount(), request.source, {}));
        response.dispensedGroup = request.resourceGroup;
        return response;
    }

private:
    std::shared_ptr<Wallets> _wallets;
};

using AnalyticsHandler = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
using HapticHandler = fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// The popup over the shipped screen, a real profile and its energy handlers, real wallets of
// gems and energy, the real resource parser and converter, and scripted ads under a device clock.
struct ExtraEnergyTest : ::testing::Test {
    // Declared first, so it is destroyed last, after the objects that use it.
    platform::Runtime runtime;
    std::shared_ptr<platform::FakeClock> deviceClock =
        std::make_shared<platform::FakeClock>(platform::DateTime(2026, 3, 2, 9, 0, 0, 0, platform::DateTimeKind::Utc));
    // Stands after deviceClock, which it takes, and before the profile, so the profile is already
    // created under the fake time.
    platform::Clock::Override clockOverride{deviceClock};
    support::TestProfile profile;
    support::ResourceTables tables;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> currency = std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    std::shared_ptr<Wallets> wallets = std::make_shared<Wallets>();
    // Shares the Wallets object and not the single wallets, so it still finds the right ones after
    // SetWallets has replaced them.
    std::shared_ptr<WalletDispenser> dispenser = std::make_shared<WalletDispenser>(wallets);
    std::shared_ptr<fakes::RewardViews> presentations = std::make_shared<fakes::RewardViews>();
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>();
    std::shared_ptr<AnalyticsHandler> analytics = std::make_shared<AnalyticsHandler>();
    std::shared_ptr<HapticHandler> haptics = std::make_shared<HapticHandler>();
    std::shared_ptr<LocalizationHandler> localization = std::make_shared<LocalizationHandler>();
    std::shared_ptr<fakes::Publisher<QuestTrackingMessage>> quests = std::make_shared<fakes::Publisher<QuestTrackingMessage>>();
    std::shared_ptr<OneRecord<ExtraEnergyPopUpData>> energyData = std::make_shared<OneRecord<ExtraEnergyPopUpData>>();
    // The state takes the time limit for an ad from this record; the constructor sets it to 7.5 s,
    // which the ad test looks for.
    std::shared_ptr<OneRecord<GameGlobalData>> globalData = std::make_shared<OneRecord<GameGlobalData>>();
    std::shared_ptr<GameScreenSystem> screens;
    std::shared_ptr<GameStateExtraEnergy> state;
    platform::CancellationTokenSource token;
    Task<> running;

    ExtraEnergyTest() {
        // Comes first, since the screen configuration below is loaded from this content folder.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        screens = std::make_shared<GameScreenSystem>(platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"),
                                                     clicks, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     std::make_shared<UIRootService>(nullptr));
        // Wraps the key, so a test can tell a localized text, such as "L(REWARDS.ENERGY_ADDED)",
        // from a raw key.
        localization->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"L(" + request.key + ")"}; };
        ExtraEnergyPopUpData& data = energyData->record;
        // The numbers the tests count with: the first panel sells 20 energy for 50 gems 3 times a
        // day, the second gives 10 energy for an ad 2 times a day.
        data.IsExtraEnergyEnabled = true;
        data.FirstPanelReward = 20;
        data.SecondPanelReward = 10;
        data.FirstPanelFirstTierCost = 50;
        data.FirstPanelAvailableUses = 3;
        data.SecondPanelAvailableUses = 2;
        globalData->record.noAdTimeoutSeconds = 7.5f;
        // 50 gems pay for exactly one purchase, so a second one in the same test is refused unless
        // the wallets are set again.
        SetWallets(50, 5);
    }
    // Cancels first and steps, so that a state still open takes its popup away while the screens
    // exist; only then are the state and the screen system released.
    ~ExtraEnergyTest() override {
        token.Cancel();
        runtime.Step();
        state.reset();
        screens->Dispose();
        runtime.Step();
    }

    // Puts new wallets in place of the old ones, so amounts and open transactions of an earlier
    // part of the test are dropped. Each wallet has its own cap, and energy uses the game's
    // maximum.
    void SetWallets(int64_t gems, int64_t energy) {
        wallets->wallets[ResourceType::Gems] = std::make_shared<PlayerWallet>(gems, ResourceType::Gems, currency, "", nullptr, 1'000'000);
        wallets->wallets[ResourceType::Energy] =
            std::make_shared<PlayerWallet>(energy, ResourceType::Energy, currency, "", nullptr, MagicNumbers::ENERGY_RESOURCE_MAX);
    }
    int64_t Gems() const { return wallets->wallets.at(ResourceType::Gems)->GetTotalAmount(); }
    // Reads the visible amount where Gems reads the total, so the tests check the energy the
    // player is shown. The test at the cap asks the wallet for its total instead.
    int64_t Energy() const { return wallets->wallets.at(ResourceType::Energy)->GetVisibleAmount(); }
    // Returns a copy, so a test can edit it without touching the profile until it writes it back.
    PlayerState Saved() const { return profile.system->State(); }

    // Opens the popup and steps until its show animation has ended.
    void Open() {
        GameStateExtraEnergy::Dependencies d;
        d.buttonSubscriber = clicks;
        d.screenSystem = screens;
        // An aliasing pointer: it points at the handlers inside the player state system but shares
        // ownership of the system itself, so the handlers cannot outlive their owner. The same
        // object answers both energy requests.
        std::shared_ptr<PlayerStateResourceHandlers> energy(profile.system, &profile.system->Resources());
        d.canAddEnergy = energy;
        d.setEnergyOptionUses = energy;
        d.analytics = analytics;
        d.haptics = haptics;
        d.dispense = dispenser;
        d.localization = localization;
        d.extraEnergyData = energyData;
        d.globalData = globalData;
        d.inventory = wallets;
        // No random source is given, as a fixed amount of energy needs no roll.
        d.parser = tables.Parser(nullptr);
        d.converter = tables.Converter();
        d.rewardView = presentations;
        d.busySpinner = spinner;
        d.ads = ads;
        d.questTracking = quests;
        // Replaces the state of an earlier Open, so the earlier run should have ended before this
        // is called again.
        state = std::make_shared<GameStateExtraEnergy>(std::move(d));
        // Not awaited: the run lasts as long as the popup is open, and a test reads from running
        // whether it has ended.
        running = state->Run({}, token.Token());
        Frames(10);
    }
    // Each frame is 0.05 s, so the 10 frames of Open and Click make half a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.05);
    }
    // Sends the message a real button would send. The half second after it has to be enough for a
    // purchase to run to its end, and short enough for a feedback text to be still on screen.
    void Click(const std::string& button) {
        clicks->Publish(ButtonClickedMessage{"ExtraEnergyScreen", button});
        Frames(10);
    }
    // Null before the first Open and once the state has let its popup go, so the tests use it to
    // tell whether the popup is open.
    ExtraEnergyScreen* Screen() const { return state ? state->screen() : nullptr; }
    // The feedback text shown now, by its field name; empty when none.
    std::string Feedback() const {
        ExtraEnergyScreen* screen = Screen();
        if (!screen) return "no screen";
        const std::pair<const char*, UIFlyTextBase*> texts[] = {
            {"cannot buy", screen->_cannotBuyFlyText.Get()},       {"not available", screen->_notAvailableFlyText.Get()},
            {"not enough gems", screen->_notEnoughGemsFlyText.Get()}, {"max energy", screen->_maxEnergyFlyText.Get()},
            {"ad not available", screen->_adNotAvailableFlyText.Get()}};
        // Texts shown at the same time are joined with "+", for example "cannot buy+max energy",
        // so a comparison with a single name also proves that no second text is up.
        std::string shown;
        for (const auto& [name, text] : texts)
            if (text && text->gameObject()->activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
        return shown;
    }
    size_t Denials() const {
        size_t count = 0;
        // Adds the condition as 0 or 1. Only a denied haptic without delay counts.
        for (const auto& request : haptics->requests) count += request.action == Haptic::ActionDenied && request.delay == 0.0f;
        return count;
    }
    // In order: gem price, energy for gems, energy for an ad, gem uses left, ad uses left. Reads
    // the screen without a null check, so the popup must be open.
    std::vector<std::string> Labels() const {
        ExtraEnergyScreen* s = Screen();
        return {s->_firstPanelGemsRequiredText->text(), s->_firstPanelEnergyAmountText->text(), s->_secondPanelEnergyAmountText->text(),
                s->_firstPanelAvailableOptionsText->text(), s->_secondPanelAvailableOptionsText->text()};
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& request : analytics->requests) names.push_back(request.eventName);
        return names;
    }
};

TEST_F(ExtraEnergyTest, AGemPurchaseSpendsThePriceHidesThePopupPresentsTheEnergyAndEndsTheState) {
    Open();
    ASSERT_NE(Screen(), nullptr);
    ASSERT_EQ(analytics->requests.size(), 1u);
    EXPECT_EQ(analytics->requests[0].eventName, "pop_up_extra_energy_opened");
    // The property map holds values of any type; any_cast throws if the state stored something
    // other than a std::string.
    EXPECT_EQ(std::any_cast<std::string>(analytics->requests[0].properties.at("source")), "top_hud");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"50", "x20", "x10", "3", "2"}));

    Click("BuyEnergyButton");
    // The price is 50 and the wallet held 50.
    EXPECT_EQ(Gems(), 0);
    ASSERT_EQ(quests->published.size(), 1u);
    EXPECT_EQ(quests->published[0].eventType, QuestTrackingMessage::QuestEventType::EnergyPurchased);
    EXPECT_EQ(quests->published[0].amount, 1);
    EXPECT_EQ(quests->published[0].intValue, 0);
    EXPECT_EQ(Screen(), nullptr) << "the popup is hidden before the energy is presented";
    ASSERT_EQ(presentations->presented.size(), 1u);
    const auto& shown = *presentations->presented[0];
    EXPECT_EQ(shown.titleText, "L(REWARDS.ENERGY_ADDED)");
    EXPECT_EQ(shown.resourceStyle, ResourceStyle::GenericScreen);
    EXPECT_EQ(shown.resourcePresentationType, ResourcePresentationType::TwoD);
    ASSERT_EQ(shown.resourceGroup->Items().size(), 1u);
    EXPECT_EQ(shown.resourceGroup->Items()[0]->GetResourceType(), ResourceType::Energy);
    EXPECT_EQ(shown.resourceGroup->Items()[0]->Amount(), 20);
    EXPECT_TRUE(dispenser->requests.at(0).deferred);
    EXPECT_EQ(dispenser->requests.at(0).source, "energy in source");
    // 5 held before plus the 20 bought.
    EXPECT_EQ(Energy(), 25);
    EXPECT_TRUE(running.IsCompleted());
    // One of the 3 uses is gone, and this has been written to the profile.
    EXPECT_EQ(Saved().remainingEnergyBuyOption, 2);

    // The same fixture goes on: 0 gems and 2 uses left, so the next purchase fails on the price
    // and not on the uses.
    Open();
    EXPECT_EQ(Labels()[3], "2") << "later the same day the uses left show";
    Click("BuyEnergyButton");
    EXPECT_EQ(Feedback(), "not enough gems");
    // The haptics were not cleared in between, so this also shows that the successful purchase
    // gave no denial.
    EXPECT_EQ(Denials(), 1u);
    // A refused purchase must not cost a use.
    EXPECT_EQ(Saved().remainingEnergyBuyOption, 2);
    Click("CloseButton");
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_EQ(Events().back(), "pop_up_extra_energy_closed");
    // The closing event carries a flag under its own name.
    EXPECT_TRUE(std::any_cast<bool>(analytics->requests.back().properties.at("pop_up_extra_energy_closed")));
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(ExtraEnergyTest, RefusalsGiveTheirTextAndTheDeniedHapticAndKeepThePopupOpen) {
    // The cases that break two rules at once fix the order of the checks. On both buttons full
    // energy is reported ahead of used-up options, and for an ad also ahead of a missing ad; a
    // missing ad comes ahead of used-up ad options.
    const struct {
        const char* name;
        int64_t gems;
        int64_t energy;
        int32_t gemUses;
        int32_t adUses;
        bool adLoaded;
        const char* button;
        const char* feedback;
    } cases[] = {
        {"no gem uses left, gems enough", 500, 5, 0, 2, true, "BuyEnergyButton", "cannot buy"},
        {"too few gems", 49, 5, 3, 2, true, "BuyEnergyButton", "not enough gems"},
        {"full energy before the uses", 500, 10000, 0, 0, true, "BuyEnergyButton", "max energy"},
        {"full energy before the ad", 0, 10000, 0, 0, false, "WatchAdButton", "max energy"},
        {"no ad before the ad uses", 0, 5, 3, 0, false, "WatchAdButton", "ad not available"},
        {"no ad uses left", 0, 5, 3, 0, true, "WatchAdButton", "not available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetWallets(c.gems, c.energy);
        ads->loaded = c.adLoaded;
        // Today's uses are already set; this is what is left of them.
        profile.system->Resources().Invoke(PlayerStateSetEnergyOptionUsesRequest{3, 2});
        // Edits a copy of the saved state and writes it back whole. This has to follow the request
        // above, which would otherwise put the uses back to 3 and 2.
        PlayerState edited = Saved();
        edited.remainingEnergyBuyOption = c.gemUses;
        edited.remainingEnergyAdOption = c.adUses;
        profile.system->Invoke(PlayerStateOverwriteRequest{edited});
        // Drops the haptics of earlier cases, so the count below belongs to this click.
        haptics->requests.clear();

        Open();
        Click(c.button);
        EXPECT_EQ(Feedback(), c.feedback);
        EXPECT_EQ(Denials(), 1u);
        EXPECT_NE(Screen(), nullptr);
        EXPECT_FALSE(running.IsCompleted());
        // Along with the uses and the ad list below, shows that a refusal leaves everything as it
        // was.
        EXPECT_EQ(Gems(), c.gems);
        EXPECT_EQ(Saved().remainingEnergyBuyOption, c.gemUses);
        EXPECT_TRUE(ads->shownWithTimeout.empty());
        // The popup's other way out. The run has to end here, because the next round opens a new
        // state.
        Click("BackButton");
        EXPECT_TRUE(running.IsCompleted());
    }
}

TEST_F(ExtraEnergyTest, EnergyJustBelowTheCapBuysAndStopsAtTheCap) {
    // One below the cap is not full, so the purchase is allowed: 9999 + 20 would be 10019, but the
    // wallet stops at its maximum while the full price is still taken.
    SetWallets(50, 9999);
    Open();
    Click("BuyEnergyButton");
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(wallets->wallets.at(ResourceType::Energy)->GetTotalAmount(), MagicNumbers::ENERGY_RESOURCE_MAX);
}

TEST_F(ExtraEnergyTest, AWatchedAdPaysItsEnergyAndACancelledOneClosesWithTheUsesKept) {
    Open();
    Click("WatchAdButton");
    EXPECT_TRUE(running.IsCompleted());
    // The limit comes from noAdTimeoutSeconds, and the list also proves that one ad was shown.
    EXPECT_EQ(ads->shownWithTimeout, (std::vector<float>{7.5f}));
    EXPECT_EQ(spinner->shows, 1);
    EXPECT_EQ(spinner->hides, 1);
    // 5 held plus the 10 of the second panel; the ad uses go from 2 to 1.
    EXPECT_EQ(Energy(), 15);
    EXPECT_EQ(Saved().remainingEnergyAdOption, 1);
    EXPECT_EQ(quests->published.size(), 1u);

    // Set before the second opening, so the first ad ends well and the second is cancelled.
    ads->outcome = AdResponse{AdStatusCode::Cancelled, "closed early", {}};
    GameLoggerCapture logs;
    Open();
    Click("WatchAdButton");
    EXPECT_TRUE(running.IsCompleted()) << "a cancelled ad closes the popup";
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Saved().remainingEnergyAdOption, 1);
    EXPECT_EQ(Energy(), 15);
    // Still only the presentation of the first ad: the cancelled one adds nothing.
    EXPECT_EQ(presentations->presented.size(), 1u);
    EXPECT_TRUE(logs.Contains("[GameStateExtraEnergy] Video Ad didn't complete: Cancelled, closed early"));
}

TEST_F(ExtraEnergyTest, TheUsesRefillOnTheNextUtcDayAndOnTheSameDayAYearLater) {
    Open();
    Click("BuyEnergyButton");
    ASSERT_EQ(Saved().remainingEnergyBuyOption, 2);
    // Each opening also buys, so the uses are below 3 before the next one and a "3" can only be a
    // refill. 23:59 on the first day still shows 2. The last entry is the same day and month a
    // year on, which a comparison without the year would take for the same day.
    const struct {
        platform::DateTime now;
        const char* uses;
    } openings[] = {
        {platform::DateTime(2026, 3, 2, 23, 59, 0, 0, platform::DateTimeKind::Utc), "2"},
        {platform::DateTime(2026, 3, 3, 0, 1, 0, 0, platform::DateTimeKind::Utc), "3"},
        {platform::DateTime(2027, 3, 3, 0, 1, 0, 0, platform::DateTimeKind::Utc), "3"},
    };
    for (const auto& opening : openings) {
        deviceClock->SetUtcNow(opening.now);
        // Restores the 50 gems, as each round spends them.
        SetWallets(50, 5);
        Open();
        EXPECT_EQ(Labels()[3], opening.uses) << opening.now.ToString();
        Click("BuyEnergyButton");
    }
}

TEST_F(ExtraEnergyTest, ACancelledStateTakesItsPopupAway) {
    Open();
    ASSERT_NE(Screen(), nullptr);
    // Cancels while the popup is open and waiting for a click.
    token.Cancel();
    Frames(2);
    EXPECT_TRUE(running.IsCompleted());
    // The state handles the cancellation itself: its task ends as succeeded and not as cancelled,
    // so whoever awaits it gets no exception.
    EXPECT_EQ(running.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(Screen(), nullptr);
    // The popup must be gone from the screen system as well, not just from the state's own
    // reference.
    EXPECT_EQ(screens->GetScreen<ExtraEnergyScreen>(), nullptr);
}

}  // namespace quorvex::tests::GameStateExtraEnergyTest
