// The autoplay's side roads at the hub: buttons a player presses once out of curiosity. They
// come after the steady play's own actions and before a level is started.
#include "AutoplayRoads.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/assets/BuiltinAssets.h"
#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"

#include "Autoplay.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Gear/GearType.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Data/PlayerRecords/PlayerState.h"
#include "Data/ResourceType.h"
#include "DayPlan.h"
#include "Game/GearMerge/GearMergeRules.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerWallet.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Hub/Screens/StoreScreen.h"
#include "Utils/GearItemHelper.h"

namespace quorvex {

namespace {

// An action given up is not offered again for this long (frames at 60 a second).
constexpr int32_t RoadRetryFrames = 5 * 60 * 60;
// In place of a button name: a tap anywhere, for a window that waits for a touch.
constexpr const char* TapAnywhere = "";
constexpr const char* EnergyFromGearRoad = "the energy button of a gear popup";
constexpr const char* ManualMergeRoad = "a merge made by hand";
constexpr const char* DowngradeRoad = "a weapon downgrade";
constexpr const char* ExtraEnergyState = "GameStateExtraEnergy";

// The gear popup's energy button was pressed; the energy window it opens is still to come.
bool& EnergyFromGearPending() {
    static bool pending = false;
    return pending;
}

bool Shows(const std::string& name) {
    bool found = false;
    platform::SceneTypeIndex::ForEachActive<platform::Button>([&](platform::Button* button) {
        if (button->isActiveAndEnabled() && button->IsInteractable() && button->gameObject()->name == name) found = true;
    });
    return found;
}

struct Road {
    std::string name;
    std::vector<std::string> buttons;
    // Whether the road did what it is for, where a press can be lost on the way: a purchase made,
    // a case claimed; none for a window that is only looked at.
    std::function<bool()> took = {};
    // Why the game refused it, where the game can say (a purchase for want of gems); empty when
    // it cannot tell.
    std::function<std::string()> refused = {};
};

// A coin pack the gems cannot pay: the store's first pack costs what its page shows.
std::string CoinPackRefusal(const std::function<int64_t(ResourceType)>& amount) {
    for (const StoreScreen* store : platform::GameObject::FindAllActive<StoreScreen>())
        if (amount(ResourceType::Gems) < store->GetGemPackAllowanceValue(0).second) return "not enough gems";
    return {};
}

// What the roads read of the game: the profile, the wallets, and a line to print.
struct RoadView {
    const PlayerState& state;
    std::shared_ptr<PlayerStateSystem> system;
    std::function<int64_t(ResourceType)> amount;
    std::function<int64_t(GearRarityType)> duplicates;
    std::function<void(const std::string&)> say;
};

// What levels 1 to `level` of the gear cost, coins and duplicates, as its level-ups charge them;
// none when its design has no levels.
std::optional<std::pair<int64_t, int64_t>> LevelsCost(const PlayerStateGearData& gear) {
    const auto costs = GearLevelCosts(gear);
    if (!costs) return std::nullopt;
    std::pair<int64_t, int64_t> sum{0, 0};
    for (int32_t level = 1; level < gear.gearLevel; ++level) {
        const auto [coins, duplicates] = GearItemHelper::GetCostsForLevel(level, *costs);
        sum.first += coins;
        sum.second += duplicates;
    }
    return sum;
}

// The roads in the order they are offered; a road whose first button does not show waits.
std::vector<Road> Roads(const RoadView& view) {
    const PlayerState& state = view.state;
    const std::shared_ptr<PlayerStateSystem>& system = view.system;
    const auto& amount = view.amount;
    // A count that the road raises, as it stands when the road is chosen.
    const auto raises = [](std::function<int64_t()> count) {
        return [count, before = count()] { return count() > before; };
    };
    std::vector<Road> roads{
        {"the settings", {"SettingsButton", "RightLanguageButton", "LeftLanguageButton", "CloseButton"}},
        {"the profile", {"ExperienceButton", "CloseButton"}},
        {"the chapter map", {"ChaptersButton", "CloseButton"}},
        // The riddles, then the totems of the secrets found, and back.
        {"the secrets", {"SecretsButton", "SwitchButton", "TotemsSwitchButton", "CloseButton"}},
        {"the energy counter", {"EnergyButton", "CloseButton"}},
        {"the coin counter", {"CoinsButton"}},
        {"the gem counter", {"GemsButton"}},
        {"the leaderboard", {"LeaderboardButton", "CloseButton"}},
        {"a quick patrol for energy", {"PatrolButton", "QuickClaim_Button", "SpendEnergyButton"}},
        {"a quick patrol for an ad", {"PatrolButton", "QuickClaim_Button", "WatchAdButton"}},
        // What the store gives is shown until a touch.
        {"the store's special slot", {"StoreButton", "DailyCase_0", "DailyCaseBuyButton_0", TapAnywhere},
         raises([system] { return system->GetDailyCaseSpecialSlotChargesUsed(); })},
        {"a daily case of the store", {"StoreButton", "DailyCase_1", "DailyCaseBuyButton_1", TapAnywhere},
         [system] { return system->IsDailyCaseAcquired(1); }},
        {"a coin pack", {"StoreButton", "GOLD_ONE", TapAnywhere}, raises([amount] { return amount(ResourceType::Coins); }),
         [amount] { return CoinPackRefusal(amount); }},
        // The store page sells no gem pack: the press is all there is to it.
        {"a gem pack", {"StoreButton", "GEM_ONE"}},
        {"a silver crate for an ad", {"StoreButton", "SilverCrateAdButton"},
         raises([system] { return system->GetCrateAdsWatched(false); })},
        {"a golden crate for an ad", {"StoreButton", "GoldenCrateAdButton"},
         raises([system] { return system->GetCrateAdsWatched(true); })},
    };
    // The worn weapon above its first level goes down to it, for a refund shown over the gear info
    // (a touch cuts its entrance short and the next one collects it), and is levelled up again
    // after (see ChooseRoad). The refund must be what its levels cost, to the coin and duplicate.
    for (const PlayerStateGearData& gear : state.gearData) {
        if (gear.id != state.equippedWeaponId || gear.gearLevel < 2) continue;
        const auto cost = LevelsCost(gear);
        if (!cost) continue;
        const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear.gearRarity);
        auto refunded = [system, amount, duplicatesOf = view.duplicates, say = view.say, rarity, id = gear.id, level = gear.gearLevel,
                         cost = *cost, coins = amount(ResourceType::Coins), duplicates = view.duplicates(rarity)] {
            const PlayerState now = system->State();
            const auto it = std::find_if(now.gearData.begin(), now.gearData.end(), [&](const auto& g) { return g.id == id; });
            const int64_t gotCoins = amount(ResourceType::Coins) - coins;
            const int64_t gotDuplicates = duplicatesOf(rarity) - duplicates;
            const std::string got = Counted(gotCoins, "coin", "coins") + " and " + Counted(gotDuplicates, "duplicate", "duplicates");
            if (it == now.gearData.end() || it->gearLevel != 1) {
                say("hub: the weapon at level " + std::to_string(level) + " was not downgraded");
                return false;
            }
            if (gotCoins != cost.first || gotDuplicates != cost.second) {
                say("hub: the downgrade from level " + std::to_string(level) + " refunded " + got + ", its levels cost " +
                    Counted(cost.first, "coin", "coins") + " and " + Counted(cost.second, "duplicate", "duplicates"));
                return false;
            }
            say("hub: the downgrade from level " + std::to_string(level) + " refunded " + got);
            return true;
        };
        roads.push_back({DowngradeRoad,
                         {"CharacterButton", "equipped_gear_" + gear.id, "DowngradeButton", TapAnywhere, TapAnywhere, "CloseButton"},
                         std::move(refunded)});
    }
    // The energy counter over the gear info: the energy window it brings up takes the road (see
    // TickRoadWindow), and the gear info is closed like any window looked at.
    if (!state.equippedWeaponId.empty())
        roads.push_back({EnergyFromGearRoad, {"CharacterButton", "equipped_gear_" + state.equippedWeaponId, "EnergyButton"}});
    return roads;
}

// The three (below Epic) or two gears of the first merge a player could make, tapped one by one
// into the merge slots; none when nothing merges. The worn item is never offered for a merge.
std::vector<const PlayerStateGearData*> FirstManualMerge(const PlayerState& state) {
    const auto worn = [&](const PlayerStateGearData& gear) {
        return gear.id == state.equippedWeaponId || gear.id == state.equippedHeadwearId || gear.id == state.equippedEyewearId ||
               gear.id == state.equippedChestwearId || gear.id == state.equippedHandwearId ||
               gear.id == state.equippedLegwearId || gear.id == state.equippedFootwearId;
    };
    for (const PlayerStateGearData& first : state.gearData) {
        if (worn(first)) continue;
        const size_t needed = GearItemHelper::FromStringToEnumRarity(first.gearRarity) < GearRarityType::Epic ? 3 : 2;
        std::vector<const PlayerStateGearData*> picked{&first};
        for (const PlayerStateGearData& other : state.gearData) {
            if (picked.size() == needed) break;
            if (&other != &first && !worn(other) && GearMergeRules::IsMergePartner(first, other)) picked.push_back(&other);
        }
        if (picked.size() == needed) return picked;
    }
    return {};
}

// The rate-us flow's follow-up windows: the good review's store button pays coins that fly to
// the coin counter, the bad review's offers the support mail.
constexpr const char* GoodReviewRoad = "rate us with a good review";
constexpr const char* BadReviewRoad = "rate us with a bad review";
struct RateUsStep {
    const char* state;
    const char* button;
    const char* road;
};
constexpr RateUsStep RateUsSteps[] = {
    {"GameStateRateUsGoodReview", "RateUsStoreButton", GoodReviewRoad},
    {"GameStateRateUsBadReview", "ContactUsButton", BadReviewRoad},
};

int32_t& RunSeed() {
    static int32_t seed = 1;
    return seed;
}

}  // namespace

