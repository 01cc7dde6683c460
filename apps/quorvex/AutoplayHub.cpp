// The autoplay's hub: what a player does between levels.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/assets/BuiltinAssets.h"
#include "platform/di/Container.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

#include "App/Scopes/GameScope.h"
#include "App/Scopes/MetagameScope.h"
#include "Autoplay.h"
#include "ChapterChoice.h"
#include "ChaptersWon.h"
#include "Contracts/ITrialsSystem.h"
#include "Data/Gear/GearType.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Data/PlayerRecords/PlayerState.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "Data/ResourceType.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "DayPlan.h"
#include "EvolveOffer.h"
#include "Game/Character/CharacterStatsSystem.h"
#include "Game/Character/ICharacterStatsSystem.h"
#include "Game/Evolve/EvolveSystem.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Game/GearMerge/GearMergeRules.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/IPlayerWallet.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/QuestEvent/IQuestsEventSystem.h"
#include "GearLevel.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "Messages/Gear/CharacterStats.h"
#include "Messages/PlayerState/Energy.h"
#include "Messages/UI/Screens.h"
#include "UI/PointerHints/GamePointerHintView.h"
#include "Utils/GearItemHelper.h"
#include "WeaponChoice.h"

namespace quorvex {

std::optional<BaseGearLevelsData> GearLevelCosts(const PlayerStateGearData& gear) {
    static const auto levels = platform::BuiltinAssets::Load<GearLevelsConfiguration>("Gear/GearLevelsConfiguration").Lock();
    GearLevelsData design;
    BaseGearLevelsData costs;
    if (!levels || !levels->gearLevelDatas.TryGetValue(gear.gearAssetId, design) ||
        !design.gearLevels.TryGetValue(GearItemHelper::FromStringToEnumRarity(gear.gearRarity), costs))
        return std::nullopt;
    return costs;
}

namespace {

// Frames at the runner's 60 a second.
constexpr int32_t HubPressFrames = 30;
constexpr int32_t HubReactionFrames = 36;
// How long a button of an action may take to show before the action is given up.
constexpr int32_t ActionPatienceFrames = 10 * 60;
// A hub window with nothing to claim is closed after this long.
constexpr int32_t CloseAfterFrames = 2 * 60;
// A button an action waits for that has not shown by then: the press before is repeated.
constexpr int32_t RepressFrames = 3 * 60;
// The longest wait for the hub to take in a press before the next is made all the same: a press
// the hub does not take in (under a window of its own) would hold the action up otherwise.
constexpr int32_t HubBusyFrames = 5 * 60;
// An action given up is not tried again for this long.
constexpr int32_t RetryFrames = 5 * 60 * 60;
// Where a tap anywhere goes, on a 1080 by 1920 screen.
constexpr platform::Vector2 ScreenMiddle{540.0f, 960.0f};

template <typename Scope>
platform::Container* ContainerOf(const char* name) {
    platform::GameObject* object = platform::GameObject::FindByName(name);
    auto* scope = object ? object->GetComponent<Scope>() : nullptr;
    return scope ? scope->container().get() : nullptr;
}

int64_t Amount(platform::Container& game, ResourceType type) {
    auto inventory = game.TryResolve<IPlayerInventorySystem>();
    auto wallet = inventory ? inventory->GetWallet(type) : nullptr;
    return wallet ? wallet->GetTotalAmount() : 0;
}

// A name with '*' in it matches the names that have its pieces in order, "*" standing for any
// text: "Badge_*quests*" is a live-ops event's badge whose campaign is not known beforehand.
bool NameMatches(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    size_t at = star;
    pattern.remove_prefix(star + 1);
    for (size_t next; (next = pattern.find('*')) != std::string_view::npos; pattern.remove_prefix(next + 1)) {
        const size_t found = name.find(pattern.substr(0, next), at);
        if (found == std::string_view::npos) return false;
        at = found + next;
    }
    return name.size() >= at + pattern.size() && name.ends_with(pattern);
}

platform::Button* FindNamed(const std::string& name) {
    platform::Button* found = nullptr;
    platform::SceneTypeIndex::ForEachActive<platform::Button>([&](platform::Button* button) {
        if (button->isActiveAndEnabled() && button->IsInteractable() && NameMatches(button->gameObject()->name, name)) found = button;
    });
    return found;
}

// A tap on the button's middle, as a finger gives it, when nothing covers it there; otherwise
// the button is pressed: a tutorial's lifted tile can sit under its own curtain.
void TapButton(platform::Button* button) {
    platform::GameObject* object = button->gameObject();
    platform::Vector2 at;
    platform::EventSystem* events = platform::EventSystem::current();
    if (events && platform::RectTransformUtility::ScreenCenter(object, at)) {
        platform::PointerEventData pointer;
        pointer.position = at;
        const auto hits = events->RaycastAll(pointer);
        for (platform::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get(); hit;
             hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr) {
            if (hit == object) {
                platform::EventSystem::Click(object);
                return;
            }
        }
    }
    button->Press();
}

// A touch where no button takes it, for a window that waits for any touch (under another one
// whose buttons fill the middle, or over a screen of buttons): the first of a few places whose
// topmost hit is no button's.
void TapAside() {
    static constexpr platform::Vector2 places[] = {ScreenMiddle, {540.0f, 1800.0f}, {60.0f, 960.0f}, {1020.0f, 960.0f}, {540.0f, 300.0f}};
    platform::EventSystem* events = platform::EventSystem::current();
    for (const platform::Vector2& at : places) {
        if (!events) break;
        platform::PointerEventData pointer;
        pointer.position = at;
        const auto hits = events->RaycastAll(pointer);
        bool onButton = false;
        for (platform::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get(); hit && !onButton;
             hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
            onButton = hit->GetComponent<platform::Button>() != nullptr;
        if (onButton) continue;
        platform::Input::Script().Tap(at);
        return;
    }
    platform::Input::Script().Tap(ScreenMiddle);
}

// A gear tile is named by the gear's random id; the line names the kind of tile, so that one seed
// prints one day.
std::string SaidButton(const std::string& button) {
    for (const std::string prefix : {"unequipped_gear_", "equipped_gear_"})
        if (button.rfind(prefix, 0) == 0) return prefix + "<gear>";
    return button;
}

}  // namespace

platform::Container* Autoplay::GameContainer() const { return ContainerOf<GameScope>(GameScope::ScopeName); }

platform::Container* Autoplay::HubContainer() const { return ContainerOf<MetagameScope>(MetagameScope::ScopeName); }

int64_t Autoplay::WalletAmount(ResourceType type) const {
    platform::Container* game = GameContainer();
    return game ? Amount(*game, type) : 0;
}

// The button of that name that a tap would reach: active, interactable, the last made.
bool Autoplay::PressNamed(const std::string& name) {
    platform::Button* found = FindNamed(name);
    if (!found) return false;
    TapButton(found);
    return true;
}

bool Autoplay::FollowTutorial(bool tapAnywhere) {
    platform::Container* hub = HubContainer();
    auto tutorial = hub ? hub->TryResolve<IMetagameTutorialSystem>() : nullptr;
    if (!tutorial || tutorial->currentTutorialType() == TutorialType::None) return false;
    const std::string step = ToString(tutorial->currentTutorialType());
    if (step != _tutorialStep) {
        _tutorialStep = step;
        Print("hub: tutorial " + step);
    }
    // The step lets through only the taps that go on with it, and lifts its target above the
    // dimmed screen on a canvas of its own: a player taps what the finger shows.
    platform::Button* valid = nullptr;
    platform::Button* validLifted = nullptr;
    platform::Button* lifted = nullptr;
    int32_t shown = 0, passing = 0;
    platform::SceneTypeIndex::ForEachActive<platform::Button>([&](platform::Button* button) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) return;
        ++shown;
        const platform::Canvas* canvas = button->gameObject()->GetComponent<platform::Canvas>();
        const bool raised = canvas && canvas->overrideSorting;
        if (raised) lifted = button;
        const std::string& name = button->gameObject()->name;
        if (name == "BackButton" || !tutorial->IsInputValid(ButtonClickedMessage{"", name}, {})) return;
        ++passing;
        valid = button;
        if (raised) validLifted = button;
    });
    // A step that holds back every button (a badge to tap) still lifts what it wants tapped.
    if (!valid && lifted) {
        lifted->Press();
        return true;
    }
    if (valid && passing < shown) {
        TapButton(validLifted ? validLifted : valid);
        return true;
    }
    // A step that waits for a tap anywhere (a tooltip), or for the game.
    if (!tapAnywhere) return false;
    platform::Input::Script().Tap(ScreenMiddle);
    return true;
}

