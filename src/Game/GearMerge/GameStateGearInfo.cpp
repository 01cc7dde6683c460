/*
 * Runs the screen for one piece of gear, where the player can level it up or down, equip it or
 * move on. OnRun subscribes to button clicks, RunScreen shows the screen and handles one click at
 * a time through ProcessUserInput, and CleanUp undoes both on the way out. The gear in the context
 * is the shared state: level changes go to the player state first, then the context gets the fresh
 * copy, and only then are texts redrawn from it. The player's choice is left in the context's
 * pointers. _screen is fetched and tested again after waits, as it may be gone by then.
 */
#include "Game/GearMerge/GameStateGearInfo.h"

#include <utility>

#include "Constants/ForgetContexts.h"
#include "Constants/Texts.h"
#include "DataSource/KnownGear.h"
#include "Game/GearMerge/GearInfoScreen.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"
#include "Utils/LocXFormatter.h"
#include "platform/compat/Format.h"
#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

std::string LowerRarityName(GearRarityType rarity) { return GearItemHelper::FromEnumToStringRarity(rarity); }

}  // namespace

GameStateGearInfo::GameStateGearInfo(Dependencies dependencies) : _deps(std::move(dependencies)) {}

// Adds up what was paid to reach the given level. The cost of level i is what leaving level i
// costs, so level 4 sums the costs of levels 1, 2 and 3, and level 1 gives zero for both.
// Downgrade refunds this sum.
std::pair<int64_t, int64_t> GameStateGearInfo::GetInvestedCosts(int32_t level, const BaseGearLevelsData& levelsData) {
    std::pair<int64_t, int64_t> sum{0, 0};
    for (int32_t i = 1; i < level; ++i) {
        const auto [coins, duplicates] = GearItemHelper::GetCostsForLevel(i, levelsData);
        sum.first += coins;
        sum.second += duplicates;
    }
    return sum;
}

std::string GameStateGearInfo::GetDescriptionTypeKey(const std::string& element, bool isWeapon) {
    // Tested first, so the element of a weapon plays no part. The keys cannot be built from the
    // element name, since "fire" uses a key with FLAME.
    if (isWeapon) return "GEAR.INFO_WEAPON";
    if (element == "plant") return "GEAR.INFO_PLANT.TYPE";
    if (element == "electricity") return "GEAR.INFO_ELECTRICITY.TYPE";
    if (element == "acid") return "GEAR.INFO_ACID.TYPE";
    if (element == "fire") return "GEAR.INFO_FLAME.TYPE";
    return {};
}

void GameStateGearInfo::Report(const std::string& eventName, AnyMap properties) {
    AnalyticsReportEventRequest request;
    request.eventName = eventName;
    request.properties = std::move(properties);
    request.immediate = false;
    _deps.report->Invoke(request);
}

GearRarityType GameStateGearInfo::Rarity() const { return GearItemHelper::FromStringToEnumRarity(context().gearData->gearRarity); }

// Without a configuration, a row for this asset or an entry for its rarity, the result is
// default-constructed data.
BaseGearLevelsData GameStateGearInfo::LevelsData() const {
    BaseGearLevelsData levels;
    GearLevelsData design;
    if (_deps.gearLevelsConfiguration && _deps.gearLevelsConfiguration->gearLevelDatas.TryGetValue(context().gearData->gearAssetId, design))
        design.gearLevels.TryGetValue(Rarity(), levels);
    return levels;
}

// The starter weapon's stat is fixed and it never merges, so a level would cost for nothing.
bool GameStateGearInfo::IsAtMaxLevel(const PlayerStateGearData& gear) {
    return gear.gearAssetId == Texts::BANANA_WEAPON ||
           GearInfoScreen::IsMaxLevel(gear.gearLevel, GearItemHelper::FromStringToEnumRarity(gear.gearRarity));
}

int64_t GameStateGearInfo::Coins() { return _deps.resources->Invoke(PlayerStateGetResourcesRequest{}).coins; }