std::vector<AutoplayRoads::Taken>& AutoplayRoads::FirstTaken() {
    static std::vector<Taken> taken;
    return taken;
}

void AutoplayRoads::BeginRun(int32_t runSeed) {
    FirstTaken().clear();
    RunSeed() = runSeed;
}

bool AutoplayRoads::GivesGoodReview() { return RunSeed() % 2 != 0; }

const char* AutoplayRoads::ReviewRoad() { return GivesGoodReview() ? GoodReviewRoad : BadReviewRoad; }

std::vector<std::string> AutoplayRoads::OfRun() {
    return {"the settings",
            "the profile",
            "the chapter map",
            "the secrets",
            "the energy counter",
            "the coin counter",
            "the gem counter",
            "the leaderboard",
            "a quick patrol for energy",
            "a quick patrol for an ad",
            "the store's special slot",
            "a daily case of the store",
            "a coin pack",
            "a gem pack",
            "a silver crate for an ad",
            "a golden crate for an ad",
            DowngradeRoad,
            EnergyFromGearRoad,
            ManualMergeRoad,
            ReviewRoad()};
}

std::vector<std::string> AutoplayRoads::Table() {
    const std::vector<std::string> roads = OfRun();
    const auto& taken = FirstTaken();
    std::vector<std::string> rows;
    size_t done = 0;
    for (const std::string& road : roads) {
        const auto it = std::find_if(taken.begin(), taken.end(), [&](const Taken& t) { return t.road == road; });
        done += it != taken.end() ? 1 : 0;
        rows.push_back("road: " + road + ", " + (it != taken.end() ? "first on " + it->when : std::string("never taken")));
    }
    // A road taken that the list does not know is a name that went astray.
    for (const Taken& t : taken)
        if (std::find(roads.begin(), roads.end(), t.road) == roads.end())
            rows.push_back("road: " + t.road + ", first on " + t.when + ", not a road of the list");
    rows.insert(rows.begin(), "roads: " + std::to_string(done) + " of " + std::to_string(roads.size()) + " taken");
    return rows;
}