bool Autoplay::HubBusy() const {
    return _top == "GameStateMetagame" && _hubPressPass == _hubPass && _runtime.frameCount() - _hubPressAt < HubBusyFrames;
}

bool Autoplay::ContinueAction() {
    HubAction& action = *_action;
    if (action.next >= action.buttons.size()) {
        if (action.done) action.done();
        _actionSettled = std::move(action.settled);
        _action.reset();
        return false;
    }
    const std::string& button = action.buttons[action.next];
    const bool tap = button == TapScreen;
    // A press on the hub (not a touch for a window that waits for one) is noted, to wait for the
    // hub to take it in before the next.
    const auto pressHub = [this](const std::string& name) {
        const bool onHub = _top == "GameStateMetagame";
        if (!PressNamed(name)) return false;
        if (onHub) {
            _hubPressPass = _hubPass;
            _hubPressAt = _runtime.frameCount();
        }
        return true;
    };
    if (tap) TapAside();
    if (tap || (!HubBusy() && pressHub(button))) {
        ++action.next;
        action.since = _runtime.frameCount();
        _lastProgress = action.since;
        if (action.next == action.buttons.size()) {
            if (action.done) action.done();
            _actionSettled = std::move(action.settled);
            _action.reset();
        }
        return true;
    }
    // A tap made while the hub was still busy (a page changing, a reward flying, a window over
    // it) is lost: the one before is given again. Counted from the last try, not in steps of the
    // check, whose pace changes with the window on top.
    const int32_t frame = _runtime.frameCount();
    const int32_t waited = frame - action.since;
    if (action.next > 0 && frame - std::max(action.since, action.repressedAt) >= RepressFrames) {
        action.repressedAt = frame;
        const std::string& before = action.buttons[action.next - 1];
        if (before == TapScreen) {
            TapAside();
            return true;
        }
        if (!HubBusy() && pressHub(before)) return true;
    }
    if (waited >= ActionPatienceFrames) {
        Print("hub: " + action.name + " came to nothing (no " + SaidButton(button) + ")");
        _failed.emplace_back(action.name, _runtime.frameCount());
        _action.reset();
    }
    return false;
}

