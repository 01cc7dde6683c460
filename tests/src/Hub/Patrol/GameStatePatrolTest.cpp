/*
 * Tests the patrol popup, its quick patrol popup and the reward calculation behind them, using
 * profile stamps in seconds and a clock set by hand in milliseconds. PatrolWorld wires both states
 * to one game manager and one set of fakes. A test sets rates, stamps and clock, calls Open, taps
 * buttons by name and then reads the labels, stamps, wallet and grants. The PatrolRewards tests
 * skip the popups and call the calculation directly.
 */
#include "Hub/Patrol/GameStatePatrol.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameManager.h"
#include "Game/PlayerState/IPlayerWallet.h"
#include "Hub/Patrol/GameStateQuickPatrol.h"
#include "Hub/Patrol/PatrolScreen.h"
#include "Hub/Patrol/QuickPatrolScreen.h"
#include "support/CountingWallet.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeHandlers.h"
#include "support/FakeInventory.h"
#include "support/FakeRewardViews.h"
#include "support/FakeScreenSystem.h"
#include "support/FakeTimeSystem.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"
#include "support/ResourceSystems.h"
#include "support/SceneObjects.h"
#include "support/ScriptedAds.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::GameStatePatrolTest {

constexpr int64_t HOUR = 3600;

using RootState = support::IdleRootState;

// The two profile stamps, and every write of them.
class Stamps final : public PatrolDependencies::PatrolTimesHandler, public PatrolDependencies::SetPatrolTimesHandler {
public:
    // Both stamps are in seconds since the epoch, and 0 means it has not happened yet.
    int64_t activated = 0;
    int64_t claimed = 0;
    // Lets a test tell a rewrite with equal values from no write at all.
    int writes = 0;
    PlayerStateGetPatrolTimesResponse Invoke(const PlayerStateGetPatrolTimesRequest&) override { return {activated, claimed}; }
    // Replaces both stamps together, so a caller that wants to move one must send the other's old
    // value along. The opening test checks this for the claim stamp.
    PlayerStateSetPatrolTimesResponse Invoke(const PlayerStateSetPatrolTimesRequest& request) override {
        activated = request.timeSincePatrolWasActivated;
        claimed = request.timeSincePatrolRewardsClaimed;
        ++writes;
        return {};
    }
};

// The count on the gear preview now shown under the rewards; empty without one.
std::string PreviewCount(PatrolScreen& screen) {
    auto* preview = screen._gearRewardPreviewInstance.Get();
    // A hidden preview, or one parked outside the rewards, counts as not shown, so leftover text
    // on it cannot pass for a count.
    if (!preview || !preview->activeInHierarchy() || preview->transform()->parent() != screen.GetRewardsParent()) return {};
    // The count label is expected as the preview's first child, which is how the plain screen
    // below builds it.
    auto* label = preview->transform()->GetChild(0)->gameObject()->GetComponent<platform::TextLabel>();
    return label ? label->text() : std::string();
}

// Builds both popups on plain objects, or copies the ones the content ships.
MenuScreen* MakePatrolScreen(const ScreenClass& screenClass, bool fromContent, const std::shared_ptr<platform::Sprite>& locked) {
    // The screen system asks by class, and just two classes are told apart: whatever is not the
    // quick popup gets the patrol screen.
    const bool isQuick = screenClass.type == typeid(QuickPatrolScreen);
    if (fromContent && isQuick) return fakes::ScreenSystem::Shipped<QuickPatrolScreen>("Game/Screens/QuickPatrolScreen");
    if (fromContent) return fakes::ScreenSystem::Shipped<PatrolScreen>("Game/Screens/PatrolScreen");
    if (isQuick) {
        auto* root = platform::GameObject::Create("QuickPatrolScreen");
        auto* quick = root->AddComponent<QuickPatrolScreen>();
        // This "x" turns up in front of the number in the expected texts: a price of 7 reads "x7".
        // The shipped screens have words of their own there.
        quick->_energyRequiredText = support::Label("Price", root, "x");
        quick->_energyButtonImage = support::Child("SpendEnergyButton", root)->AddComponent<platform::Image>();
        quick->_lockedButtonSprite = locked;
        quick->_rewardsParent = support::Child("Rewards", root)->transform();
        return quick;
    }
    auto* root = platform::GameObject::Create("PatrolScreen");
    auto* patrol = root->AddComponent<PatrolScreen>();
    patrol->_timerText = support::Label("Timer", root);
    patrol->_quickRewardEnergyRequiredText = support::Label("QuickPrice", root, "x");
    patrol->_gearPerHourText = support::Label("GearRate", root);
    patrol->_coinsPerHourText = support::Label("CoinsRate", root);
    patrol->_gemsPerHourText = support::Label("GemsRate", root);
    patrol->_rewardsParent = support::Child("Rewards", root)->transform();
    // The preview's template, out of sight; its copies go below the rewards.
    auto* templates = support::Child("Templates", root);
    // The hidden parent keeps the template itself out of view, while a copy placed below the
    // rewards becomes visible. PreviewCount relies on that difference.
    templates->SetActive(false);
    patrol->_gearRewardPreviewPrefab = support::Child("GearPreview", templates);
    support::Label("GearCount", patrol->_gearRewardPreviewPrefab.Get());
    // The claim button has two texts. ClaimButton() below reads which one is active to tell a
    // claimable patrol from a waiting one.
    patrol->_claimText = support::Label("Claim", root);
    patrol->_claimInText = support::Label("ClaimInText", root);
    return patrol;
}