// Duplicates are counted per rarity and not per asset, so gear of the same rarity draws on the
// same amount.
int64_t GameStateGearInfo::Duplicates() { return _deps.duplicates->Invoke(PlayerStateGetGearDuplicatesRequest{Rarity()}).amount; }

// Also used for duplicate amounts, which are formatted in the same short form as coins.
std::string GameStateGearInfo::FormatAmount(int64_t amount) {
    return _deps.format->Invoke(ResourceFormatRequest{amount, ResourceType::Coins, false, ResourceFormatType::Shortest}).formattedAmount;
}

platform::Task<> GameStateGearInfo::OnRun(platform::CancellationToken cancellationToken) {
    _lastButtonEvent.reset();
    // Keeps only the latest click. The callback captures this, so CleanUp has to dispose the
    // subscription before the state goes away.
    _clickSubscription = _deps.buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _lastButtonEvent = message; });
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        // Cleans up on failure and on cancellation as well, then lets the exception go on to the
        // manager.
        CleanUp();
        throw;
    }
    CleanUp();
}

platform::Task<> GameStateGearInfo::RunScreen(platform::CancellationToken cancellationToken) {
    const auto& gear = *context().gearData;
    AnyMap opened;
    opened["source"] = context().source;
    opened["gear_general_asset_id"] = gear.gearAssetId;
    opened["gear_rarity"] = gear.gearRarity;
    opened["gear_level"] = gear.gearLevel;
    opened["gear_element_type"] = gear.gearElementType;
    Report("gear info screen opened", std::move(opened));

    _screen = _deps.screenSystem->CreateScreen<GearInfoScreen>();
    // Without a screen the state ends normally and the one below it resumes.
    if (_screen.IsNull()) co_return;
    SetUpScreen();
    co_await _screen->Show(cancellationToken);
    // The tutorial points at the equip button only after Show has finished, and only if the screen
    // is still there.
    if (const auto& step = context().tutorial.characterStep; step && !_screen.IsNull()) {
        auto pointing = step(_screen->GetEquipButtonTransform(), cancellationToken);
        co_await pointing;
    }

    while (!cancellationToken.IsCancellationRequested()) {
        // Drops clicks that came in during Show or while the last button was being handled, so
        // tapping through a level-up animation does not queue more level-ups.
        _lastButtonEvent.reset();
        try {
            co_await platform::WaitUntil([this] { return _lastButtonEvent.has_value(); }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            // Cancelled while waiting for a click: the loop is left without an exception, because
            // the manager treats a state that ends as cancelled during a switch as an error.
            break;
        }
        // Copied, because the subscription can overwrite _lastButtonEvent while the click is being
        // handled.
        const ButtonClickedMessage click = *_lastButtonEvent;
        const auto& tutorial = context().tutorial;
        // A click the tutorial holds back does nothing.
        if (tutorial.isInputValid && !tutorial.isInputValid(click)) continue;
        // The tutorial hears of the click before its effect, which may close the screen.
        if (tutorial.processUserInput) tutorial.processUserInput(click.buttonName);
        const bool leave = co_await ProcessUserInput(click.buttonName, cancellationToken);
        _lastButtonEvent.reset();
        if (leave) break;
    }
}

// Fills the new screen before Show, so it appears with its contents in place.
void GameStateGearInfo::SetUpScreen() {
    const auto& gear = *context().gearData;
    const auto [value, isAttack] = _deps.characterStats->GetBaseValueForGear(gear);
    _screen->UpdateStat(isAttack, value);
    _screen->HandleEquipButtons(context().isEquipped);
    // The game's own gear (the starter weapon, the generic wear) has no row in the gear table, nor
    // has a design a later table dropped: like its levels and abilities, its title is then none.
    if (_deps.gearDataSource && !GearItemHelper::IsBakedAsset(gear.gearAssetId) &&
        IsKnownGear(*_deps.gearDataSource, gear.gearAssetId)) {
        const auto title = GearItemHelper::GetTitleKeyForGear(_deps.gearDataSource->GetData(gear.gearAssetId), gear.gearRarity,
                                                            gear.gearElementType);
        _screen->SetTitle(_deps.localization->Invoke(LocalizedStringRequest(title)).localizedText);
    }
    _screen->SetGearImage(context().gearSprite.Get());
    const bool isWeapon = GearItemHelper::IsWeapon(gear.gearType);
    if (!isWeapon) _screen->SetTypeImageFromGearType(gear.gearElementType);
    _screen->SetRarityBgImage(Rarity());
    _screen->SetLevelText(gear.gearLevel, Rarity());
    _screen->SetDescriptionTypeText(
        _deps.localization->Invoke(LocalizedStringRequest(GetDescriptionTypeKey(gear.gearElementType, isWeapon))).localizedText);
    UpdateDescriptions();
    if (auto* tierSprite = context().gearTierSprite.Get()) _screen->SetGearTier(gear.gearTier, tierSprite);
    // At the maximum there is no next level, so the cost texts are not filled in.
    if (IsAtMaxLevel(gear)) _screen->DisableLevelButtons();
    else RefreshCostTexts();
    _screen->SetUpgradeArrowVisible(CanLevelUp());
    // At level 1 nothing has been invested, so there is nothing to give back.
    _screen->HandleDowngradeButton(gear.gearLevel > 1);
}

// Writes one ability line for each rarity from Uncommon up, marked as locked or unlocked for this
// gear. Gear without an ability row keeps its lines as they are.
void GameStateGearInfo::UpdateDescriptions() {
    auto* screen = _screen.Get();
    const auto* abilities = _deps.gearAbilityConfiguration.get();
    if (!screen || !abilities) return;
    GearRarities design;
    if (!abilities->gearAbilities.TryGetValue(context().gearData->gearAssetId, design)) return;
    const GearRarityType own = Rarity();
    // The texts are references into the configuration, which outlives this call.
    struct Prefixes {
        GearRarityType rarity;
        const std::string& locked;
        const std::string& unlocked;
    };
    const Prefixes lines[] = {{GearRarityType::Uncommon, abilities->lockedUncommon, abilities->unlockedUncommon},
                              {GearRarityType::Rare, abilities->lockedRare, abilities->unlockedRare},
                              {GearRarityType::Epic, abilities->lockedEpic, abilities->unlockedEpic},
                              {GearRarityType::Legendary, abilities->lockedLegendary, abilities->unlockedLegendary},
                              {GearRarityType::Mythical, abilities->lockedMythical, abilities->unlockedMythical}};
    for (const auto& line : lines) {
        // Weapons have no Mythical ability, so that line is passed as not shown.
        if (line.rarity == GearRarityType::Mythical && design.isWeapon) {
            screen->SetAbilityLine(line.rarity, {}, false);
            continue;
        }
        // Stays at its defaults if the design has no option for this rarity.
        GearAbilityData option;
        design.options.TryGetValue(line.rarity, option);
        std::string key;
        abilities->locXConfigurations.TryGetValue(option.abilityOption, key);
        std::string text = _deps.localization->Invoke(LocalizedStringRequest(key)).localizedText;
        // The value is put into the localized text, with two exceptions: the bullet ability's text
        // is used as it is, and the critical bonus is stored as a fraction, so 0.15 is shown as
        // 15.
        switch (option.abilityOption) {
            case GearAbilitiesOption::BulletsRestoredAfterEnemyKilled: break;
            case GearAbilitiesOption::PlusCritical: text = LocXFormatter::Format(key, text, option.value * 100); break;
            default: text = LocXFormatter::Format(key, text, option.value); break;
        }
        // Relies on the enum rising with rarity: Rare gear has its Uncommon and Rare lines
        // unlocked and those from Epic up locked.
        const bool locked = own < line.rarity;
        screen->SetAbilityLine(line.rarity, (locked ? line.locked : line.unlocked) + (locked ? "<color=#727272> " : " ") + text, true);
    }
}

void GameStateGearInfo::CleanUp() {
    // Comes first, so that a delayed text refresh does not wake up after the screen has been
    // disposed.
    _refreshes.Cancel();
    // Hide gets an empty token because the state's own may already be cancelled here. It is not
    // awaited, since CleanUp is also called from a catch block, where a coroutine cannot await.
    if (auto* screen = _screen.Get())
        TaskExtensions::Forget(platform::SuppressCancellationThrow(screen->Hide({})), ForgetContexts::GameStateGearInfo1);
    _clickSubscription.Dispose();
    if (auto* screen = _screen.Get()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    _screen = {};
}

// Makes the same tests as LevelUp without changing anything, and decides whether the upgrade arrow
// shows. Owning exactly the cost is enough, but it takes both coins and duplicates.
bool GameStateGearInfo::CanLevelUp() {
    const auto& gear = *context().gearData;
    if (IsAtMaxLevel(gear)) return false;
    const auto [coins, duplicates] = GearItemHelper::GetCostsForLevel(gear.gearLevel, LevelsData());
    return Coins() >= coins && Duplicates() >= duplicates;
}

void GameStateGearInfo::RefreshCostTexts() {
    auto* screen = _screen.Get();
    if (!screen) return;
    const auto [coinsCost, duplicatesCost] = GearItemHelper::GetCostsForLevel(context().gearData->gearLevel, LevelsData());
    const int64_t coins = Coins();
    // Shows owned amount over cost, the first shortened and the second in full digits; the flag
    // tells the screen whether the player can afford it.
    screen->SetCoinsText(FormatAmount(coins) + "/" + std::to_string(coinsCost), coins >= coinsCost);
    const int64_t duplicates = Duplicates();
    screen->SetGearDuplicatesText(FormatAmount(duplicates) + "/" + std::to_string(duplicatesCost), duplicates >= duplicatesCost);
    screen->SetGearDuplicateIcon(Rarity());
}

// Reads the gear from the context, so a level change has to be stored there before this is called.
void GameStateGearInfo::RefreshLevelTexts() {
    auto* screen = _screen.Get();
    if (!screen) return;
    const auto& gear = *context().gearData;
    screen->SetLevelText(gear.gearLevel, Rarity());
    const auto [value, isAttack] = _deps.characterStats->GetBaseValueForGear(gear);
    screen->UpdateStat(isAttack, value);
}

// Below the maximum the level-up controls are back, whatever hid them before.
void GameStateGearInfo::RefreshLevelControls() {
    auto* screen = _screen.Get();
    if (!screen) return;
    const auto& gear = *context().gearData;
    if (IsAtMaxLevel(gear)) screen->DisableLevelButtons();
    else screen->EnableLevelButtons();
    screen->HandleDowngradeButton(gear.gearLevel > 1);
}

// Carries out one button and returns true if the screen is to be left. The reason for leaving is
// written through the context's pointers before that. An unknown name does nothing and stays.
platform::Task<bool> GameStateGearInfo::ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") {
        Report("gear info screen closed", {});
        *context().shouldQuit = true;
        co_return true;
    }
    if (buttonName == "StoreButton" || buttonName == "MetaButton" || buttonName == "RaidsButton" || buttonName == "EvolveButton") {
        *context().mainButtonName = buttonName;
        co_return true;
    }
    if (buttonName == "EquipButton") {
        *context().shouldEquip = true;
        co_return true;
    }
    // Leaves without setting any of the context's answers, which sets it apart from the other ways
    // out.
    if (buttonName == "UnequipButton") co_return true;
    if (buttonName == "EnergyButton") {
        if (_deps.extraEnergyData && _deps.extraEnergyData->GetData(0).IsExtraEnergyEnabled)
            co_await HubPopupLauncher::Open(_deps.popups.extraEnergy, context().hub, cancellationToken);
    } else if (buttonName == "SettingsButton") {
        co_await HubPopupLauncher::Open(_deps.popups.settings, cancellationToken);
    } else if (buttonName == "LevelUpButton") {
        co_await LevelUp(cancellationToken);
        if (auto* screen = _screen.Get()) screen->SetUpgradeArrowVisible(CanLevelUp());
    } else if (buttonName == "MaxLevelButton") {
        // Levels gained end on the shortfall that stops them: the press succeeded, so the
        // not-enough text is for a press that gained none.
        bool gained = false;
        while (co_await LevelUp(cancellationToken, !gained)) gained = true;
        if (auto* screen = _screen.Get()) screen->SetUpgradeArrowVisible(CanLevelUp());
    } else if (buttonName == "DowngradeButton") {
        co_await Downgrade(cancellationToken);
        if (auto* screen = _screen.Get()) screen->SetUpgradeArrowVisible(CanLevelUp());
    }
    co_return false;
}