namespace {

int32_t RarityRank(const std::string& rarity) {
    static const char* const order[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythical"};
    for (int32_t i = 0; i < 6; ++i)
        if (rarity == order[i]) return i;
    return -1;
}

// What a gear gives the character: the stat it adds (attack for a weapon, health for the rest),
// then its rarity and level; without the stats system only the latter two count.
std::tuple<int32_t, int32_t, int32_t> Worth(ICharacterStatsSystem* stats, const PlayerStateGearData& gear) {
    const int32_t stat = stats ? stats->GetBaseValueForGear(gear).first : 0;
    return {stat, RarityRank(gear.gearRarity), gear.gearLevel};
}

const std::string& EquippedId(const PlayerState& state, GearType type) {
    switch (type) {
        case GearType::Headwear: return state.equippedHeadwearId;
        case GearType::Eyewear: return state.equippedEyewearId;
        case GearType::Chestwear: return state.equippedChestwearId;
        case GearType::Handwear: return state.equippedHandwearId;
        case GearType::Legwear: return state.equippedLegwearId;
        case GearType::Footwear: return state.equippedFootwearId;
        case GearType::Weapon: return state.equippedWeaponId;
    }
    return state.equippedWeaponId;
}

const PlayerStateGearData* FindGear(const PlayerState& state, const std::string& id) {
    for (const auto& gear : state.gearData)
        if (gear.id == id) return &gear;
    return nullptr;
}

// The amount of a price such as "gems:10"; 0 for no price or one of another kind.
int64_t PriceIn(const std::string& price, std::string_view kind) {
    const size_t colon = price.find(':');
    if (colon == std::string::npos || std::string_view(price).substr(0, colon) != kind) return 0;
    const std::string digits = price.substr(colon + 1);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoll(digits);
}

// Gems kept back for energy when a crate or case is bought with gems.
constexpr int64_t GemsKeptForEnergy = 30;
// The silver crate's price in gems, as the store ships it.
constexpr int64_t SilverCrateGems = 90;

}  // namespace

bool Autoplay::DoneThisVisit(const std::string& name) const {
    return std::find(_doneThisVisit.begin(), _doneThisVisit.end(), name) != _doneThisVisit.end();
}

std::optional<Autoplay::HubAction> Autoplay::Offer(std::string name, std::vector<std::string> buttons) {
    if (DoneThisVisit(name)) return std::nullopt;
    const int32_t frame = _runtime.frameCount();
    for (const auto& [failed, at] : _failed)
        if (failed == name && frame - at < RetryFrames) return std::nullopt;
    _doneThisVisit.push_back(name);
    return HubAction{std::move(name), std::move(buttons), 0, 0, {}};
}

// A steady player's order: what it holds is opened, merged and worn first, then the coins and
// gems go where they make the character stronger, and what is left goes into playing.
std::optional<Autoplay::HubAction> Autoplay::ChooseAction() {
    platform::Container* game = GameContainer();
    if (!game) return std::nullopt;
    auto stateSystem = game->TryResolve<PlayerStateSystem>();
    if (!stateSystem) return std::nullopt;
    const HubView hub{*game, stateSystem, stateSystem->State()};
    if (auto merge = ChooseManualMerge()) return merge;
    using Chooser = std::optional<HubAction> (Autoplay::*)(const HubView&);
    static constexpr Chooser choosers[] = {
        &Autoplay::ChooseCrate,  &Autoplay::ChooseMerge,  &Autoplay::ChooseEquip,     &Autoplay::ChooseWeaponLevel,
        &Autoplay::ChooseGearLevel, &Autoplay::ChooseEvolve, &Autoplay::ChoosePatrol, &Autoplay::ChooseDailyCase, &Autoplay::ChooseTrial,
    };
    for (Chooser choose : choosers) {
        if (auto action = (this->*choose)(hub)) return action;
    }
    // Further hub roads are tried here, after the hub's own and before energy and the next level.
    if (auto road = ChooseRoad()) return road;
    if (auto energy = ChooseEnergy(hub)) return energy;
    if (auto chapter = ChooseChapter(hub)) return chapter;
    return ChoosePlayOrQuests(hub);
}

// Crates the player holds a keycard for, and silver crates for the gems beyond the energy's.
std::optional<Autoplay::HubAction> Autoplay::ChooseCrate(const HubView& hub) {
    if (Amount(hub.game, ResourceType::SilverKeycard) > 0)
        if (auto open = Offer("open a silver crate", {"StoreButton", "SilverCrateKeyButton"})) return open;
    if (Amount(hub.game, ResourceType::GoldenKeycard) > 0)
        if (auto open = Offer("open a golden crate", {"StoreButton", "GoldenCrateKeyButton"})) return open;
    // Without a keycard the silver crate's button takes its gems.
    if (!FindNamed("StoreButton") || Amount(hub.game, ResourceType::SilverKeycard) > 0) return std::nullopt;
    const int64_t gems = Amount(hub.game, ResourceType::Gems);
    if (gems < SilverCrateGems + GemsKeptForEnergy) return std::nullopt;
    auto buy = Offer("buy a silver crate for gems", {"StoreButton", "SilverCrateKeyButton"});
    if (buy) {
        platform::Container* game = &hub.game;
        buy->settled = [this, game, gems] {
            const int64_t spent = gems - Amount(*game, ResourceType::Gems);
            if (spent <= 0) Print("hub: the silver crate took no gems");
        };
    }
    return buy;
}

// Gear that merges: the merge screen's merge-all takes every merge of one slot, the worn item
// kept out; its result window waits for a touch.
std::optional<Autoplay::HubAction> Autoplay::ChooseMerge(const HubView& hub) {
    for (int32_t t = 0; t <= static_cast<int32_t>(GearType::Weapon); ++t) {
        const GearType type = static_cast<GearType>(t);
        const GearMergePlan plan = GearMergeRules::CalculateMergeAllRecursive(hub.state.gearData, type, EquippedId(hub.state, type));
        if (plan.gearsToCreateMergeAll.empty()) continue;
        const std::string typeName = GearItemHelper::FromEnumToStringGearType(type);
        auto merge = Offer("merge " + std::to_string(plan.gearsToMergeAll.size()) + " " + typeName + " into " +
                               std::to_string(plan.gearsToCreateMergeAll.size()),
                           {"CharacterButton", "slot_" + typeName, "GoToMerge", "ButtonComponent_MergeAll",
                            "MergeAllContinueButton", TapScreen, "CloseButton"});
        if (!merge) continue;
        const size_t owned = hub.state.gearData.size();
        merge->done = [this, stateSystem = hub.stateSystem, owned, typeName] {
            const size_t now = stateSystem->State().gearData.size();
            if (now < owned) Print("hub: " + typeName + " merged, " + std::to_string(now) + " gear owned");
            else Print("hub: the " + typeName + " merge did not take");
        };
        return merge;
    }
    return std::nullopt;
}

// Gear into empty slots, and in place of what is worn the gear that adds the most to the
// character's attack or health; weapons of different kinds by what they killed.
std::optional<Autoplay::HubAction> Autoplay::ChooseEquip(const HubView& hub) {
    auto statsSystem = hub.game.TryResolve<ICharacterStatsSystem>();
    ICharacterStatsSystem* stats = statsSystem.get();
    static const WeaponRecord noRuns;
    const auto& runs = _setup.plan ? _setup.plan->tally().weaponRuns : noRuns;
    for (int32_t t = 0; t <= static_cast<int32_t>(GearType::Weapon); ++t) {
        const GearType type = static_cast<GearType>(t);
        const auto beats = [&](const PlayerStateGearData& a, const PlayerStateGearData& b) {
            if (type == GearType::Weapon && a.gearAssetId != b.gearAssetId) {
                const auto statOf = [&](const PlayerStateGearData& gear) { return std::get<0>(Worth(stats, gear)); };
                if (auto faster = KillsFaster(runs, a.gearAssetId, statOf(a), b.gearAssetId, statOf(b))) return *faster;
            }
            return Worth(stats, a) > Worth(stats, b);
        };
        const std::string& worn = EquippedId(hub.state, type);
        const PlayerStateGearData* wornGear = FindGear(hub.state, worn);
        // A weapon kind stuck on the chapter gives way to the best of the kinds not yet tried there.
        const std::string chapter = ChapterName(hub.stateSystem->GetCurrentSelectedChapter());
        const bool stuck = type == GearType::Weapon && wornGear && StuckOn(runs, wornGear->gearAssetId, chapter);
        const PlayerStateGearData* best = nullptr;
        for (const auto& gear : hub.state.gearData) {
            if (gear.id == worn || GearItemHelper::FromStringToEnumGearType(gear.gearType) != type) continue;
            if (stuck && PlayedOn(runs, gear.gearAssetId, chapter)) continue;
            if (!best || (stuck ? Worth(stats, gear) > Worth(stats, *best) : beats(gear, *best))) best = &gear;
        }
        // A kind given its try on the chapter keeps it until it has played there.
        const bool onTrial =
            type == GearType::Weapon && wornGear && best && OnItsTry(runs, wornGear->gearAssetId, best->gearAssetId, chapter);
        if (!best || onTrial || (wornGear && !stuck && !beats(*best, *wornGear))) continue;
        const std::string typeName = GearItemHelper::FromEnumToStringGearType(type);
        std::vector<std::string> buttons{"CharacterButton"};
        // A worn item goes off first: its slot then lists what can take its place.
        if (wornGear) buttons.insert(buttons.end(), {"equipped_gear_" + wornGear->id, "UnequipButton"});
        buttons.insert(buttons.end(), {"slot_" + typeName, "unequipped_gear_" + best->id, "EquipButton"});
        if (auto equip = Offer("equip " + best->gearRarity + " " + best->gearAssetId + " (" + typeName + ")", std::move(buttons)))
            return equip;
    }
    return std::nullopt;
}

// The worn weapon levelled as far as coins and duplicates go; when the next level cannot be
// paid, one line says what it lacks. Once a start either way. The starter weapon's stat is fixed.
std::optional<Autoplay::HubAction> Autoplay::ChooseWeaponLevel(const HubView& hub) {
    if (_weaponTried) return std::nullopt;
    const PlayerStateGearData* weapon = FindGear(hub.state, hub.state.equippedWeaponId);
    if (!weapon || weapon->gearAssetId == CharacterStatsSystem::STARTER_WEAPON_ID) return std::nullopt;
    const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(weapon->gearRarity);
    if (weapon->gearLevel >= GearItemHelper::GetMaxLevelForRarity(rarity)) return std::nullopt;
    const auto costs = GearLevelCosts(*weapon);
    if (!costs) return std::nullopt;
    _weaponTried = true;
    const auto [coinsCost, duplicatesCost] = GearItemHelper::GetCostsForLevel(weapon->gearLevel, *costs);
    auto inventory = hub.game.TryResolve<IPlayerInventorySystem>();
    auto duplicateWallet = inventory ? inventory->GetGearDuplicateWallet(rarity) : nullptr;
    const int64_t duplicates = duplicateWallet ? duplicateWallet->GetTotalAmount() : 0;
    const int64_t coins = Amount(hub.game, ResourceType::Coins);
    if (coins < coinsCost || duplicates < duplicatesCost) {
        std::vector<std::string> lacks;
        if (coins < coinsCost) lacks.push_back(Counted(coinsCost - coins, "coin", "coins"));
        if (duplicates < duplicatesCost) lacks.push_back(Counted(duplicatesCost - duplicates, "duplicate", "duplicates"));
        Print("hub: the weapon's level " + std::to_string(weapon->gearLevel + 1) + " needs " + lacks.front() +
              (lacks.size() > 1 ? " and " + lacks.back() : "") + " more");
        return std::nullopt;
    }
    auto level = Offer("level up the weapon", {"CharacterButton", "equipped_gear_" + weapon->id, "MaxLevelButton", "CloseButton"});
    if (!level) return std::nullopt;
    platform::Container* game = &hub.game;
    level->done = [this, stateSystem = hub.stateSystem, id = weapon->id, before = weapon->gearLevel, coins, game] {
        // State() hands out a copy: keep it while its gear is read.
        const PlayerState state = stateSystem->State();
        const PlayerStateGearData* now = FindGear(state, id);
        const int32_t after = now ? now->gearLevel : before;
        if (after > before)
            Print("hub: weapon at level " + std::to_string(after) + " for " +
                  Counted(coins - Amount(*game, ResourceType::Coins), "coin", "coins"));
        else
            Print("hub: the weapon's level-up did not take");
    };
    return level;
}

// The worn gear besides the weapon, a level at a time, with the coins and the duplicates the
// weapons leave: the coins pile up otherwise, and so do the duplicates of rarities no weapon has.
std::optional<Autoplay::HubAction> Autoplay::ChooseGearLevel(const HubView& hub) {
    auto inventory = hub.game.TryResolve<IPlayerInventorySystem>();
    if (!inventory) return std::nullopt;
    // By rarity, the next level's duplicates of the dearest weapon owned that can still level.
    std::map<GearRarityType, int64_t> keptForWeapons;
    for (const auto& gear : hub.state.gearData) {
        if (GearItemHelper::FromStringToEnumGearType(gear.gearType) != GearType::Weapon) continue;
        const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear.gearRarity);
        const auto costs = GearLevelCosts(gear);
        if (!costs || gear.gearLevel >= GearItemHelper::GetMaxLevelForRarity(rarity)) continue;
        int64_t& kept = keptForWeapons[rarity];
        kept = std::max<int64_t>(kept, GearItemHelper::GetCostsForLevel(gear.gearLevel, *costs).second);
    }
    const int64_t coins = Amount(hub.game, ResourceType::Coins);
    for (int32_t t = 0; t < static_cast<int32_t>(GearType::Weapon); ++t) {
        const GearType type = static_cast<GearType>(t);
        const PlayerStateGearData* gear = FindGear(hub.state, EquippedId(hub.state, type));
        const auto costs = gear ? GearLevelCosts(*gear) : std::nullopt;
        if (!costs) continue;
        const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear->gearRarity);
        const auto [coinsCost, duplicatesCost] = GearItemHelper::GetCostsForLevel(gear->gearLevel, *costs);
        auto wallet = inventory->GetGearDuplicateWallet(rarity);
        const GearLevelCheck check{gear->gearLevel, GearItemHelper::GetMaxLevelForRarity(rarity), coinsCost, duplicatesCost, coins,
                                   wallet ? wallet->GetTotalAmount() : 0, keptForWeapons[rarity]};
        if (!LevelsGear(check)) continue;
        const std::string typeName = GearItemHelper::FromEnumToStringGearType(type);
        auto level = Offer("level up the " + typeName, {"CharacterButton", "equipped_gear_" + gear->id, "LevelUpButton", "CloseButton"});
        if (!level) continue;
        level->done = [this, stateSystem = hub.stateSystem, id = gear->id, before = gear->gearLevel, typeName] {
            const PlayerState state = stateSystem->State();
            const PlayerStateGearData* now = FindGear(state, id);
            const int32_t after = now ? now->gearLevel : before;
            if (after > before) Print("hub: " + typeName + " at level " + std::to_string(after));
            else Print("hub: the " + typeName + "'s level-up did not take");
        };
        return level;
    }
    return std::nullopt;
}

