/*
 * Runs the gear info popup on a real GameManager and checks what button presses do to levels,
 * wallets, refunds, labels and the outcome handed back to the caller. World builds the popup's
 * surroundings from fakes and a real profile, starts an idle root state, and pushes the popup on
 * top when Open is called. Each Tap publishes a click message and steps frames until the screen
 * has caught up. Wallets change for real on a level up, while refunds are merely recorded by the
 * dispenser. Tests set flags such as the content screen before Open, as they are read from then
 * on.
 */
#include "Game/GearMerge/GameStateGearInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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
#include "Game/GearMerge/GearInfoScreen.h"
#include "Game/PlayerState/IPlayerWallet.h"
#include "support/CountingHandle.h"
#include "support/CountingWallet.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/FakeInventory.h"
#include "support/FakeRewardViews.h"
#include "support/FakeScreenSystem.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"
#include "support/ResourceSystems.h"
#include "support/SceneObjects.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::GameStateGearInfoTest {

namespace {

using RootState = support::IdleRootState;

class Stats final : public ICharacterStatsSystem {
public:
    // Ten per level, so a level 4 gear has a base value of 40.
    std::pair<int32_t, bool> GetBaseValueForGear(const PlayerStateGearData& gear) override { return {gear.gearLevel * 10, true}; }
};

// One recorded call to the dispenser, kept as it was passed so that a test can compare the group
// by identity.
struct GiDispense {
    std::shared_ptr<IResourceGroup> group;
    bool deferred = false;
    std::string source;
};

// Records refunds without paying them out, so the wallets stay at their spent amounts after a
// downgrade.
class Dispenser final : public IResourceDispenserSystem {
public:
    std::vector<GiDispense> calls;
    // The same handle goes out with each call, so its completion count covers all refunds of the
    // test.
    std::shared_ptr<fakes::CountingHandle> handle = std::make_shared<fakes::CountingHandle>();
    std::pair<std::shared_ptr<IResourceGroup>, CompleteHandleMap> Dispense(std::shared_ptr<IResourceGroup> group, bool deferred,
                                                                          const std::string& source) override {
        calls.push_back({group, deferred, source});
        CompleteHandleMap handles;
        // One entry, although a refund carries coins and duplicates; this is why the reward view
        // is expected to get exactly one handle.
        handles[ResourceKey{ResourceType::Coins, ""}] = handle;
        return {group, handles};
    }
};

platform::TextLabel* Label(const char* name, platform::GameObject* parent) {
    return support::Child(name, parent)->AddComponent<platform::TextLabel>();
}

// Builds the popup's screen on plain objects, or copies the one the content ships.
MenuScreen* MakeGearInfoScreen(bool fromContent) {
    // The shipped screen is returned as it is: none of the positions, hidden objects or delays set
    // below apply to it.
    if (fromContent) return fakes::ScreenSystem::Shipped<GearInfoScreen>("Game/Screens/GearInfoScreen");
    auto* root = platform::GameObject::Create("GearInfoScreen");
    auto* screen = root->AddComponent<GearInfoScreen>();
    screen->_levelText = Label("Level", root);
    screen->_mainStatText = Label("Stat", root);
    screen->_descriptionTypeText = Label("DescriptionType", root);
    screen->_uncommonText = Label("Uncommon", root);
    screen->_epicText = Label("Epic", root);
    screen->_mythicalText = Label("Mythical", root);
    screen->_coinsText = Label("Coins", root);
    screen->_gearDuplicatesText = Label("Duplicates", root);
    screen->_rewardTitleText = Label("RewardTitle", root);
    screen->_statIcons = {support::Child("HealthIcon", root), support::Child("AttackIcon", root)};
    screen->_resourceBalanceParent = support::Child("Balance", root);
    screen->_levelCapReachedText = support::Child("LevelCap", root);
    screen->_levelUpButton = support::Child("LevelUpButton", root);
    // A marker position. When a press gains no level, the fly text has to take over this x of 321.
    screen->_levelUpButton->transform()->SetPosition({321, 0, 0});
    screen->_maxLevelButton = support::Child("MaxLevelButton", root);
    screen->_downgradeButton = support::Child("DowngradeButton", root);
    screen->_equipButton = support::Child("EquipButton", root);
    screen->_unEquipButton = support::Child("UnequipButton", root);
    screen->_upgradeAvailableArrow = support::Child("Arrow", root);
    screen->_rewardParent = support::Child("Reward", root)->transform();
    auto* flyText = support::Child("NotEnough", root);
    // Starts at x 0 and y 50, so a test can see that the move changes x and leaves y alone.
    flyText->transform()->SetPosition({0, 50, 0});
    screen->_notEnoughResourcesText = flyText->AddComponent<UIFlyText>();
    // Starts hidden, so finding it shown means the screen turned it on.
    screen->_levelCapReachedText->SetActive(false);
    // Kept well under what Tap waits: 12 steps of 1/60 come to 0.2.
    screen->_getTextsChangeDelay = 0.05f;
    return screen;
}

// Several callbacks capture this, so a World has to stay where it was built and cannot be copied
// or moved. The runtime is declared first and is therefore destroyed last.
struct World {
    platform::Runtime runtime;
    support::TestProfile profile;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    // The screen template the content ships instead of the plain one.
    bool fromContent = false;
    // The flag is read when a screen is made, not here, so a test can still set fromContent
    // between building the World and opening the popup.
    std::shared_ptr<fakes::ScreenSystem> screens =
        std::make_shared<fakes::ScreenSystem>([this](const ScreenClass&) { return MakeGearInfoScreen(fromContent); });
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reports =
        std::make_shared<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<fakes::Handler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>> resources =
        std::make_shared<fakes::Handler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>>();
    std::shared_ptr<fakes::Handler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>> duplicates =
        std::make_shared<fakes::Handler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>>();
    std::shared_ptr<fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>> format =
        std::make_shared<fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>>();
    std::shared_ptr<fakes::RewardViews> rewardViews = std::make_shared<fakes::RewardViews>();
    std::shared_ptr<fakes::Publisher<QuestTrackingMessage>> quests = std::make_shared<fakes::Publisher<QuestTrackingMessage>>();
    std::shared_ptr<support::KeyedTable<GearData>> gearTable = std::make_shared<support::KeyedTable<GearData>>();
    std::shared_ptr<fakes::OneRecord<ExtraEnergyPopUpData>> extraEnergy =
        std::make_shared<fakes::OneRecord<ExtraEnergyPopUpData>>();
    std::shared_ptr<GearLevelsConfiguration> levels = std::make_shared<GearLevelsConfiguration>();
    std::shared_ptr<GearAbilityConfiguration> abilities = std::make_shared<GearAbilityConfiguration>();
    std::shared_ptr<Dispenser> dispenser = std::make_shared<Dispenser>();
    std::shared_ptr<fakes::CountingWallet> coinWallet = std::make_shared<fakes::CountingWallet>(ResourceType::Coins);
    // The duplicates of the gear's own rarity; the popup asks for no other wallet.
    std::shared_ptr<fakes::CountingWallet> rarityWallet;
    std::shared_ptr<fakes::Inventory<fakes::CountingWallet>> inventory =
        std::make_shared<fakes::Inventory<fakes::CountingWallet>>();
    int extraEnergyPushes = 0;
    int settingsPushes = 0;
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    platform::Task<> popup;
    GameStateGearInfo::Context context;

