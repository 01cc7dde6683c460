// The autoplay's hub: what a player does between levels.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "Autoplay.h"
#include "DayPlan.h"

#include "platform/di/Container.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/input/Input.h"
#include "Messages/UI/Screens.h"

#include "Data/ResourceType.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "Contracts/ITrialsSystem.h"
#include "Game/GearMerge/GearMergeRules.h"
#include "Game/Player/IPlayerInventorySystem.h"
#include "Game/QuestEvent/IQuestsEventSystem.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/Player/IPlayerWallet.h"
#include "Game/Player/PlayerStateSystem.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Data/Gear/GearType.h"
#include "Data/Player/PlayerState.h"
#include "Utils/GearItemHelper.h"
#include "Game/Scopes/GameScope.h"
#include "Metagame/MetagameScope.h"
#include "Metagame/TutorialSystem/IMetagameTutorialSystem.h"
#include "UI/PointerHints/GamePointerHintView.h"

namespace quorvex {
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

}  // namespace

platform::Container* Autoplay::GameContainer() const { return ContainerOf<GameScope>(GameScope::ScopeName); }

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
    platform::Container* hub = ContainerOf<MetagameScope>(MetagameScope::ScopeName);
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

bool Autoplay::ContinueAction() {
    HubAction& action = *_action;
    if (action.next >= action.buttons.size()) {
        if (action.done) action.done();
        _action.reset();
        return false;
    }
    const std::string& button = action.buttons[action.next];
    const bool tap = button == TapScreen;
    if (tap) TapAside();
    if (tap || PressNamed(button)) {
        ++action.next;
        action.since = _runtime.frameCount();
        _lastProgress = action.since;
        if (action.next == action.buttons.size()) {
            if (action.done) action.done();
            _action.reset();
        }
        return true;
    }
    // A tap made while a page was still changing can be lost: the one before is given again.
    const int32_t waited = _runtime.frameCount() - action.since;
    if (action.next > 0 && waited > 0 && waited % RepressFrames == 0) {
        const std::string& before = action.buttons[action.next - 1];
        if (before == TapScreen) {
            TapAside();
            return true;
        }
        if (PressNamed(before)) return true;
    }
    if (waited >= ActionPatienceFrames) {
        Print("hub: " + action.name + " came to nothing (no " + button + ")");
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

// Better gear: a rarer one, else a higher level.
bool Better(const PlayerStateGearData& a, const PlayerStateGearData& b) {
    const int32_t ra = RarityRank(a.gearRarity), rb = RarityRank(b.gearRarity);
    return ra != rb ? ra > rb : a.gearLevel > b.gearLevel;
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

}  // namespace

bool Autoplay::DoneThisVisit(const std::string& name) const {
    return std::find(_doneThisVisit.begin(), _doneThisVisit.end(), name) != _doneThisVisit.end();
}

std::optional<Autoplay::HubAction> Autoplay::ChooseAction() {
    platform::Container* game = GameContainer();
    if (!game) return std::nullopt;
    auto stateSystem = game->TryResolve<PlayerStateSystem>();
    if (!stateSystem) return std::nullopt;
    const PlayerState& state = stateSystem->State();
    auto action = [this](std::string name, std::vector<std::string> buttons) -> std::optional<HubAction> {
        if (DoneThisVisit(name)) return std::nullopt;
        const int32_t frame = _runtime.frameCount();
        for (const auto& [failed, at] : _failed)
            if (failed == name && frame - at < RetryFrames) return std::nullopt;
        _doneThisVisit.push_back(name);
        return HubAction{std::move(name), std::move(buttons), 0, 0, {}};
    };

    // Crates the player holds a keycard for.
    if (Amount(*game, ResourceType::SilverKeycard) > 0)
        if (auto open = action("open a silver crate", {"StoreButton", "SilverCrateKeyButton"})) return open;
    if (Amount(*game, ResourceType::GoldenKeycard) > 0)
        if (auto open = action("open a golden crate", {"StoreButton", "GoldenCrateKeyButton"})) return open;

    // Gear that merges: the merge screen's merge-all takes every merge of one slot, the worn item
    // kept out; its result window waits for a touch.
    for (int32_t t = 0; t <= static_cast<int32_t>(GearType::Weapon); ++t) {
        const GearType type = static_cast<GearType>(t);
        const GearMergePlan plan = GearMergeRules::CalculateMergeAllRecursive(state.gearData, type, EquippedId(state, type));
        if (plan.gearsToCreateMergeAll.empty()) continue;
        const std::string typeName = GearItemHelper::FromEnumToStringGearType(type);
        auto merge = action("merge " + std::to_string(plan.gearsToMergeAll.size()) + " " + typeName + " into " +
                                std::to_string(plan.gearsToCreateMergeAll.size()),
                            {"CharacterButton", "slot_" + typeName, "GoToMerge", "ButtonComponent_MergeAll", "MergeAllContinueButton",
                             TapScreen, "CloseButton"});
        if (!merge) continue;
        const size_t owned = state.gearData.size();
        merge->done = [this, stateSystem, owned, typeName] {
            const size_t now = stateSystem->State().gearData.size();
            if (now < owned) Print("hub: " + typeName + " merged, " + std::to_string(now) + " gear owned");
            else Print("hub: the " + typeName + " merge did not take");
        };
        return merge;
    }

    // Gear into empty slots and better gear in place of what is worn.
    for (int32_t t = 0; t <= static_cast<int32_t>(GearType::Weapon); ++t) {
        const GearType type = static_cast<GearType>(t);
        const std::string& worn = EquippedId(state, type);
        const PlayerStateGearData* wornGear = nullptr;
        const PlayerStateGearData* best = nullptr;
        for (const auto& gear : state.gearData) {
            if (gear.id == worn) wornGear = &gear;
        }
        for (const auto& gear : state.gearData) {
            if (gear.id == worn || GearItemHelper::FromStringToEnumGearType(gear.gearType) != type) continue;
            if (!best || Better(gear, *best)) best = &gear;
        }
        if (!best || (wornGear && !Better(*best, *wornGear))) continue;
        const std::string typeName = GearItemHelper::FromEnumToStringGearType(type);
        std::vector<std::string> buttons{"CharacterButton"};
        // A worn item goes off first: its slot then lists what can take its place.
        if (wornGear) buttons.insert(buttons.end(), {"equipped_gear_" + wornGear->id, "UnequipButton"});
        buttons.insert(buttons.end(), {"slot_" + typeName, "unequipped_gear_" + best->id, "EquipButton"});
        if (auto equip = action("equip " + best->gearRarity + " " + best->gearAssetId + " (" + typeName + ")", std::move(buttons)))
            return equip;
    }

    // The next evolve skill when it can be paid.
    auto evolve = game->TryResolve<IEvolveSystem>();
    if (evolve && FindNamed("EvolveButton")) {
        for (const bool small : {true, false}) {
            if (evolve->IsSkillMaxedOut(small)) continue;
            const int32_t index = small ? evolve->GetCurrentSmallSkillIndex() : evolve->GetCurrentBigSkillIndex();
            if (!evolve->CanAffordSkill(index, small) || !evolve->HasRequiredLevel(index, small)) continue;
            const std::string skill = (small ? "SmallSkill_" : "BigSkill_") + std::to_string(index);
            if (auto buy = action("evolve " + skill + " (" + std::to_string(evolve->GetSkillPrice(index, small)) + " coins)",
                                  {"EvolveButton", skill, "EvolveBuyButton"}))
                return buy;
        }
    }

    // Once a start: the patrol's reward.
    if (!_patrolSeen && FindNamed("PatrolButton")) {
        _patrolSeen = true;
        if (auto patrol = action("look at the patrol", {"PatrolButton"})) return patrol;
    }

    // The weapon levelled as far as the coins and duplicates go, once a start.
    if (!_weaponTried && state.equippedWeaponId != "none" && !state.equippedWeaponId.empty() &&
        Amount(*game, ResourceType::Coins) >= 100 && Amount(*game, ResourceType::GearDuplicates) + state.gearData.size() > 1) {
        auto levelOf = [stateSystem, id = state.equippedWeaponId] {
            for (const auto& gear : stateSystem->State().gearData)
                if (gear.id == id) return gear.gearLevel;
            return 0;
        };
        auto level = action("level up the weapon", {"CharacterButton", "equipped_gear_" + state.equippedWeaponId, "MaxLevelButton",
                                                   "CloseButton"});
        if (level) {
            _weaponTried = true;
            const int32_t before = levelOf();
            const int64_t coins = Amount(*game, ResourceType::Coins);
            level->done = [this, levelOf, before, coins, game] {
                const int32_t after = levelOf();
                if (after > before)
                    Print("hub: weapon at level " + std::to_string(after) + " for " +
                          std::to_string(coins - Amount(*game, ResourceType::Coins)) + " coins");
                else
                    Print("hub: the weapon's next level costs more than the player holds");
            };
            return level;
        }
    }

    // A trial when one is open and not yet beaten, once a start, and the chests of the beaten ones:
    // a trial costs no energy. A map's trial opens a difficulty for each chapter of the map won.
    auto trials = game->TryResolve<ITrialsSystem>();
    if (trials && FindNamed("RaidsButton")) {
        const int32_t live = stateSystem->GetCurrentLiveChapter();
        std::optional<std::pair<int32_t, int32_t>> openTrial;
        for (const TrialChapterData& row : trials->GetAvailableTrialChapters()) {
            for (int32_t d = 0; d < 3 && row.chapterIndex + d < live; ++d) {
                const auto difficulty = static_cast<TrialDifficulty>(d);
                const std::string id = "_c:" + std::to_string(row.chapterIndex) + "_d:" + std::to_string(d);
                const std::string trial = TrialDifficultyName(d) + " trial of map " + std::to_string(row.chapterIndex / 3 + 1);
                if (trials->IsTrialRewardAvailable(row.chapterIndex, difficulty))
                    if (auto chest = action("open the chest of the " + trial, {"RaidsButton", "trialRewardButton" + id})) return chest;
                if (!openTrial && !trials->IsTrialCompleted(row.chapterIndex, difficulty)) openTrial.emplace(row.chapterIndex, d);
            }
        }
        if (openTrial && !_trialTried) {
            const auto [chapter, d] = *openTrial;
            const std::string id = "_c:" + std::to_string(chapter) + "_d:" + std::to_string(d);
            if (auto play = action("play the " + TrialDifficultyName(d) + " trial of map " + std::to_string(chapter / 3 + 1),
                                   {"RaidsButton", "trialOpenInfoButton" + id, "StartButton"})) {
                _trialTried = true;
                return play;
            }
        }
    }

    if (auto road = ChooseRoad()) return road;
    auto datax = game->TryResolve<IDataXConfigSystem>();
    const auto energySource = datax ? datax->ExtraEnergyPopUpDataSource() : nullptr;
    const int64_t cost = energySource && energySource->GetDataCollectionLength() > 0 ? energySource->GetData(0).PlayGameEnergyCost : 5;
    if (Amount(*game, ResourceType::Energy) >= cost) {
        // The play button is on the main page; the bottom bar's button leads there.
        HubAction play{"play chapter " + ChapterName(stateSystem->GetCurrentSelectedChapter()), {}, 0, 0, {}};
        if (FindNamed("MetaPlayButton")) play.buttons = {"MetaPlayButton"};
        else play.buttons = {"MetaButton", "MetaPlayButton"};
        return play;
    }
    // Out of energy: the quests are looked at before the phone goes away, when the start's play
    // has done the most of them. The live-ops event's badge opens them; it shows on the main page.
    if (!_questsSeen) {
        _questsSeen = true;
        constexpr const char* badge = "Badge_*quests*";
        std::vector<std::string> buttons{badge};
        if (!FindNamed(badge) && !FindNamed("MetaPlayButton")) buttons.insert(buttons.begin(), "MetaButton");
        if (auto quests = action("look at the quests", std::move(buttons))) {
            _questTab = 0;
            _questsBeforeClaim = -1;
            return quests;
        }
    }
    return std::nullopt;
}

void Autoplay::TickHub() {
    const int32_t frame = _runtime.frameCount();
    if (frame - _lastPress < HubPressFrames || frame - _topSince < HubReactionFrames) return;
    _lastPress = frame;
    // A player puts the phone away after a while, at the hub.
    if (_setup.now && _setup.plan && (_setup.now() - _startedAt).TotalMinutes() >= DayPlan::MaxStartMinutes) {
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
    if (auto action = ChooseAction()) {
        action->since = frame;
        Print("hub: " + action->name);
        if (_setup.plan) ++_setup.plan->tally().hubActions;
        _action = std::move(action);
        ContinueAction();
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

void Autoplay::NoteProfile() {
    if (!_setup.plan) return;
    platform::Container* game = GameContainer();
    if (!game) return;
    auto& tally = _setup.plan->tally();
    tally.coins = Amount(*game, ResourceType::Coins);
    tally.gems = Amount(*game, ResourceType::Gems);
    if (auto state = game->TryResolve<IPlayerStateSystem>()) {
        tally.playerLevel = state->GetPlayerLevel();
        tally.chaptersWon = state->GetCurrentLiveChapter();
        const auto gear = state->GetGearData();
        tally.gearOwned = static_cast<int32_t>(gear.size());
    }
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
    std::printf("summary: %d starts, %d levels won, %d lost, %d trials, %d revives, %d hub actions, quests done: %d\n",
                plan.StartsBegun(), t.levelsWon, t.levelsLost, t.trialsPlayed, t.revives, t.hubActions, t.questsDone);
    std::printf("profile: %d chapters won, player level %d, %d gear owned, coins %lld, gems %lld\n", t.chaptersWon, t.playerLevel,
                t.gearOwned, static_cast<long long>(t.coins), static_cast<long long>(t.gems));
}

}  // namespace quorvex