bool AutoplayRoads::WasTaken(const std::string& road) {
    const auto& taken = FirstTaken();
    return std::any_of(taken.begin(), taken.end(), [&](const Taken& t) { return t.road == road; });
}

// Before the steady play's merge-all takes them: the first merge that can be made, by hand.
std::optional<Autoplay::HubAction> Autoplay::ChooseManualMerge() {
    if (AutoplayRoads::WasTaken(ManualMergeRoad)) return std::nullopt;
    platform::Container* game = GameContainer();
    auto stateSystem = game ? game->TryResolve<PlayerStateSystem>() : nullptr;
    if (!stateSystem || !Shows("CharacterButton")) return std::nullopt;
    // The profile is handed out as a copy: the merge points into this one.
    const PlayerState state = stateSystem->State();
    const std::vector<const PlayerStateGearData*> merge = FirstManualMerge(state);
    if (merge.empty()) return std::nullopt;
    const std::string typeName = merge.front()->gearType;
    std::vector<std::string> buttons{"CharacterButton", "slot_" + typeName, "GoToMerge"};
    for (const PlayerStateGearData* gear : merge) buttons.push_back("merge_gear_" + gear->id);
    // The result window waits for a touch.
    buttons.insert(buttons.end(), {"ButtonComponent_Merge", TapAnywhere, "CloseButton"});
    auto action = Offer("road: " + std::string(ManualMergeRoad), std::move(buttons));
    if (!action) return std::nullopt;
    const size_t owned = state.gearData.size();
    action->done = [this, stateSystem, owned] {
        if (stateSystem->State().gearData.size() < owned) TakeRoad(ManualMergeRoad);
        else Print("hub: the merge by hand did not take");
    };
    return action;
}