    // Owns one gear of the design "cap" (or the given slot) at the rarity and level.
    World(const std::string& rarity, int32_t level, BaseGearLevelsData costs, int64_t coins, int64_t rarityDuplicates,
            const std::string& slot = "Headwear") {
        // The trip through the enum gives the rarity the helper's own spelling, which is the form
        // the duplicate answers below are compared with.
        const std::string rarityName = GearItemHelper::FromEnumToStringRarity(GearItemHelper::FromStringToEnumRarity(rarity));
        rarityWallet =
            std::make_shared<fakes::CountingWallet>(ResourceType::GearDuplicates, rarityName, rarityDuplicates);
        coinWallet->amount = coins;
        inventory->wallets[ResourceType::Coins] = coinWallet;
        inventory->duplicates[rarityName] = rarityWallet;
        inventory->strict = true;
        // Ability keys answer with a template, so the value filled in can be read from the label.
        // Other keys come back in angle brackets, which shows the test which key was asked for:
        // GEAR.INFO_WEAPON becomes <GEAR.INFO_WEAPON>.
        texts->answer = [](const LocalizedStringRequest& request) {
            return LocalizedStringResponse{request.key.rfind("ABILITY.", 0) == 0 ? "+{0}" : "<" + request.key + ">"};
        };
        format->answer = [](const ResourceFormatRequest& request) { return ResourceFormatResponse{std::to_string(request.amount)}; };
        // Read from the wallet at the time of the request, so the balance on the screen follows
        // each purchase.
        resources->answer = [this](const PlayerStateGetResourcesRequest&) {
            PlayerStateGetResourcesResponse response;
            response.coins = coinWallet->amount;
            return response;
        };
        // Just the gear's own rarity has a balance; a request for another one gets 0, so a mix-up
        // of rarities would show as a shortage.
        duplicates->answer = [this](const PlayerStateGetGearDuplicatesRequest& request) {
            const bool own = GearItemHelper::FromEnumToStringRarity(request.rarity) == rarityWallet->identifier;
            return PlayerStateGetGearDuplicatesResponse{own ? rarityWallet->amount : 0};
        };
        GearData design;
        design.gearType = slot;
        design.titleKeys = {"CAP.TITLE"};
        gearTable->rows["cap"] = design;
        GearLevelsData table;
        // Prices are entered for the gear's own rarity alone. An empty set is allowed and leaves
        // the popup on its fallback of 100 coins and 2 duplicates per level.
        table.gearLevels.Set(GearItemHelper::FromStringToEnumRarity(rarity), std::move(costs));
        levels->gearLevelDatas.Set("cap", table);

        // Brackets mark the locked form, so a label tells by its prefix which of the two was
        // chosen.
        abilities->lockedUncommon = "[U]";
        abilities->unlockedUncommon = "U";
        abilities->lockedEpic = "[E]";
        abilities->unlockedEpic = "E";
        abilities->locXConfigurations.Set(GearAbilitiesOption::PlusAttack, "ABILITY.ATTACK");
        abilities->locXConfigurations.Set(GearAbilitiesOption::PlusCritical, "ABILITY.CRITICAL");
        GearRarities lines;
        lines.isWeapon = slot == "Weapon";
        lines.options.Set(GearRarityType::Uncommon, GearAbilityData{GearAbilitiesOption::PlusAttack, 5});
        // A fraction: the critical line shows it as 25, while the attack lines show their values
        // unchanged.
        lines.options.Set(GearRarityType::Epic, GearAbilityData{GearAbilitiesOption::PlusCritical, 0.25f});
        lines.options.Set(GearRarityType::Mythical, GearAbilityData{GearAbilitiesOption::PlusAttack, 9});
        abilities->gearAbilities.Set("cap", lines);

        // What goes into the context is the record returned by the profile and not this local one,
        // because StoredLevel later finds the gear by that record's id.
        PlayerStateGearData gear;
        gear.gearAssetId = "cap";
        gear.gearRarity = rarity;
        gear.gearType = slot;
        gear.gearElementType = "fire";
        gear.gearLevel = level;
        *context.gearData = profile.system->AddGearData(gear);
        context.source = "from character gear button";

        // The entries are positional, so their order has to match what Dependencies expects; a new
        // dependency must be added at the same place here.
        GameStateGearInfo::Dependencies deps{clicks,    reports,  gearTable,  texts,  extraEnergy, resources, duplicates, format,
                                             screens,   levels,   abilities,  inventory,  profile.system, std::make_shared<Stats>(),
                                             rewardViews, dispenser, quests,   {}};
        // Counts the push and completes at once, so the gear popup carries on without a second
        // screen.
        deps.popups.extraEnergy = [this](HubReferences, platform::CancellationToken) {
            ++extraEnergyPushes;
            return platform::Task<>::Completed();
        };
        deps.popups.settings = [this](platform::CancellationToken) {
            ++settingsPushes;
            return platform::Task<>::Completed();
        };
        // Copies deps, so the popup callbacks have to be filled in before this line; later changes
        // to the local would not reach the states.
        scope = platform::Container::Build([deps](platform::ContainerBuilder& builder) {
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<RootState>(); })
                .AsSelf();
            builder.Register<GameStateGearInfo>(platform::Lifetime::Transient,
                                                [deps](platform::IObjectResolver&) { return std::make_shared<GameStateGearInfo>(deps); })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        // The popup needs a state to lie on. The frame after it lets the root start before a test
        // pushes anything.
        root = manager->StartWithState<RootState, int>(0, {});
        Frames(1);
    }
    // Disposes while the fakes and the runtime still exist, so a popup that is still open can wind
    // down.
    ~World() { manager->Dispose(); }

