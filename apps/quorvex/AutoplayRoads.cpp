// The autoplay's side roads at the hub: buttons a player presses once out of curiosity. They
// come after the steady play's own actions and before a level is started.
#include "AutoplayRoads.h"

#include <algorithm>
#include <optional>

#include "Autoplay.h"
#include "DayPlan.h"

#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"

#include "Data/Player/PlayerState.h"
#include "Game/Player/PlayerStateSystem.h"

namespace quorvex {

namespace {

// An action given up is not offered again for this long (frames at 60 a second).
constexpr int32_t RoadRetryFrames = 5 * 60 * 60;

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
};

// The roads in the order they are offered; a road whose first button does not show waits.
std::vector<Road> Roads(const PlayerState& state) {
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
        {"the store's special slot", {"StoreButton", "DailyCase_0", "DailyCaseBuyButton_0"}},
        {"a daily case of the store", {"StoreButton", "DailyCase_1", "DailyCaseBuyButton_1"}},
        {"a coin pack", {"StoreButton", "GOLD_ONE"}},
        {"a gem pack", {"StoreButton", "GEM_ONE"}},
        {"a silver crate for an ad", {"StoreButton", "SilverCrateAdButton"}},
        {"a golden crate for an ad", {"StoreButton", "GoldenCrateAdButton"}},
    };
    // A weapon above its first level can go a level down, for a refund.
    for (const PlayerStateGearData& gear : state.gearData) {
        if (gear.id != state.equippedWeaponId || gear.gearLevel < 2) continue;
        roads.push_back({"a weapon downgrade", {"CharacterButton", "equipped_gear_" + gear.id, "DowngradeButton", "CloseButton"}});
    }
    return roads;
}

constexpr bool GoodReviewRoadOpen = false;

// The rate-us flow's windows, when its trigger brings them up: the first time a good review, the
// next a bad one; the road of each is taken by the press that follows the rating.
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

std::optional<Autoplay::HubAction> Autoplay::ChooseRoad() {
    platform::Container* game = GameContainer();
    auto stateSystem = game ? game->TryResolve<PlayerStateSystem>() : nullptr;
    if (!stateSystem) return std::nullopt;
    const int32_t frame = _runtime.frameCount();
    for (Road& road : Roads(stateSystem->State())) {
        const std::string name = "road: " + road.name;
        if (AutoplayRoads::WasTaken(road.name) || DoneThisVisit(name) || !Shows(road.buttons.front())) continue;
        const bool givenUp = std::any_of(_failed.begin(), _failed.end(), [&](const auto& failed) {
            return failed.first == name && frame - failed.second < RoadRetryFrames;
        });
        if (givenUp) continue;
        _doneThisVisit.push_back(name);
        HubAction action{name, std::move(road.buttons), 0, 0, {}};
        action.done = [this, taken = road.name] { TakeRoad(taken); };
        return action;
    }
    return std::nullopt;
}

void Autoplay::TakeRoad(const std::string& road) {
    if (AutoplayRoads::WasTaken(road)) return;
    const std::string when = _setup.plan && _setup.now ? _setup.plan->Describe(_setup.now()) : std::string("this start");
    AutoplayRoads::FirstTaken().push_back({road, when});
    Print("hub: road taken: " + road + ", first on " + when);
}

bool Autoplay::TickRoadWindow() {
    if (_top == "GameStateRateUs") {
        const bool good = GoodReviewRoadOpen && !AutoplayRoads::WasTaken(RateUsSteps[0].road);
        if (!good && AutoplayRoads::WasTaken(RateUsSteps[1].road)) return false;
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