// Raises the gear by one level and returns true, or returns false and changes nothing if it is at
// the maximum or either resource falls short. The MaxLevelButton loop relies on that false to
// stop.
platform::Task<bool> GameStateGearInfo::LevelUp(platform::CancellationToken cancellationToken, bool tellShortfall) {
    // A copy, since the gear in the context is replaced below while the old one is still being
    // read.
    auto gear = *context().gearData;
    const GearRarityType rarity = Rarity();
    if (IsAtMaxLevel(gear)) co_return false;
    const int64_t coins = Coins();
    const int64_t duplicates = Duplicates();
    // Read before the level changes: going from level 3 to 4 costs the entry of level 3, and
    // afterwards the same call would return that of level 4. There is no co_await between this
    // check and the spending, so no other coroutine of this thread can spend the resources in
    // between.
    const auto [coinsCost, duplicatesCost] = GearItemHelper::GetCostsForLevel(gear.gearLevel, LevelsData());
    if (coins < coinsCost || duplicates < duplicatesCost) {
        if (auto* screen = tellShortfall ? _screen.Get() : nullptr)
            TaskExtensions::Forget(platform::SuppressCancellationThrow(screen->PlayNotEnoughResourcesFlyText(cancellationToken)),
                                   ForgetContexts::GameStateGearInfo2);
        co_return false;
    }
    _deps.playerState->UpdateGearLevel(gear);
    *context().gearData = _deps.playerState->GetSpecificGear(gear.id);
    _deps.inventory->GetWallet(ResourceType::Coins)
        ->PerformTransactionImmediate(TransactionDetailsHelper::Spend(coinsCost, coinsCost, "coins out gear level up"));
    // Charges the wallet of the gear's own rarity, the one Duplicates reads.
    _deps.inventory->GetGearDuplicateWallet(rarity)->PerformTransactionImmediate(
        TransactionDetailsHelper::Spend(duplicatesCost, duplicatesCost, "dups out gear level up"));
    // Done at once and not with the delayed texts, so the buttons are already off while the
    // animation plays.
    if (IsAtMaxLevel(*context().gearData))
        if (auto* screen = _screen.Get()) screen->DisableLevelButtons();
    const auto eventType = gear.gearType == "Weapon" ? QuestTrackingMessage::QuestEventType::WeaponUpgraded
                                                     : QuestTrackingMessage::QuestEventType::GearUpgraded;
    _deps.questTracking->Publish(QuestTrackingMessage{eventType, 1, 0});

    // Runs beside the animation below, so the numbers change while it plays. It uses the token of
    // _refreshes, which CleanUp cancels.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(RefreshTextsAfterDelay(_refreshes.Token())),
                           ForgetContexts::GameStateGearInfo3);
    if (auto* screen = _screen.Get()) co_await screen->PlayGearUpgradeAnimation(cancellationToken);
    co_return true;
}