    void Open() {
        // The context is passed by value or reference as the manager likes, but its outcome fields
        // are pointers, so the test reads the results from its own context afterwards.
        popup = manager->EnqueuePushState<GameStateGearInfo>(context);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    void Tap(const std::string& button) {
        // The screen's name is part of the message, next to the button's. The frames that follow
        // leave time for the click, the level change and the delayed texts.
        clicks->Publish(ButtonClickedMessage{"GearInfoScreen", button});
        Frames(12);
    }
    // Dereferences the live screen, so a test first asserts that there is one and does not call
    // this after the popup has closed.
    GearInfoScreen& Screen() const { return *screens->Live<GearInfoScreen>(); }
    bool Shown(const platform::ObjectRef<platform::GameObject>& object) const { return object->activeSelf(); }
    // Reads the level from the profile and not from the context, so a test can check that both
    // were updated.
    int32_t StoredLevel() { return profile.system->GetSpecificGear(context.gearData->id).gearLevel; }
};

// Each interval is written as {{from, to}, cost}. The start is exclusive and the end inclusive:
// {1, 5} prices a step taken from levels 2 to 5.
BaseGearLevelsData Costs(std::vector<IntervalsData> coins, std::vector<IntervalsData> duplicates) {
    BaseGearLevelsData costs;
    costs.coinsCostIntervals = std::move(coins);
    costs.dupsCostIntervals = std::move(duplicates);
    return costs;
}

}  // namespace

TEST(GameStateGearInfo, MaxLevelButtonLevelsUpAsFarAsTheBalanceGoesAndTheDowngradeRefundsIt) {
    // From level 1 no interval applies, so the first step costs the fallback 100 coins and 2
    // duplicates. The steps from 2 and 3 cost 50 and 3 each. That leaves 1000 - 200 = 800 coins
    // and 10 - 8 = 2 duplicates at level 4, where the next step needs 3 duplicates and the button
    // stops.
    World world("rare", 1, Costs({{{1, 5}, 50}, {{5, 30}, 200}}, {{{1, 30}, 3}}), 1000, 10);
    world.Open();
    ASSERT_NE(world.screens->Live<GearInfoScreen>(), nullptr);
    EXPECT_EQ(world.reports->requests.at(0).eventName, "gear info screen opened");
    // Balance first, then the price of the next level.
    EXPECT_EQ(world.Screen()._coinsText->text(), "1000/100");

    world.Tap("MaxLevelButton");
    EXPECT_EQ(world.StoredLevel(), 4);
    EXPECT_EQ(world.context.gearData->gearLevel, 4);
    EXPECT_EQ(world.coinWallet->amount, 800);
    EXPECT_EQ(world.rarityWallet->amount, 2);
    // One transaction and one quest message per level gained, not one per press, even though a
    // single tap bought all three.
    ASSERT_EQ(world.coinWallet->transactions.size(), 3u);
    EXPECT_EQ(world.coinWallet->transactions[0].amount, -100);
    EXPECT_EQ(world.coinWallet->transactions[1].amount, -50);
    EXPECT_EQ(world.coinWallet->transactions[2].transactionSource, "coins out gear level up");
    EXPECT_EQ(world.rarityWallet->transactions[0].amount, -2);
    EXPECT_EQ(world.rarityWallet->transactions[2].amount, -3);
    EXPECT_EQ(world.rarityWallet->transactions[2].transactionSource, "dups out gear level up");
    ASSERT_EQ(world.quests->published.size(), 3u);
    for (const auto& message : world.quests->published) EXPECT_EQ(message.eventType, QuestTrackingMessage::QuestEventType::GearUpgraded);
    EXPECT_FLOAT_EQ(world.Screen()._notEnoughResourcesText->transform()->position().x, 0)
        << "a press that gained levels shows no shortfall";
    // The same button with nothing affordable: the level stays, and this time the shortfall text
    // appears.
    world.Tap("MaxLevelButton");
    EXPECT_EQ(world.StoredLevel(), 4) << "3 duplicates for the next level, 2 held";
    EXPECT_FLOAT_EQ(world.Screen()._notEnoughResourcesText->transform()->position().x, 321)
        << "a press that gained none: the fly text went to the level-up button";
    EXPECT_FLOAT_EQ(world.Screen()._notEnoughResourcesText->transform()->position().y, 50);
    EXPECT_EQ(world.Screen()._levelText->text(), "4/30");
    EXPECT_EQ(world.Screen()._gearDuplicatesText->text(), "2/3");
    EXPECT_EQ(world.Screen()._gearDuplicatesText->color.g, 0) << "short of duplicates is written red";
    EXPECT_TRUE(world.Shown(world.Screen()._downgradeButton));

    // Goes all the way back to level 1 and refunds what the three steps cost: 100 + 50 + 50 = 200
    // coins and 2 + 3 + 3 = 8 duplicates.
    world.Tap("DowngradeButton");
    EXPECT_EQ(world.StoredLevel(), 1);
    ASSERT_EQ(world.dispenser->calls.size(), 1u);
    const auto& refund = world.dispenser->calls[0];
    EXPECT_TRUE(refund.deferred);
    EXPECT_EQ(refund.source, "coins in gear downgrade");
    const auto& items = refund.group->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetResourceType(), ResourceType::Coins);
    EXPECT_EQ(items[0]->Amount(), 200);
    EXPECT_EQ(items[1]->GetResourceType(), ResourceType::GearDuplicates);
    EXPECT_EQ(items[1]->Amount(), 8);
    EXPECT_EQ(items[1]->Key(), "rare");
    ASSERT_EQ(world.rewardViews->presented.size(), 1u);
    const auto& shown = *world.rewardViews->presented[0];
    EXPECT_EQ(shown.titleText, "<GEAR.DOWNGRADE_REWARD_TITLE>");
    EXPECT_EQ(shown.resourceStyle, ResourceStyle::GenericScreen);
    EXPECT_EQ(shown.resourcePresentationType, ResourcePresentationType::TwoD);
    EXPECT_TRUE(shown.isHudVisible);
    // The view presents the very group that was dispensed, so what the player sees cannot differ
    // from what is paid.
    EXPECT_EQ(shown.resourceGroup, refund.group);
    EXPECT_EQ(shown.completeHandles.size(), 1u);
    EXPECT_EQ(world.dispenser->handle->completions, 1) << "the refund's transactions end once";
    EXPECT_EQ(world.Screen()._levelText->text(), "1/30");
    EXPECT_FALSE(world.Shown(world.Screen()._downgradeButton));