using Presents = fakes::Handler<ResourcePresentRequest, ResourcePresentResponse>;
using Dispenses = fakes::Handler<ResourceDispenseRequest, ResourceDispenseResponse>;
using Haptics = fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>;

// (type, key, asset, element) of every item of a group.
struct Item {
    ResourceType type;
    int64_t amount;
    std::string key;
    std::string asset;
    std::string element;
    // Compares all five fields, and comparing vectors of items also fixes their order and number.
    bool operator==(const Item&) const = default;
};

// Turns a group into plain values for comparison. A null group, meaning no reward, becomes an
// empty list; asset and element stay empty for items that are not gear.
std::vector<Item> ItemsOf(const std::shared_ptr<IResourceGroup>& group) {
    std::vector<Item> items;
    if (!group) return items;
    for (const auto& item : group->Items()) {
        Item entry{item->GetResourceType(), item->Amount(), item->Key(), "", ""};
        if (auto* gear = dynamic_cast<GearResourceItem*>(item.get())) {
            entry.asset = gear->AssetId;
            entry.element = gear->ElementType;
        }
        items.push_back(entry);
    }
    return items;
}

// Holds everything the two popups touch. Members are built from top to bottom and destroyed in
// reverse, so the runtime outlives the manager and tasks declared below it.
struct PatrolWorld {
    platform::Runtime runtime;
    support::TestProfile profile;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<platform::Sprite> locked = std::make_shared<platform::Sprite>();
    // The popups the content ships instead of the plain ones.
    bool fromContent = false;
    // The flag is read when a screen is made, not here, so a test can still set fromContent
    // between building the world and calling Open.
    std::shared_ptr<fakes::ScreenSystem> screens = std::make_shared<fakes::ScreenSystem>(
        [this](const ScreenClass& screenClass) { return MakePatrolScreen(screenClass, fromContent, locked); });
    // Stands apart from the frames: running them does not move it, so a test advances nowMs
    // itself.
    std::shared_ptr<fakes::TimeSystem> clock = std::make_shared<fakes::TimeSystem>();
    std::shared_ptr<Stamps> stamps = std::make_shared<Stamps>();
    // The state reaches this same object through the chapter data, so rates set after the world is
    // built still take effect.
    std::shared_ptr<PatrolConfiguration> config = std::make_shared<PatrolConfiguration>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    support::ResourceTables tables;
    std::shared_ptr<fakes::RandomSource> random = std::make_shared<fakes::RandomSource>();
    std::shared_ptr<Presents> presents = std::make_shared<Presents>();
    std::shared_ptr<Dispenses> dispenses = std::make_shared<Dispenses>();
    std::shared_ptr<fakes::RewardViews> rewardViews =
        std::make_shared<fakes::RewardViews>(fakes::RewardViews::Landing::LeavesHandles);
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    // Its begun transactions hand back handles whose completions it counts.
    std::shared_ptr<fakes::CountingWallet> energy = [] {
        auto wallet = std::make_shared<fakes::CountingWallet>(ResourceType::Energy);
        wallet->givesHandles = true;
        return wallet;
    }();
    // Only energy is spent here.
    std::shared_ptr<fakes::Inventory<>> inventory = [this] {
        auto wallets = std::make_shared<fakes::Inventory<>>();
        // Reads energy, which is ready because it is declared above; moving this member before it
        // would break that.
        wallets->wallets[ResourceType::Energy] = energy;
        wallets->strict = true;
        return wallets;
    }();
    std::shared_ptr<fakes::ScriptedAds> ads = std::make_shared<fakes::ScriptedAds>();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>();
    std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    // Completes when the patrol popup closes; a closing quick patrol popup leaves it running.
    platform::Task<> popup;