// The next evolve skill when it can be paid.
std::optional<Autoplay::HubAction> Autoplay::ChooseEvolve(const HubView& hub) {
    auto evolve = hub.game.TryResolve<IEvolveSystem>();
    if (!evolve || !FindNamed("EvolveButton")) return std::nullopt;
    for (const bool small : {true, false}) {
        if (evolve->IsSkillMaxedOut(small)) continue;
        const int32_t index = small ? evolve->GetCurrentSmallSkillIndex() : evolve->GetCurrentBigSkillIndex();
        if (!evolve->CanAffordSkill(index, small) || !evolve->HasRequiredLevel(index, small)) continue;
        const std::string skill = (small ? "SmallSkill_" : "BigSkill_") + std::to_string(index);
        if (auto buy = Offer("evolve " + EvolveOffer(index, small, evolve->GetSkillPrice(index, small)),
                             {"EvolveButton", skill, "EvolveBuyButton"}))
            return buy;
    }
    return std::nullopt;
}

// Once a start: the patrol's reward.
std::optional<Autoplay::HubAction> Autoplay::ChoosePatrol(const HubView&) {
    if (_patrolSeen || !FindNamed("PatrolButton")) return std::nullopt;
    _patrolSeen = true;
    return Offer("look at the patrol", {"PatrolButton"});
}