    // Closing sets the quit flag alone; equip and page stay unset, which is how the caller tells
    // the outcomes apart.
    world.Tap("CloseButton");
    ASSERT_TRUE(world.popup.IsCompleted());
    world.popup.GetResult();
    EXPECT_TRUE(*world.context.shouldQuit);
    EXPECT_FALSE(*world.context.shouldEquip);
    EXPECT_FALSE(world.context.mainButtonName->has_value());
    EXPECT_EQ(world.reports->requests.back().eventName, "gear info screen closed");
    EXPECT_EQ(world.screens->disposed, 1);
}

namespace {

// One row of the levelling table: the starting gear and balances, the buttons pressed in order,
// and what must hold afterwards.
struct Case {
    const char* name;
    std::string rarity;
    int32_t level;
    std::string slot;
    BaseGearLevelsData costs;
    int64_t coins;
    int64_t duplicates;
    std::vector<std::string> taps;
    int32_t levelAfter;
    int64_t coinsAfter;
    int64_t duplicatesAfter;
    // Refunded by the last downgrade, when one was tapped.
    int64_t refundedCoins;
    int64_t refundedDuplicates;
    bool downgradeShown;
    bool levelUpShown;
    bool ended;
    std::string descriptionType = "<GEAR.INFO_FLAME.TYPE>";
};

// In the epic row the step from 1 costs the fallback 100 and 2, the four from 2 to 5 cost 7 and 1,
// and the step from 6 costs the fallback again: 1000 - 228 = 772 coins and 100 - 8 = 92
// duplicates. A common gear at its maximum of 10 refunds nine steps, 900 and 18. Wallet amounts
// after a downgrade stay at the spent level, for example 500 - 200 = 300, because the dispenser
// does not credit them.
const Case GiCases[] = {
    {"level 1 shows no downgrade", "common", 1, "Headwear", {}, 0, 0, {}, 1, 0, 0, 0, 0, false, true, false},
    {"no covering interval costs 100 and 2 per level both ways", "common", 1, "Headwear", {}, 500, 10,
     {"LevelUpButton", "LevelUpButton", "DowngradeButton"}, 1, 300, 6, 200, 4, false, true, false},
    {"an interval {1, 5} prices levels 2 to 5, not 1", "epic", 1, "Headwear", Costs({{{1, 5}, 7}}, {{{1, 5}, 1}}), 1000, 100,
     {"LevelUpButton", "LevelUpButton", "LevelUpButton", "LevelUpButton", "LevelUpButton", "LevelUpButton"}, 7, 1000 - 100 - 4 * 7 - 100,
     100 - 2 - 4 * 1 - 2, 0, 0, true, true, false},
    {"equal balance and cost is enough", "common", 1, "Headwear", {}, 100, 2, {"LevelUpButton"}, 2, 0, 0, 0, 0, true, true, false},
    {"reaching the maximum hides the level controls", "common", 9, "Headwear", {}, 100, 2, {"LevelUpButton"}, 10, 0, 0, 0, 0, true,
     false, false},
    {"a downgrade from the maximum shows the level controls again", "common", 10, "Headwear", {}, 0, 0, {"DowngradeButton"}, 1, 0, 0,
     900, 18, false, true, false},
    {"a weapon shows the weapon description", "common", 1, "Weapon", {}, 0, 0, {}, 1, 0, 0, 0, 0, false, true, false,
     "<GEAR.INFO_WEAPON>"},
    {"unequip ends with no outcome", "common", 1, "Headwear", {}, 0, 0, {"UnequipButton"}, 1, 0, 0, 0, 0, false, true, true},
    {"energy does nothing with extra energy off", "common", 1, "Headwear", {}, 0, 0, {"EnergyButton"}, 1, 0, 0, 0, 0, false, true,
     false},
};

}  // namespace