// Waits for the moment in the upgrade animation at which the screen wants its numbers changed,
// then redraws them from the context.
platform::Task<> GameStateGearInfo::RefreshTextsAfterDelay(platform::CancellationToken cancellationToken) {
    auto* screen = _screen.Get();
    if (!screen) co_return;
    // The raw pointer is used only up to this wait; afterwards the refresh methods fetch the
    // screen anew.
    co_await platform::Delay(screen->GetTextsChangeDelay(), cancellationToken);
    RefreshLevelTexts();
    RefreshCostTexts();
    if (auto* live = _screen.Get()) live->HandleDowngradeButton(context().gearData->gearLevel > 1);
}

// Resets the gear's level and gives back the coins and duplicates spent on it. The level is reset
// and the screen redrawn first, then the refund is granted and presented.
platform::Task<> GameStateGearInfo::Downgrade(platform::CancellationToken cancellationToken) {
    auto gear = *context().gearData;
    const GearRarityType rarity = Rarity();
    // Has to be worked out before the reset, while the old level is still known: from level 3 it
    // is the costs of levels 1 and 2.
    const auto [coins, duplicates] = GetInvestedCosts(gear.gearLevel, LevelsData());
    // Turned off for the time of the reset; RefreshLevelControls sets it again by the new level.
    if (auto* screen = _screen.Get()) screen->HandleDowngradeButton(false);
    _deps.playerState->ResetGearLevel(gear);
    *context().gearData = _deps.playerState->GetSpecificGear(gear.id);
    RefreshLevelTexts();
    UpdateDescriptions();
    RefreshCostTexts();
    RefreshLevelControls();

    auto group = std::make_shared<SimpleResourceGroup>();
    // An amount of zero gets no item, so the group can stay empty.
    if (coins >= 1) {
        auto item = std::make_shared<SimpleResourceItem>();
        item->SetResourceType(ResourceType::Coins);
        item->SetAmount(coins);
        item->SetAmountBeforeRounding(coins);
        group->Items().push_back(item);
    }
    if (duplicates >= 1) {
        auto item = std::make_shared<SimpleResourceItem>();
        item->SetResourceType(ResourceType::GearDuplicates);
        item->SetAmount(duplicates);
        item->SetAmountBeforeRounding(duplicates);
        // The rarity name tells which kind of duplicates is refunded.
        item->SetKey(LowerRarityName(rarity));
        group->Items().push_back(item);
    }
    auto [granted, handles] = _deps.dispenser->Dispense(group, true, "coins in gear downgrade");
    auto presentation = std::make_shared<RewardPresentationDataBase>();
    presentation->titleText = _deps.localization->Invoke(LocalizedStringRequest("GEAR.DOWNGRADE_REWARD_TITLE")).localizedText;
    // Shows what the dispenser reports as granted, and the requested group if it reports none.
    presentation->resourceGroup = granted ? granted : std::shared_ptr<IResourceGroup>(group);
    presentation->completeHandles = CompleteHandleMap(handles);
    presentation->isHudVisible = true;
    presentation->shouldHideResourceHud = false;
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    const HubReferences& hub = context().hub;
    if (_deps.rewardViews && !group->Items().empty()) {
        // The presentation ends each transaction as its reward lands, or all of them when cut off.
        co_await _deps.rewardViews->Present(presentation, hub.resourceLocatorsController, hub.resourceHudScreen, hub.hudScreen,
                                            hub.bottomHudScreen, nullptr, nullptr, nullptr, false, cancellationToken);
    } else {
        // With nothing to present, or nobody to present it, the transactions are completed here;
        // otherwise they would stay open.
        for (auto& entry : handles)
            if (entry.second) entry.second->Complete();
    }
    // The refresh above ran before the refund was dispensed, so the owned amounts are drawn once
    // more.
    RefreshCostTexts();
    co_return;
}

}  // namespace quorvex