    PatrolWorld() {
        // Answers with the key in angle brackets, so a title shows which text was asked for
        // without depending on a language.
        texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        // Reports the requested group back as granted, so what is shown afterwards equals what was
        // asked for.
        dispenses->answer = [](const ResourceDispenseRequest& request) {
            ResourceDispenseResponse response;
            response.dispensedGroup = request.resourceGroup;
            return response;
        };
        level::ChapterData chapter;
        chapter.patrolConfiguration = config;
        chapters->chapters.Set("1-1", chapter);
        // Two usable pieces of gear, one of them a weapon, because weapons get their element by a
        // different rule. Together with the id list below, draws of 0 and 1 stand for cap and gun.
        GearData cap;
        cap.gearType = "Headwear";
        tables.gear->rows["cap"] = cap;
        GearData gun;
        gun.gearType = "Weapon";
        tables.gear->rows["gun"] = gun;
        // "ghost" has no gear data and is never rewarded.
        tables.allGears->gearAssetIds = {"cap", "", "ghost", "gun"};
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
                       return std::make_shared<RootState>();
                   })
                .AsSelf();
            builder
                .Register<GameStatePatrol>(platform::Lifetime::Transient,
                                           [this](platform::IObjectResolver&) {
                                               auto d = PatrolDeps();
                                               // Routes the second popup through the same manager,
                                               // so it stacks on top of the patrol popup. The
                                               // manager is assigned after this registration, which
                                               // works because the lambda first runs at a tap.
                                               d.pushQuickPatrol = [this](GameStateQuickPatrolContext context,
                                                                          platform::CancellationToken token) {
                                                   return manager->EnqueuePushState<GameStateQuickPatrol>(
                                                       std::move(context), std::move(token));
                                               };
                                               return std::make_shared<GameStatePatrol>(std::move(d));
                                           })
                .AsSelf();
            builder
                .Register<GameStateQuickPatrol>(platform::Lifetime::Transient,
                                                [this](platform::IObjectResolver&) {
                                                    return std::make_shared<GameStateQuickPatrol>(QuickPatrolDeps());
                                                })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<RootState, int>(0, {});
        Frames(1);
    }
    // Ends the open states while the fakes they use are still alive.
    ~PatrolWorld() { manager->Dispose(); }

    // The part both popups read, in a popup's own record.
    template <typename Own>
    Own SharedDeps() {
        // Relies on both dependency records using the same field names; renaming one in a single
        // record stops this from compiling.
        Own d;
        d.buttonClickedSubscriber = clicks;
        d.screenSystem = screens;
        d.timeSystem = clock;
        d.getPatrolTimes = stamps;
        d.playerStateSystem = profile.system;
        d.chapterConfiguration = chapters;
        d.allGearsConfiguration = tables.allGears;
        d.gearDataSource = tables.gear;
        d.random = random;
        d.present = presents;
        return d;
    }
    GameStatePatrol::Dependencies PatrolDeps() {
        auto d = SharedDeps<GameStatePatrol::Dependencies>();
        // The same object serves reading and writing, so a claim is visible the next time the
        // stamps are read.
        d.setPatrolTimes = stamps;
        d.dispense = dispenses;
        d.rewardViewSystem = rewardViews;
        d.localization = texts;
        return d;
    }
    // Gets neither the dispenser nor the stamp writer. A quick shift is therefore granted by the
    // patrol state beneath, and this popup has no handler to move the stamps with.
    GameStateQuickPatrol::Dependencies QuickPatrolDeps() {
        auto d = SharedDeps<GameStateQuickPatrol::Dependencies>();
        d.inventory = inventory;
        d.adSystem = ads;
        d.busySpinner = spinner;
        d.haptics = haptics;
        return d;
    }

    // Each frame is 1/60 s, so the 3 frames after a tap are 0.05 s and 70 frames a little more
    // than a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // A failed assertion leaves this helper but not the calling test, which would then go on
    // without a screen.
    void Open() {
        popup = manager->EnqueuePushState<GameStatePatrol>(GameStatePatrol::Context{});
        Frames(3);
        ASSERT_NE(screens->Live<PatrolScreen>(), nullptr);
    }
    // Sends the patrol screen's name for the quick popup's buttons too; the tests show that both
    // popups react to the button name.
    void Tap(const std::string& button) {
        clicks->Publish(ButtonClickedMessage{"PatrolScreen", button});
        Frames(3);
    }
    // The patrol screen must be open, since the result of Live is not checked here.
    std::string Timer() const { return screens->Live<PatrolScreen>()->_timerText->text(); }
    // "claim" when claimable, else the claim-in text.
    std::string ClaimButton() const {
        auto* patrol = screens->Live<PatrolScreen>();
        return patrol->_claimText->gameObject()->activeSelf() ? "claim" : patrol->_claimInText->text();
    }
    // What the latest preview request contained, or nothing if none was made. Gear is absent from
    // it, as its count goes to a label of its own.
    std::vector<Item> LastPreview() const {
        return presents->requests.empty() ? std::vector<Item>{} : ItemsOf(presents->requests.back().resourceGroup);
    }
};