// Once a start, the store's daily cases that are still on offer and can be paid: the free ones,
// those for coins, and those for gems while gems remain beyond the energy's share.
std::optional<Autoplay::HubAction> Autoplay::ChooseDailyCase(const HubView& hub) {
    if (_storeSeen || !FindNamed("StoreButton")) return std::nullopt;
    auto datax = hub.game.TryResolve<IDataXConfigSystem>();
    auto globals = datax ? datax->GlobalDataSource() : nullptr;
    if (!globals) return std::nullopt;
    const GameGlobalData data = globals->GetData(0);
    const std::string costs[] = {"", data.caseTwoCost, data.caseThreeCost, data.caseFourCost, data.caseFiveCost, data.caseSixCost};
    int64_t gems = Amount(hub.game, ResourceType::Gems);
    int64_t coins = Amount(hub.game, ResourceType::Coins);
    std::vector<std::string> buttons{"StoreButton"};
    int64_t cases = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(costs)); ++i) {
        // The first case is free once, then plays an advert: only the free claim is taken.
        if (i == 0 ? hub.stateSystem->GetDailyCaseSpecialSlotChargesUsed() != 0 : hub.stateSystem->IsDailyCaseAcquired(i))
            continue;
        const int64_t inGems = PriceIn(costs[i], "gems");
        const int64_t inCoins = PriceIn(costs[i], "coins");
        if (inGems > 0 && gems - inGems < GemsKeptForEnergy) continue;
        if (inCoins > 0 && coins < inCoins) continue;
        gems -= inGems;
        coins -= inCoins;
        // A paid case shows its buy button once a tap has opened it; each case's reward window
        // waits for a touch.
        const std::string index = std::to_string(i);
        if (i > 0) buttons.push_back("DailyCase_" + index);
        buttons.insert(buttons.end(), {"DailyCaseBuyButton_" + index, TapScreen});
        ++cases;
    }
    _storeSeen = true;
    if (cases == 0) return std::nullopt;
    return Offer("buy " + Counted(cases, "daily case", "daily cases"), std::move(buttons));
}