TEST(GameStateGearInfo, LevellingTable) {
    for (const auto& c : GiCases) {
        SCOPED_TRACE(c.name);
        World world(c.rarity, c.level, c.costs, c.coins, c.duplicates, c.slot);
        world.Open();
        ASSERT_NE(world.screens->Live<GearInfoScreen>(), nullptr);
        // Checked before any tap, so the cap text must be right on opening and not just after a
        // level change.
        const bool startsAtMaximum = GearInfoScreen::IsMaxLevel(c.level, GearItemHelper::FromStringToEnumRarity(c.rarity));
        EXPECT_EQ(world.Shown(world.Screen()._levelCapReachedText), startsAtMaximum);
        EXPECT_EQ(world.Screen()._descriptionTypeText->text(), c.descriptionType);
        for (const auto& tap : c.taps) world.Tap(tap);
        EXPECT_EQ(world.popup.IsCompleted(), c.ended);
        EXPECT_EQ(world.context.gearData->gearLevel, c.levelAfter);
        EXPECT_EQ(world.coinWallet->amount, c.coinsAfter);
        EXPECT_EQ(world.rarityWallet->amount, c.duplicatesAfter);
        if (c.refundedCoins > 0) {
            ASSERT_EQ(world.dispenser->calls.size(), 1u);
            // Coins come first in the refund group and duplicates second; the check relies on that
            // order.
            EXPECT_EQ(world.dispenser->calls[0].group->Items().at(0)->Amount(), c.refundedCoins);
            EXPECT_EQ(world.dispenser->calls[0].group->Items().at(1)->Amount(), c.refundedDuplicates);
        }
        // Holds for each row, including the one that ends: unequipping closes the popup with none
        // of the three outcomes set.
        EXPECT_FALSE(*world.context.shouldQuit);
        EXPECT_FALSE(*world.context.shouldEquip);
        EXPECT_FALSE(world.context.mainButtonName->has_value());
        EXPECT_EQ(world.extraEnergyPushes, 0);
        // With the popup ended there may be no live screen left for Screen() to dereference.
        if (c.ended) continue;
        EXPECT_EQ(world.Shown(world.Screen()._downgradeButton), c.downgradeShown);
        EXPECT_EQ(world.Shown(world.Screen()._levelUpButton), c.levelUpShown);
        // The level controls and the balance appear and disappear together, and the cap text is
        // their opposite.
        EXPECT_EQ(world.Shown(world.Screen()._maxLevelButton), c.levelUpShown);
        EXPECT_EQ(world.Shown(world.Screen()._resourceBalanceParent), c.levelUpShown);
        EXPECT_EQ(world.Shown(world.Screen()._levelCapReachedText), !c.levelUpShown);
    }
}