TEST(GameStatePatrol, TwoHoursAfterTheLastClaimPayTheRatesAndRestartTheTimer) {
    PatrolWorld world;
    world.config->coinsPerHour = 100;
    world.config->gemsPerHour = 2.5f;
    world.config->gearPerHour = 0;
    world.config->quickRewardEnergyRequired = 7;
    // Activated 3 h ago and claimed 2 h ago. The later stamp is the base, so 7200 s pay 2 * 100 =
    // 200 coins and 2 * 2.5 = 5 gems.
    world.stamps->activated = 1'700'000'000;
    world.stamps->claimed = 1'700'003'600;
    world.clock->nowMs = 1'700'010'800'000;
    world.Open();

    EXPECT_EQ(world.Timer(), "02:00:00");
    EXPECT_EQ(world.ClaimButton(), "claim");
    EXPECT_EQ(world.LastPreview(), (std::vector<Item>{{ResourceType::Coins, 200, "Coins", "", ""}, {ResourceType::Gems, 5, "Gems", "", ""}}));
    EXPECT_EQ(world.screens->Live<PatrolScreen>()->_quickRewardEnergyRequiredText->text(), "x7");
    EXPECT_EQ(world.screens->Live<PatrolScreen>()->_coinsPerHourText->text(), "100/h");
    EXPECT_EQ(world.screens->Live<PatrolScreen>()->_gemsPerHourText->text(), "2.5/h");
    EXPECT_EQ(world.stamps->writes, 0) << "opened within a day of the activation";

    world.Tap("ClaimButton");
    ASSERT_EQ(world.dispenses->requests.size(), 1u);
    const auto& grant = world.dispenses->requests[0];
    EXPECT_TRUE(grant.deferred);
    EXPECT_EQ(grant.source, "chapter completed");
    // The grant must match the preview the player saw before tapping.
    EXPECT_EQ(ItemsOf(grant.resourceGroup), world.LastPreview());
    // A claim moves both stamps to now, so the timer restarts at zero. With no minimum configured,
    // the next claim is 300 s away.
    EXPECT_EQ(world.stamps->activated, 1'700'010'800);
    EXPECT_EQ(world.stamps->claimed, 1'700'010'800);
    ASSERT_EQ(world.rewardViews->presented.size(), 1u);
    const auto& shown = *world.rewardViews->presented[0];
    EXPECT_EQ(shown.titleText, "<GENERIC_SCREEN_TITLE_CONGRATULATIONS>");
    EXPECT_EQ(shown.resourceStyle, ResourceStyle::GenericScreen);
    EXPECT_EQ(shown.resourcePresentationType, ResourcePresentationType::TwoD);
    EXPECT_EQ(world.Timer(), "00:00:00");
    EXPECT_EQ(world.ClaimButton(), "00:05:00");

    world.Tap("CloseButton");
    EXPECT_TRUE(world.popup.IsCompleted());
    EXPECT_EQ(world.screens->disposed, 1);
}

struct OpeningCase {
    const char* name;
    // Goes into minimumTimeToCollectInSeconds; the cases with 0 and -20 both end up waiting 300 s.
    int32_t minimum;
    int64_t activatedAgo;  // seconds before now; INT64_MIN for never
    int64_t claimedAgo;
    // Whether opening the popup moved the activation stamp to now.
    bool reactivated;
    const char* timer;
    const char* claimButton;
    int64_t claimPaysHours;  // 0: the claim is refused
};

TEST(GameStatePatrol, OpeningActivatesThePatrolAndClaimsPayTheTimeSinceTheBase) {
    constexpr int64_t NEVER = INT64_MIN;
    // After thirty hours the activation restarts, so the timer shows zero, yet the claim still
    // counts from the last claim and is capped: 24 h * 10 = 240 coins. Without an earlier claim
    // the base is the new activation, so nothing is due. An activation 500 s in the future counts
    // as no time passed and is left alone.
    const OpeningCase cases[] = {
        {"first opening ever", 0, NEVER, NEVER, true, "00:00:00", "00:05:00", 0},
        {"a negative minimum is 300 s", -20, NEVER, NEVER, true, "00:00:00", "00:05:00", 0},
        {"thirty hours after the last claim", 600, 40 * HOUR, 30 * HOUR, true, "00:00:00", "claim", 24},
        {"never claimed, thirty hours after activating", 600, 30 * HOUR, NEVER, true, "00:00:00", "00:10:00", 0},
        {"clock set back before the activation", 0, -500, NEVER, false, "00:00:00", "00:05:00", 0},
        {"three hours since activating", 0, 3 * HOUR, NEVER, false, "03:00:00", "claim", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolWorld world;
        world.config->coinsPerHour = 10;
        world.config->minimumTimeToCollectInSeconds = c.minimum;
        const int64_t now = 1'800'000'000;
        world.clock->nowMs = now * 1000;
        // The marker for "never" becomes the stamp 0. It is tested first because subtracting
        // INT64_MIN from now would overflow.
        world.stamps->activated = c.activatedAgo == NEVER ? 0 : now - c.activatedAgo;
        world.stamps->claimed = c.claimedAgo == NEVER ? 0 : now - c.claimedAgo;
        // Kept to show that opening may move the activation but leaves the claim stamp as it was.
        const int64_t claimedBefore = world.stamps->claimed;
        world.Open();
        EXPECT_EQ(world.stamps->activated == now, c.reactivated);
        EXPECT_EQ(world.stamps->claimed, claimedBefore);
        EXPECT_EQ(world.Timer(), c.timer);
        EXPECT_EQ(world.ClaimButton(), c.claimButton);
        EXPECT_EQ(world.presents->requests.empty(), c.claimPaysHours == 0) << "a preview only of what a claim would pay";

        world.Tap("ClaimButton");
        // A refused claim must not reach the dispenser at all; an empty grant would fail here too.
        if (c.claimPaysHours == 0) {
            EXPECT_TRUE(world.dispenses->requests.empty());
            continue;
        }
        ASSERT_EQ(world.dispenses->requests.size(), 1u);
        EXPECT_EQ(ItemsOf(world.dispenses->requests[0].resourceGroup),
                  (std::vector<Item>{{ResourceType::Coins, 10 * c.claimPaysHours, "Coins", "", ""}}));
    }
}

TEST(GameStatePatrol, AClaimNeedsTheWholeMinimum) {
    for (const int64_t elapsed : {599, 600}) {
        SCOPED_TRACE(elapsed);
        PatrolWorld world;
        // One coin per second, so there is something to pay at 599 s and the refusal can come from
        // the minimum alone.
        world.config->coinsPerHour = 3600;
        world.config->minimumTimeToCollectInSeconds = 600;
        world.clock->nowMs = 1'800'000'000'000;
        // The activation lies well before the claim, so the claim stamp is the base: 599 s leave
        // "00:00:01" to wait and 600 s are enough.
        world.stamps->activated = world.clock->nowMs / 1000 - 5000;
        world.stamps->claimed = world.clock->nowMs / 1000 - elapsed;
        world.Open();
        EXPECT_EQ(world.ClaimButton(), elapsed == 600 ? "claim" : "00:00:01");
        world.Tap("ClaimButton");
        EXPECT_EQ(world.dispenses->requests.size(), elapsed == 600 ? 1u : 0u);
    }
}

TEST(GameStatePatrol, TheTimerStopsAtTwentyFourHours) {
    PatrolWorld world;
    world.config->coinsPerHour = 1;
    world.clock->nowMs = 1'800'000'000'000;
    // One second short of a day. Adding 5 s would give 24:00:04, and two hours more 26:00:04, but
    // the text stays at "24:00:00".
    world.stamps->activated = world.clock->nowMs / 1000 - 86'399;
    world.Open();
    EXPECT_EQ(world.Timer(), "23:59:59");
    world.clock->nowMs += 5'000;
    // Long enough for the open screen to refresh its timer; the time it shows comes from nowMs.
    world.Frames(70);
    EXPECT_EQ(world.Timer(), "24:00:00");
    world.clock->nowMs += 2 * HOUR * 1000;
    world.Frames(70);
    EXPECT_EQ(world.Timer(), "24:00:00");
}

// The extra shift pays the quick seconds at once and leaves the stamps; it charges nothing while
// it would pay nothing.
struct QuickCase {
    const char* name;
    int32_t price;
    int64_t energy;
    // Used for both stamps, so 0 plays a patrol claimed this very second.
    int64_t activatedAgo;
    const char* button;
    bool granted;
    int64_t energyAfter;
    // An advertisement that is refused must not be shown first, hence 0 in the last case.
    size_t adsShown;
};

TEST(GameStateQuickPatrol, ChargesOnlyForAShiftThatPays) {
    const QuickCase cases[] = {
        {"energy", 5, 12, HOUR, "SpendEnergyButton", true, 7, 0},
        {"free shift", 0, 3, HOUR, "SpendEnergyButton", true, 3, 0},
        {"energy short", 5, 4, HOUR, "SpendEnergyButton", false, 4, 0},
        {"right after a normal claim", 5, 12, 0, "SpendEnergyButton", false, 12, 0},
        {"free shift right after a normal claim", 0, 12, 0, "SpendEnergyButton", false, 12, 0},
        {"advertisement", 5, 0, HOUR, "WatchAdButton", true, 0, 1},
        {"advertisement right after a normal claim", 5, 0, 0, "WatchAdButton", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolWorld world;
        world.config->coinsPerHour = 60;
        // Two hours at 60 coins pay 120. The stamps are at most one hour old, so a payout by
        // elapsed time would give 60 and be noticed.
        world.config->quickRewardSeconds = 2 * HOUR;
        world.config->quickRewardEnergyRequired = c.price;
        world.energy->amount = c.energy;
        world.clock->nowMs = 1'800'000'000'000;
        world.stamps->activated = world.clock->nowMs / 1000 - c.activatedAgo;
        world.stamps->claimed = world.stamps->activated;
        world.Open();
        world.Tap("QuickClaim_Button");
        ASSERT_NE(world.screens->Live<QuickPatrolScreen>(), nullptr);
        EXPECT_EQ(world.screens->Live<QuickPatrolScreen>()->_energyRequiredText->text(), "x" + std::to_string(c.price));
        world.Tap(c.button);

        EXPECT_EQ(world.energy->amount, c.energyAfter);
        EXPECT_EQ(world.ads->shownWithTimeout.size(), c.adsShown);
        EXPECT_EQ(world.stamps->activated, world.clock->nowMs / 1000 - c.activatedAgo) << "the shift leaves the stamps";
        if (c.granted) {
            EXPECT_EQ(world.screens->Live<QuickPatrolScreen>(), nullptr) << "paid: the popup closed";
            ASSERT_EQ(world.dispenses->requests.size(), 1u);
            EXPECT_EQ(ItemsOf(world.dispenses->requests[0].resourceGroup),
                      (std::vector<Item>{{ResourceType::Coins, 120, "Coins", "", ""}}));
            // The haptic marks a refusal, so a paid shift must not trigger it.
            EXPECT_TRUE(world.haptics->requests.empty());
            continue;
        }
        EXPECT_NE(world.screens->Live<QuickPatrolScreen>(), nullptr) << "refused: the popup stays";
        EXPECT_TRUE(world.dispenses->requests.empty());
        ASSERT_EQ(world.haptics->requests.size(), 1u);
        EXPECT_EQ(world.haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::ActionDenied);
        // Leaving after a refusal must not pay out late.
        world.Tap("CloseButton");
        EXPECT_EQ(world.screens->Live<QuickPatrolScreen>(), nullptr);
        EXPECT_TRUE(world.dispenses->requests.empty());
    }
}

TEST(GameStateQuickPatrol, ANormalClaimAfterTheShiftStillPaysFromTheOldBase) {
    PatrolWorld world;
    world.config->coinsPerHour = 60;
    // Zero stands for the whole day here: 24 h * 60 = 1440 coins.
    world.config->quickRewardSeconds = 0;
    world.config->quickRewardEnergyRequired = 1;
    world.energy->amount = 1;
    world.clock->nowMs = 1'800'000'000'000;
    world.stamps->activated = world.clock->nowMs / 1000 - 2 * HOUR;
    world.Open();
    world.Tap("QuickClaim_Button");
    world.Tap("SpendEnergyButton");
    ASSERT_EQ(world.dispenses->requests.size(), 1u);
    EXPECT_EQ(ItemsOf(world.dispenses->requests[0].resourceGroup), (std::vector<Item>{{ResourceType::Coins, 1440, "Coins", "", ""}}))
        << "a quick reward of 0 s pays the whole day";
    // One energy leaves the wallet in a single transaction, and the handle it returned is
    // completed exactly once.
    ASSERT_EQ(world.energy->transactions.size(), 1u);
    EXPECT_EQ(world.energy->transactions[0].amount, -1);
    EXPECT_EQ(world.energy->transactions[0].transactionSource, "energy out source");
    EXPECT_EQ(world.energy->completed, 1);
    EXPECT_EQ(world.stamps->writes, 0);

    // The shift wrote no stamps, so the two hours since the activation are still owed: 2 * 60 =
    // 120 coins.
    world.Tap("ClaimButton");
    ASSERT_EQ(world.dispenses->requests.size(), 2u);
    EXPECT_EQ(ItemsOf(world.dispenses->requests[1].resourceGroup), (std::vector<Item>{{ResourceType::Coins, 120, "Coins", "", ""}}));
}

TEST(GameStateQuickPatrol, AnUnfinishedAdvertisementKeepsThePopupOpen) {
    PatrolWorld world;
    world.config->coinsPerHour = 60;
    world.clock->nowMs = 1'800'000'000'000;
    world.stamps->activated = world.clock->nowMs / 1000 - HOUR;
    // The advertisement is requested but brings no reward. The spinner must still be hidden as
    // often as it was shown, or it would stay over the popup.
    world.ads->outcome = AdResponse{AdStatusCode::NoAds, "no fill", {}};
    world.Open();
    world.Tap("QuickClaim_Button");
    world.Tap("WatchAdButton");
    EXPECT_EQ(world.ads->shownWithTimeout.size(), 1u);
    EXPECT_EQ(world.spinner->shows, 1);
    EXPECT_EQ(world.spinner->hides, 1);
    EXPECT_NE(world.screens->Live<QuickPatrolScreen>(), nullptr);
    // Now no advertisement is ready, so the tap is refused before one is requested, and the count
    // of shown ones stays at 1.
    world.ads->loaded = false;
    world.Tap("WatchAdButton");
    EXPECT_EQ(world.ads->shownWithTimeout.size(), 1u) << "nothing loaded: nothing shown";
    EXPECT_EQ(world.haptics->requests.size(), 1u);
    // Closes the upper popup and leaves the patrol popup below it running.
    world.Tap("BackButton");
    EXPECT_EQ(world.screens->Live<QuickPatrolScreen>(), nullptr);
    EXPECT_TRUE(world.dispenses->requests.empty());
    EXPECT_FALSE(world.popup.IsCompleted()) << "the patrol popup is still open";
}

// A configuration that sets just the gear rate and keeps the defaults elsewhere, so coins and gems
// do not mix into the result.
PatrolConfiguration GearOnly(float gearPerHour) {
    PatrolConfiguration config;
    config.gearPerHour = gearPerHour;
    return config;
}

TEST(PatrolRewards, PaysTheFloorOfTheRatesForTheElapsedHours) {
    struct Case {
        float coinsPerHour;
        int64_t seconds;
        int64_t coins;
    };
    // 1.5 coins an hour give 1.4996 after 3599 s and 1.5 after 3600 s, both paid as 1, and 3 after
    // 7200 s. Half a coin an hour for 7199 s stays just below 1 and pays none.
    for (const auto& c : {Case{1.5f, 3599, 1}, Case{1.5f, 3600, 1}, Case{1.5f, 7200, 3}, Case{0.5f, 7199, 0}}) {
        SCOPED_TRACE(c.seconds);
        support::ResourceTables tables;
        PatrolRewards rewards(tables.allGears, tables.gear, std::make_shared<fakes::RandomSource>());
        PatrolConfiguration config;
        config.coinsPerHour = c.coinsPerHour;
        auto group = rewards.Build(c.seconds, config);
        // With nothing to pay, Build returns null and not an empty group.
        if (c.coins == 0) {
            EXPECT_EQ(group, nullptr);
            continue;
        }
        EXPECT_EQ(ItemsOf(group), (std::vector<Item>{{ResourceType::Coins, c.coins, "Coins", "", ""}}));
    }
    EXPECT_EQ(PatrolRewards::QuickSeconds(GearOnly(0)), 86'400);
    PatrolConfiguration quick;
    // Zero and negative settings mean a full day of 86,400 s, and 90,000 is cut down to it. Values
    // in between pass unchanged, even a single second.
    for (const auto& [configured, paid] : {std::pair{0, 86'400}, {-3, 86'400}, {86'400, 86'400}, {90'000, 86'400}, {7200, 7200}, {1, 1}}) {
        quick.quickRewardSeconds = configured;
        EXPECT_EQ(PatrolRewards::QuickSeconds(quick), paid) << configured;
    }
}

TEST(PatrolRewards, DrawsEachGearItemOnItsOwnAndWeaponsArePlant) {
    PatrolWorld world;
    // Half a piece an hour over 24 h makes the 12 pieces that the loop below scripts.
    PatrolConfiguration config = GearOnly(0.5f);
    config.rareChance = 1;
    config.mythicalChance = 3;
    config.fireChance = 2;
    config.electricityChance = 2;
    auto random = std::make_shared<fakes::RandomSource>();
    std::vector<Item> expected;
    for (int i = 0; i < 12; ++i) {
        const bool weapon = i % 2 == 1;
        // Each piece takes three draws in this order: which gear, then rarity, then element. The
        // index counts usable gear, so 1 is the gun although the configured list holds four ids.
        random->intDraws.push_back(weapon ? 1 : 0);
        // Rarity r = 4u: 0.2 of 4 is rare; 0.25 lands on the rare boundary and goes on to mythical.
        random->unitDraws.push_back(i < 6 ? 0.2f : 0.25f);
        // Element r = 4u: fire below 2, electricity from 2 on.
        random->unitDraws.push_back(i % 4 < 2 ? 0.4f : 0.5f);
        // A weapon uses up its element draw too, although it comes out as plant. Otherwise the
        // next piece would read 0.4 as its rarity, land at 1.6 of 4 and turn mythical.
        expected.push_back({ResourceType::Gear, 1, i < 6 ? "rare" : "mythical", weapon ? "gun" : "cap",
                            weapon ? "plant" : (i % 4 < 2 ? "fire" : "electricity")});
    }
    PatrolRewards rewards(world.tables.allGears, world.tables.gear, random);
    EXPECT_EQ(ItemsOf(rewards.Build(86'400, config)), expected);
    // The empty id and the one without gear data have been dropped, in the configured order.
    EXPECT_EQ(rewards.gearAssetIds(), (std::vector<std::string>{"cap", "gun"}));

    // Weights below zero must not count as chances; with nothing else to choose from, the results
    // fall back to common and plant.
    PatrolConfiguration unweighted = GearOnly(0.5f);
    unweighted.epicChance = -4;
    unweighted.acidChance = -1;
    PatrolRewards plain(world.tables.allGears, world.tables.gear, std::make_shared<fakes::RandomSource>());
    for (const auto& item : ItemsOf(plain.Build(86'400, unweighted))) {
        EXPECT_EQ(item.key, "common");
        EXPECT_EQ(item.element, "plant");
    }
    // A missing configuration gives the same fallbacks and must not be dereferenced.
    EXPECT_EQ(plain.GetRandomRarity(nullptr), GearRarityType::Common);
    EXPECT_EQ(plain.GetRandomElement(nullptr), "plant");
}

TEST(GameStatePatrol, ThePreviewCountsGearWithoutDrawingIt) {
    PatrolWorld world;
    world.config->gearPerHour = 1;
    world.config->gemsPerHour = 1;
    world.clock->nowMs = 1'800'000'000'000;
    world.stamps->activated = world.clock->nowMs / 1000 - 3 * HOUR;
    world.Open();
    // Three hours at one an hour owe 3 gems and 3 pieces of gear. The request lists the gems,
    // while the gear appears as the "3" on its label, since its kind is settled at the claim.
    EXPECT_EQ(world.LastPreview(), (std::vector<Item>{{ResourceType::Gems, 3, "Gems", "", ""}}));
    EXPECT_EQ(PreviewCount(*world.screens->Live<PatrolScreen>()), "3");
}

TEST(GameStatePatrol, TheShippedPopupsShowTheTimerTheRatesAndTheShift) {
    PatrolWorld world;
    // The root and the flag have to be set before Open, which loads the shipped screen.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    world.fromContent = true;
    world.config->coinsPerHour = 100;
    world.config->gearPerHour = 0.5f;
    world.config->quickRewardEnergyRequired = 3;
    world.energy->amount = 3;
    world.clock->nowMs = 1'800'000'000'000;
    // Four hours at 100 coins and half a piece of gear make the 400 coins and the gear count of 2
    // expected below.
    world.stamps->activated = world.clock->nowMs / 1000 - 4 * HOUR;
    world.Open();
    auto& screen = *world.screens->Live<PatrolScreen>();
    EXPECT_EQ(world.Timer(), "04:00:00");
    EXPECT_EQ(world.ClaimButton(), "claim");
    EXPECT_EQ(screen._gearPerHourText->text(), "0.5/h");
    EXPECT_EQ(screen._quickRewardEnergyRequiredText->text(), "Quick patrol: 3");
    EXPECT_EQ(world.LastPreview(), (std::vector<Item>{{ResourceType::Coins, 400, "Coins", "", ""}}));
    EXPECT_EQ(world.LastPreview().size(), 1u);
    EXPECT_EQ(world.presents->requests.back().parent.Get(), screen.GetRewardsParent());
    EXPECT_EQ(PreviewCount(screen), "2");

    world.Tap("QuickClaim_Button");
    ASSERT_NE(world.screens->Live<QuickPatrolScreen>(), nullptr);
    EXPECT_EQ(world.screens->Live<QuickPatrolScreen>()->_energyRequiredText->text(), "Energy 3");
    // Costs the 3 energy that was there, bringing the wallet to 0. The patrol claim after it is a
    // second grant, because the shift leaves the stamps alone.
    world.Tap("SpendEnergyButton");
    EXPECT_EQ(world.energy->amount, 0);
    EXPECT_EQ(world.dispenses->requests.size(), 1u);
    world.Tap("ClaimButton");
    EXPECT_EQ(world.dispenses->requests.size(), 2u);
    EXPECT_EQ(world.ClaimButton(), "00:05:00");
    world.Tap("CloseButton");
    EXPECT_TRUE(world.popup.IsCompleted());
}

}  // namespace quorvex::tests::GameStatePatrolTest