// A trial when one is open and not yet beaten, once a start, and the chests of the beaten ones:
// a trial costs no energy. A map's trial opens a difficulty for each chapter of the map won.
std::optional<Autoplay::HubAction> Autoplay::ChooseTrial(const HubView& hub) {
    auto trials = hub.game.TryResolve<ITrialsSystem>();
    if (!trials || !FindNamed("RaidsButton")) return std::nullopt;
    const int32_t live = hub.stateSystem->GetCurrentLiveChapter();
    std::optional<std::pair<int32_t, int32_t>> openTrial;
    for (const TrialChapterData& row : trials->GetAvailableTrialChapters()) {
        for (int32_t d = 0; d < 3 && row.chapterIndex + d < live; ++d) {
            const auto difficulty = static_cast<TrialDifficulty>(d);
            const std::string id = "_c:" + std::to_string(row.chapterIndex) + "_d:" + std::to_string(d);
            const std::string trial = TrialDifficultyName(d) + " trial of map " + std::to_string(row.chapterIndex / 3 + 1);
            if (trials->IsTrialRewardAvailable(row.chapterIndex, difficulty))
                if (auto chest = Offer("open the chest of the " + trial, {"RaidsButton", "trialRewardButton" + id})) return chest;
            if (!openTrial && !trials->IsTrialCompleted(row.chapterIndex, difficulty)) openTrial.emplace(row.chapterIndex, d);
        }
    }
    if (!openTrial || _trialTried) return std::nullopt;
    const auto [chapter, d] = *openTrial;
    const std::string id = "_c:" + std::to_string(chapter) + "_d:" + std::to_string(d);
    auto play = Offer("play the " + TrialDifficultyName(d) + " trial of map " + std::to_string(chapter / 3 + 1),
                      {"RaidsButton", "trialOpenInfoButton" + id, "StartButton"});
    if (play) _trialTried = true;
    return play;
}

int64_t Autoplay::LevelEnergyCost(platform::Container& game) {
    auto datax = game.TryResolve<IDataXConfigSystem>();
    const auto energySource = datax ? datax->ExtraEnergyPopUpDataSource() : nullptr;
    return energySource && energySource->GetDataCollectionLength() > 0 ? energySource->GetData(0).PlayGameEnergyCost : 5;
}

// Out of energy with gems to pay for it: the play button offers the extra-energy window, whose
// first panel sells energy for gems a few times a day.
std::optional<Autoplay::HubAction> Autoplay::ChooseEnergy(const HubView& hub) {
    if (Amount(hub.game, ResourceType::Energy) >= LevelEnergyCost(hub.game)) return std::nullopt;
    auto datax = hub.game.TryResolve<IDataXConfigSystem>();
    const auto energySource = datax ? datax->ExtraEnergyPopUpDataSource() : nullptr;
    if (!energySource || energySource->GetDataCollectionLength() == 0) return std::nullopt;
    const ExtraEnergyPopUpData data = energySource->GetData(0);
    const int64_t gems = Amount(hub.game, ResourceType::Gems);
    if (!data.IsExtraEnergyEnabled || data.FirstPanelFirstTierCost <= 0 || gems < data.FirstPanelFirstTierCost) return std::nullopt;
    using CanAdd = platform::IRequestHandler<PlayerStateCanAddEnergyRequest, PlayerStateCanAddEnergyResponse>;
    auto canAdd = hub.game.TryResolve<CanAdd>();
    if (!canAdd || !canAdd->Invoke(PlayerStateCanAddEnergyRequest{false, true}).canPurchaseEnergy) return std::nullopt;
    std::vector<std::string> buttons{"MetaPlayButton", "BuyEnergyButton"};
    if (!FindNamed("MetaPlayButton")) buttons.insert(buttons.begin(), "MetaButton");
    auto buy = Offer("buy energy for " + Counted(data.FirstPanelFirstTierCost, "gem", "gems"), std::move(buttons));
    if (buy) {
        platform::Container* game = &hub.game;
        buy->settled = [this, game, gems] {
            if (Amount(*game, ResourceType::Gems) >= gems) Print("hub: the energy was not sold");
        };
    }
    return buy;
}