std::optional<Autoplay::HubAction> Autoplay::ChooseRoad() {
    platform::Container* game = GameContainer();
    auto stateSystem = game ? game->TryResolve<PlayerStateSystem>() : nullptr;
    if (!stateSystem) return std::nullopt;
    const int32_t frame = _runtime.frameCount();
    EnergyFromGearPending() = false;
    // The profile is handed out as a copy: the roads read this one.
    const PlayerState state = stateSystem->State();
    const RoadView view{state, stateSystem, [this](ResourceType type) { return WalletAmount(type); },
                        [game](GearRarityType rarity) {
                            auto inventory = game->TryResolve<IPlayerInventorySystem>();
                            auto wallet = inventory ? inventory->GetGearDuplicateWallet(rarity) : nullptr;
                            return wallet ? wallet->GetTotalAmount() : int64_t{0};
                        },
                        [this](const std::string& line) { Print(line); }};
    for (Road& road : Roads(view)) {
        const std::string name = "road: " + road.name;
        if (AutoplayRoads::WasTaken(road.name) || DoneThisVisit(name) || !Shows(road.buttons.front())) continue;
        const bool givenUp = std::any_of(_failed.begin(), _failed.end(), [&](const auto& failed) {
            return failed.first == name && frame - failed.second < RoadRetryFrames;
        });
        if (givenUp) continue;
        _doneThisVisit.push_back(name);
        HubAction action{name, std::move(road.buttons), 0, 0, {}};
        action.done = [this, name, taken = road.name, took = std::move(road.took), refused = std::move(road.refused)] {
            // The downgraded weapon is levelled up again next, with its refund.
            if (taken == DowngradeRoad) _weaponTried = false;
            if (taken == EnergyFromGearRoad) EnergyFromGearPending() = true;
            else if (!took) TakeRoad(taken);
            else _roadCheck = RoadCheck{name, taken, took, refused};
        };
        return action;
    }
    return std::nullopt;
}

void Autoplay::SettleRoad() {
    if (!_roadCheck) return;
    const RoadCheck check = std::move(*_roadCheck);
    _roadCheck.reset();
    if (check.took()) {
        TakeRoad(check.road);
        return;
    }
    const std::string why = check.refused ? check.refused() : std::string();
    Print("hub: " + check.action + (why.empty() ? " did not take" : " refused: " + why));
    _failed.emplace_back(check.action, _runtime.frameCount());
}

void Autoplay::TakeRoad(const std::string& road) {
    if (AutoplayRoads::WasTaken(road)) return;
    const std::string when = _setup.plan && _setup.now ? _setup.plan->Describe(_setup.now()) : std::string("this start");
    AutoplayRoads::FirstTaken().push_back({road, when});
    Print("hub: road taken: " + road + ", first on " + when);
}

bool Autoplay::TickRoadWindow() {
    if (_top == ExtraEnergyState && EnergyFromGearPending()) {
        if (!PressNamed("CloseButton")) return false;
        EnergyFromGearPending() = false;
        TakeRoad(EnergyFromGearRoad);
        return true;
    }
    if (_top == "GameStateRateUs") {
        // Once the run's review is given, an ask is closed like any window.
        if (AutoplayRoads::WasTaken(AutoplayRoads::ReviewRoad())) return false;
        return PressNamed(AutoplayRoads::GivesGoodReview() ? "Star5" : "Star1");
    }
    for (const RateUsStep& step : RateUsSteps) {
        // The store button is pressed once: its reward is still on its way while the window stays.
        if (_top != step.state || AutoplayRoads::WasTaken(step.road) || (_roadCheck && _roadCheck->road == step.road)) continue;
        // The good review's coins are counted before the press: they land as the flight reaches
        // the coin counter, and the road is told taken back at the hub by the coins having come.
        std::function<bool()> paid;
        if (step.road == std::string_view(GoodReviewRoad)) {
            platform::Container* hub = HubContainer();
            auto rateUs = hub ? hub->TryResolve<IRateUsSystem>() : nullptr;
            const int64_t reward = rateUs ? rateUs->GetCoinRewardValue() : 0;
            paid = [this, reward, before = WalletAmount(ResourceType::Coins)] {
                const int64_t got = WalletAmount(ResourceType::Coins) - before;
                if (got != reward)
                    Print("hub: the good review paid " + Counted(got, "coin", "coins") + ", not " + std::to_string(reward));
                return reward > 0 && got == reward;
            };
        }
        if (!PressNamed(step.button)) continue;
        if (paid) _roadCheck = RoadCheck{std::string("road: ") + step.road, step.road, std::move(paid)};
        else TakeRoad(step.road);
        return true;
    }
    return false;
}

}  // namespace quorvex
