// The autoplay's side roads at the hub: buttons a player presses once out of curiosity. They
// come after the steady play's own actions and before a level is started.
#include "AutoplayRoads.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "Autoplay.h"
#include "DayPlan.h"

#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"

#include "Data/ResourceType.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Gear/GearType.h"
#include "Data/PlayerRecords/PlayerState.h"
#include "Game/GearMerge/GearMergeRules.h"
#include "Game/Player/PlayerStateSystem.h"
#include "Utils/GearItemHelper.h"

namespace quorvex {

namespace {

// An action given up is not offered again for this long (frames at 60 a second).
constexpr int32_t RoadRetryFrames = 5 * 60 * 60;
// In place of a button name: a tap anywhere, for a window that waits for a touch.
constexpr const char* TapAnywhere = "";
constexpr const char* EnergyFromGearRoad = "the energy button of a gear popup";
constexpr const char* ManualMergeRoad = "a merge made by hand";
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
};

// The roads in the order they are offered; a road whose first button does not show waits.
std::vector<Road> Roads(const PlayerState& state, const std::shared_ptr<PlayerStateSystem>& system,
                        const std::function<int64_t(ResourceType)>& amount) {
    // A count that the road raises, as it stands when the road is chosen.
    const auto raises = [](std::function<int64_t()> count) {
        return [count, before = count()] { return count() > before; };
    };
    std::vector<Road> roads{
        {"the settings", {"SettingsButton", "RightLanguageButton", "LeftLanguageButton", "CloseButton"}},
        {"the profile", {"ExperienceButton", "CloseButton"}},
        {"the chapter map", {"ChaptersButton", "CloseButton"}},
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
        {"a coin pack", {"StoreButton", "GOLD_ONE", TapAnywhere}, raises([amount] { return amount(ResourceType::Coins); })},
        // The store page sells no gem pack: the press is all there is to it.
        {"a gem pack", {"StoreButton", "GEM_ONE"}},
        {"a silver crate for an ad", {"StoreButton", "SilverCrateAdButton"},
         raises([system] { return system->GetCrateAdsWatched(false); })},
        {"a golden crate for an ad", {"StoreButton", "GoldenCrateAdButton"},
         raises([system] { return system->GetCrateAdsWatched(true); })},
    };
    // A weapon above its first level can go down to it, for a refund shown over the gear info: a
    // touch cuts its entrance short and the next one collects it.
    for (const PlayerStateGearData& gear : state.gearData) {
        if (gear.id != state.equippedWeaponId || gear.gearLevel < 2) continue;
        roads.push_back({"a weapon downgrade",
                         {"CharacterButton", "equipped_gear_" + gear.id, "DowngradeButton", TapAnywhere, TapAnywhere, "CloseButton"}});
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

// The rate-us flow's windows, when its trigger brings them up: the first time a bad review, the
// next a good one; the road of each is taken by the press that follows the rating.
struct RateUsStep {
    const char* state;
    const char* button;
    const char* road;
};
constexpr RateUsStep RateUsSteps[] = {
    {"GameStateRateUsGoodReview", "RateUsStoreButton", "rate us with a good review"},
    {"GameStateRateUsBadReview", "ContactUsButton", "rate us with a bad review"},
};

}  // namespace

std::vector<AutoplayRoads::Taken>& AutoplayRoads::FirstTaken() {
    static std::vector<Taken> taken;
    return taken;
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
    const auto amount = [this](ResourceType type) { return WalletAmount(type); };
    for (Road& road : Roads(stateSystem->State(), stateSystem, amount)) {
        const std::string name = "road: " + road.name;
        if (AutoplayRoads::WasTaken(road.name) || DoneThisVisit(name) || !Shows(road.buttons.front())) continue;
        const bool givenUp = std::any_of(_failed.begin(), _failed.end(), [&](const auto& failed) {
            return failed.first == name && frame - failed.second < RoadRetryFrames;
        });
        if (givenUp) continue;
        _doneThisVisit.push_back(name);
        HubAction action{name, std::move(road.buttons), 0, 0, {}};
        action.done = [this, name, taken = road.name, took = std::move(road.took)] {
            if (taken == EnergyFromGearRoad) EnergyFromGearPending() = true;
            else if (!took) TakeRoad(taken);
            else _roadCheck = RoadCheck{name, taken, took};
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
    Print("hub: " + check.action + " did not take");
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
        // A good rating is the last the game asks for; a bad one is asked again after a while.
        const bool badTaken = AutoplayRoads::WasTaken(RateUsSteps[1].road);
        const bool good = badTaken && !AutoplayRoads::WasTaken(RateUsSteps[0].road);
        if (!good && badTaken) return false;
        return PressNamed(good ? "Star5" : "Star1");
    }
    for (const RateUsStep& step : RateUsSteps) {
        if (_top != step.state || AutoplayRoads::WasTaken(step.road) || !PressNamed(step.button)) continue;
        TakeRoad(step.road);
        return true;
    }
    return false;
}

}  // namespace quorvex