// The chapter map's button of the chapter to play next when another of the map is selected (see
// ChapterChoice): the one before a live chapter lost again and again, and the live one after it.
std::optional<Autoplay::HubAction> Autoplay::ChooseChapter(const HubView& hub) {
    if (!_setup.plan || Amount(hub.game, ResourceType::Energy) < LevelEnergyCost(hub.game)) return std::nullopt;
    const int32_t live = hub.stateSystem->GetCurrentLiveChapter();
    const bool liveWon = ChaptersWon(*hub.stateSystem) > live;
    const int32_t target = ChapterChoice::ToPlay(live, liveWon, _setup.plan->tally().lossesInARow);
    const int32_t selected = hub.stateSystem->GetCurrentSelectedChapter();
    // The map opens on the selected chapter's map: a chapter of another map is not reached from it.
    if (selected == target || selected / 3 != target / 3) return std::nullopt;
    std::vector<std::string> buttons{"ChaptersButton", "Chapter" + std::to_string(target % 3 + 1) + "_Button", "CloseButton"};
    if (!FindNamed("ChaptersButton")) buttons.insert(buttons.begin(), "MetaButton");
    auto select = Offer("select chapter " + ChapterName(target), std::move(buttons));
    if (select) {
        select->done = [this, stateSystem = hub.stateSystem, target] {
            if (stateSystem->GetCurrentSelectedChapter() != target) Print("hub: chapter " + ChapterName(target) + " was not selected");
        };
    }
    return select;
}

std::optional<Autoplay::HubAction> Autoplay::ChoosePlayOrQuests(const HubView& hub) {
    if (Amount(hub.game, ResourceType::Energy) >= LevelEnergyCost(hub.game)) {
        // The play button is on the main page; the bottom bar's button leads there.
        HubAction play{"play chapter " + ChapterName(hub.stateSystem->GetCurrentSelectedChapter()), {}, 0, 0, {}};
        if (FindNamed("MetaPlayButton")) play.buttons = {"MetaPlayButton"};
        else play.buttons = {"MetaButton", "MetaPlayButton"};
        return play;
    }
    // Out of energy: the quests are looked at before the phone goes away, when the start's play
    // has done the most of them.
    return LookAtQuests();
}

// The live-ops event's badge opens the quests; it shows on the main page. Once a start.
std::optional<Autoplay::HubAction> Autoplay::LookAtQuests() {
    if (_questsSeen) return std::nullopt;
    _questsSeen = true;
    constexpr const char* badge = "Badge_*quests*";
    std::vector<std::string> buttons{badge};
    if (!FindNamed(badge) && !FindNamed("MetaPlayButton")) buttons.insert(buttons.begin(), "MetaButton");
    auto quests = Offer(QuestsActionName, std::move(buttons));
    if (quests) {
        _questTab = 0;
        _questsBeforeClaim = -1;
    }
    return quests;
}

void Autoplay::StartAction(HubAction action, int32_t frame) {
    action.since = frame;
    Print("hub: " + action.name);
    if (_setup.plan) ++_setup.plan->tally().hubActions;
    _action = std::move(action);
    ContinueAction();
}

void Autoplay::TickHub() {
    const int32_t frame = _runtime.frameCount();
    if (frame - _timers.lastPress < HubPressFrames || frame - _topSince < HubReactionFrames) return;
    _timers.lastPress = frame;
    // A player puts the phone away after a while, at the hub, once the done quests are claimed.
    if (_setup.now && _setup.plan && (_setup.now() - _startedAt).TotalMinutes() >= DayPlan::MaxStartMinutes) {
        if (_action && _action->name == QuestsActionName) {
            ContinueAction();
            return;
        }
        if (!_action) {
            if (auto quests = LookAtQuests()) {
                StartAction(std::move(*quests), frame);
                return;
            }
        }
        Finish("the player puts the phone away");
        return;
    }
    if (FollowTutorial(true)) {
        _lastProgress = frame;
        return;
    }
    if (_action) {
        ContinueAction();
        return;
    }
    // What comes next is chosen once the hub has taken in the last press.
    if (HubBusy()) return;
    if (auto settled = std::exchange(_actionSettled, nullptr)) settled();
    SettleRoad();
    if (auto action = ChooseAction()) {
        StartAction(std::move(*action), frame);
        return;
    }
    Finish("done for now: no energy left");
}

namespace {

// What a player does in a hub window: the buttons it reaches for, in order, and what to say.
struct WindowRule {
    const char* state;
    const char* claim;
    const char* said;
};
constexpr WindowRule WindowRules[] = {
    {"GameStatePatrol", "ClaimButton", "patrol reward claimed"},
};

// The quests window's tabs, in the order they are gone through.
struct QuestTab {
    const char* button;
    QuestType type;
    const char* said;
};
constexpr QuestTab QuestTabs[] = {
    {"DailiesButton", QuestType::Daily, "daily"},
    {"WeekliesButton", QuestType::Weekly, "weekly"},
    {"AchievmentsButton", QuestType::Achievement, "achievement"},
};
constexpr int32_t QuestTabCount = static_cast<int32_t>(std::size(QuestTabs));

}  // namespace

// Each tab's done quests claimed (one claim takes them all), counted by the quests the game then
// no longer holds claimable; then the window is closed. True while the window is its own.
bool Autoplay::TickQuestsWindow() {
    platform::Container* game = GameContainer();
    auto quests = game ? game->TryResolve<IQuestsEventSystem>() : nullptr;
    const int32_t frame = _runtime.frameCount();
    if (_questTab >= QuestTabCount) {
        PressNamed("CloseButton");
        return true;
    }
    const QuestTab& tab = QuestTabs[_questTab];
    const auto claimable = [&] { return quests ? static_cast<int32_t>(quests->GetAllClaimableRewards(tab.type).size()) : 0; };
    if (_questsBeforeClaim >= 0) {
        const int32_t left = claimable();
        // The rewards are shown, under the window, until a touch; the claim is stored after it.
        if (left >= _questsBeforeClaim) TapAside();
        if (left < _questsBeforeClaim) {
            const int32_t claimed = _questsBeforeClaim - left;
            Print("hub: " + std::to_string(claimed) + " " + tab.said + (claimed == 1 ? " quest" : " quests") + " claimed");
            if (_setup.plan) _setup.plan->tally().questsDone += claimed;
            _questsBeforeClaim = -1;
        } else if (frame - _questClaimAt >= ActionPatienceFrames) {
            Print(std::string("hub: the ") + tab.said + " quests' claim came to nothing");
            _questsBeforeClaim = -1;
            ++_questTab;
        }
        return true;
    }
    if (FindNamed("ClaimButton")) {
        _questsBeforeClaim = claimable();
        _questClaimAt = frame;
        PressNamed("ClaimButton");
        return true;
    }
    if (++_questTab < QuestTabCount) PressNamed(QuestTabs[_questTab].button);
    return true;
}