TEST(GameStateGearInfo, NavigationAndEquipEndWithTheirOutcome) {
    struct Row {
        const char* button;
        bool equip;
        const char* page;
    };
    // Each button ends the popup, so each row needs a World of its own.
    for (const Row& row : {Row{"EquipButton", true, nullptr}, Row{"RaidsButton", false, "RaidsButton"}}) {
        SCOPED_TRACE(row.button);
        World world("common", 1, {}, 0, 0);
        // Switched on before opening. The table above covers the same button with the feature off,
        // where no push may happen.
        world.extraEnergy->record.IsExtraEnergyEnabled = true;
        world.Open();
        // Both buttons push another popup and leave this one open, so the row's button still has
        // something to end.
        world.Tap("EnergyButton");
        world.Tap("SettingsButton");
        EXPECT_EQ(world.extraEnergyPushes, 1);
        EXPECT_EQ(world.settingsPushes, 1);
        EXPECT_FALSE(world.popup.IsCompleted());
        world.Tap(row.button);
        ASSERT_TRUE(world.popup.IsCompleted());
        EXPECT_EQ(*world.context.shouldEquip, row.equip);
        EXPECT_FALSE(*world.context.shouldQuit);
        // A missing page is compared as an empty text, which covers the equip row, where no page
        // is chosen.
        EXPECT_EQ(world.context.mainButtonName->value_or(""), row.page ? row.page : "");
    }
}