// The hub's windows: a claim where there is one, once; then the window is closed.
bool Autoplay::TickHubWindow() {
    if (_top == "GameStateQuests") return TickQuestsWindow();
    if (_top == "GameStateCalendar" && !_windowClaimed) {
        // The calendar gives the open day's reward as it closes.
        if (PressNamed("CloseButton")) {
            _windowClaimed = true;
            Print("hub: calendar day claimed");
            return true;
        }
        return false;
    }
    for (const WindowRule& rule : WindowRules) {
        if (_top != rule.state || _windowClaimed) continue;
        bool pressed = false;
        platform::SceneTypeIndex::ForEachActive<platform::Button>([&](platform::Button* button) {
            if (button->isActiveAndEnabled() && button->IsInteractable() && button->gameObject()->name == rule.claim) {
                button->Press();
                pressed = true;
            }
        });
        _windowClaimed = true;
        if (pressed) {
            Print(std::string("hub: ") + rule.said);
            return true;
        }
    }
    // Anything else a player closes once it has looked at it.
    if (_runtime.frameCount() - _topSince >= CloseAfterFrames && PressNamed("CloseButton")) return true;
    return false;
}

void Autoplay::NoteWeaponRun(const std::string& chapter, int32_t kills, int32_t seconds, bool won) {
    platform::Container* game = GameContainer();
    auto stateSystem = game ? game->TryResolve<PlayerStateSystem>() : nullptr;
    if (!_setup.plan || !stateSystem || seconds <= 0) return;
    const PlayerState state = stateSystem->State();
    const PlayerStateGearData* weapon = FindGear(state, state.equippedWeaponId);
    if (!weapon) return;
    auto stats = game->TryResolve<ICharacterStatsSystem>();
    WeaponRuns& runs = _setup.plan->tally().weaponRuns[{weapon->gearAssetId, chapter}];
    runs.kills += kills;
    runs.seconds += seconds;
    runs.attack = stats ? stats->GetBaseValueForGear(*weapon).first : 0;
    ++runs.levels;
    runs.wins += won ? 1 : 0;
}

void Autoplay::NoteProfile() {
    if (!_setup.plan) return;
    platform::Container* game = GameContainer();
    if (!game) return;
    auto& tally = _setup.plan->tally();
    tally.coins = Amount(*game, ResourceType::Coins);
    tally.gems = Amount(*game, ResourceType::Gems);
    if (auto state = game->TryResolve<IPlayerStateSystem>()) {
        tally.playerLevel = state->GetPlayerLevel();
        tally.chaptersWon = ChaptersWon(*state);
        const auto gear = state->GetGearData();
        tally.gearOwned = static_cast<int32_t>(gear.size());
    }
}

void Autoplay::PrintPower() {
    platform::Container* game = GameContainer();
    using StatHandler = platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>;
    auto stats = game ? game->TryResolve<StatHandler>() : nullptr;
    if (!stats) return;
    const auto attack = static_cast<int64_t>(stats->Invoke(GetCharacterStatRequest{PowerupId::Attack}).statValue);
    const auto health = static_cast<int64_t>(stats->Invoke(GetCharacterStatRequest{PowerupId::MaxHealth}).statValue);
    // A fresh profile's first hub still holds the tutorial level's weapon, which the hub tutorial
    // takes away: its figures are not the player's own.
    std::string worn;
    if (auto state = game->TryResolve<PlayerStateSystem>()) {
        const PlayerState profile = state->State();
        for (const PlayerStateGearData& gear : profile.gearData)
            if (gear.id == profile.equippedWeaponId && gear.gearAssetId == CharacterStatsSystem::STARTER_WEAPON_ID)
                worn = " (the tutorial weapon, until the hub tutorial takes it)";
    }
    Print("power: attack " + std::to_string(attack) + ", health " + std::to_string(health) + worn);
}

void Autoplay::EndStart(bool stopped) {
    NoteProfile();
    std::string line = "close: ";
    if (stopped) line += "the frames ran out";
    else if (!_why.empty()) line += _why;
    else line += "the app ended";
    if (_setup.plan && _setup.now) line += ", " + _setup.plan->Describe(_setup.now());
    Print(line);
}

void Autoplay::PrintDays(const DayPlan& plan) {
    const PlayTally& t = plan.tally();
    const std::string summary = "summary: " + Counted(plan.StartsBegun(), "start", "starts") + ", " +
                                Counted(t.levelsWon, "level won", "levels won") + ", " + std::to_string(t.levelsLost) +
                                " lost, " + Counted(t.trialsPlayed, "trial", "trials") + ", " +
                                Counted(t.revives, "revive", "revives") + ", " +
                                Counted(t.hubActions, "hub action", "hub actions") +
                                ", quests done: " + std::to_string(t.questsDone);
    const std::string profile = "profile: " + Counted(t.chaptersWon, "chapter won", "chapters won") + ", player level " +
                                std::to_string(t.playerLevel) + ", " + std::to_string(t.gearOwned) +
                                " gear owned, coins " + std::to_string(t.coins) + ", gems " + std::to_string(t.gems);
    std::printf("%s\n%s\n", summary.c_str(), profile.c_str());
}

}  // namespace quorvex