TEST(GameStateGearInfo, TheShippedScreenLevelsUpAndReachesTheCap) {
    // One step below the common maximum, with exactly the fallback price of 100 coins and 2
    // duplicates in hand, so a single tap reaches the cap.
    World world("common", 9, {}, 100, 2);
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    // Set before Open, since the screen is made when the popup asks for it.
    world.fromContent = true;
    world.Open();
    ASSERT_NE(world.screens->Live<GearInfoScreen>(), nullptr);
    auto& screen = world.Screen();
    EXPECT_EQ(screen._levelText->text(), "9/10");
    EXPECT_FALSE(world.Shown(screen._levelCapReachedText));
    EXPECT_TRUE(world.Shown(screen._equipButton));
    EXPECT_FALSE(world.Shown(screen._unEquipButton));
    world.Tap("LevelUpButton");
    // The shipped screen keeps its own text delay instead of the 0.05 of the plain one, so another
    // half second of frames is allowed.
    world.Frames(30);
    EXPECT_EQ(screen._levelText->text(), "10/10");
    EXPECT_TRUE(world.Shown(screen._levelCapReachedText));
    EXPECT_FALSE(world.Shown(screen._levelUpButton));
    world.Tap("DowngradeButton");
    EXPECT_EQ(screen._levelText->text(), "1/10");
    EXPECT_TRUE(world.Shown(screen._levelUpButton));
    // Leaves through the other exit; like the close button it sets the quit flag.
    world.Tap("BackButton");
    EXPECT_TRUE(world.popup.IsCompleted());
    EXPECT_TRUE(*world.context.shouldQuit);
}

TEST(GameStateGearInfo, AbilityLinesAreLockedAboveTheGearsRarityAndAWeaponHasNoMythicalLine) {
    struct Row {
        const char* slot;
        bool mythicalShown;
    };
    for (const Row& row : {Row{"Headwear", true}, Row{"Weapon", false}}) {
        SCOPED_TRACE(row.slot);
        // A rare gear lies between the two checked lines: uncommon is unlocked and epic is locked.
        World world("rare", 1, {}, 0, 0, row.slot);
        world.Open();
        ASSERT_NE(world.screens->Live<GearInfoScreen>(), nullptr);
        // The prefix, a space and the filled template: "U" and "+{0}" with 5. The locked line adds
        // a grey colour tag after its prefix, and its 0.25 becomes 25.
        EXPECT_EQ(world.Screen()._uncommonText->text(), "U +5");
        EXPECT_EQ(world.Screen()._epicText->text(), "[E]<color=#727272> +25") << "a critical chance is shown in percent";
        // The mythical line is configured for both slots, so for the weapon it is hidden because
        // of the weapon flag and not for lack of data.
        EXPECT_EQ(world.Screen()._mythicalText->gameObject()->activeSelf(), row.mythicalShown);
    }
}

}  // namespace quorvex::tests::GameStateGearInfoTest
