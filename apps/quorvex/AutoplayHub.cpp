// The autoplay's hub: what a player does between levels.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Autoplay.h"
#include "DayPlan.h"

#include "platform/di/Container.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/input/Input.h"
#include "Messages/UI/Screens.h"

#include "Data/ResourceType.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "Game/Player/IPlayerInventorySystem.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/Player/IPlayerWallet.h"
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
// An action given up is not tried again for this long.
constexpr int32_t RetryFrames = 5 * 60 * 60;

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

platform::Button* FindNamed(const std::string& name) {
    platform::Button* found = nullptr;
    platform::SceneTypeIndex::ForEachActive<platform::Button>([&](platform::Button* button) {
        if (button->isActiveAndEnabled() && button->IsInteractable() && button->gameObject()->name == name) found = button;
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
        if (std::getenv("QUORVEX_AUTOPLAY_TRACE")) {
            std::string names;
            for (const auto& hit : hits) names += " " + (hit.gameObject.Get() ? hit.gameObject->name : std::string("?"));
            std::fprintf(stderr, "trace: tap %s at %.0f,%.0f:%s\n", object->name.c_str(), at.x, at.y, names.c_str());
        }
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
    // The step lets through only the taps that go on with it: a player taps what the finger shows.
    std::vector<platform::Button*> valid;
    int32_t shown = 0;
    platform::SceneTypeIndex::ForEachActive<platform::Button>([&](platform::Button* button) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) return;
        ++shown;
        const std::string& name = button->gameObject()->name;
        if (name != "BackButton" && tutorial->IsInputValid(ButtonClickedMessage{"", name}, {})) valid.push_back(button);
    });
    if (!valid.empty() && static_cast<int32_t>(valid.size()) < shown) {
        platform::Button* target = valid.back();
        TapButton(target);
        return true;
    }
    // A step that waits for a tap anywhere (a tooltip), or for the game.
    if (!tapAnywhere) return false;
    platform::Input::Script().Tap({540.0f, 960.0f});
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
    if (PressNamed(button)) {
        ++action.next;
        action.since = _runtime.frameCount();
        _lastProgress = action.since;
        if (action.next == action.buttons.size()) {
            if (action.done) action.done();
            _action.reset();
        }
        return true;
    }
    if (_runtime.frameCount() - action.since >= ActionPatienceFrames) {
        Print("hub: " + action.name + " came to nothing (no " + button + ")");
        _failed.emplace_back(action.name, _runtime.frameCount());
        _action.reset();
    }
    return false;
}

std::optional<Autoplay::HubAction> Autoplay::ChooseAction() {
    platform::Container* game = GameContainer();
    if (!game) return std::nullopt;
    auto state = game->TryResolve<IPlayerStateSystem>();
    auto datax = game->TryResolve<IDataXConfigSystem>();
    const auto energySource = datax ? datax->ExtraEnergyPopUpDataSource() : nullptr;
    const int64_t cost = energySource && energySource->GetDataCollectionLength() > 0 ? energySource->GetData(0).PlayGameEnergyCost : 5;
    if (state && Amount(*game, ResourceType::Energy) >= cost) {
        const int32_t chapter = state->GetCurrentSelectedChapter();
        HubAction play{"play chapter " + std::to_string(chapter / 3 + 1) + "-" + std::to_string(chapter % 3 + 1), {}, 0, 0, {}};
        // The play button is on the main page; the bottom bar's button leads there.
        if (std::getenv("QUORVEX_AUTOPLAY_TRACE")) {
            std::string names;
            platform::SceneTypeIndex::ForEachActive<platform::Button>([&](platform::Button* b) { names += " " + b->gameObject()->name + (b->isActiveAndEnabled() && b->IsInteractable() ? "" : "(off)"); });
            std::fprintf(stderr, "trace: buttons%s\n", names.c_str());
        }
        play.buttons = {FindNamed("MetaPlayButton") ? "MetaPlayButton" : "MetaButton"};
        return play;
    }
    return std::nullopt;
}

void Autoplay::TickHub() {
    const int32_t frame = _runtime.frameCount();
    if (frame - _lastPress < HubPressFrames || frame - _topSince < HubReactionFrames) return;
    _lastPress = frame;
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
    std::printf("summary: %d starts, %d levels won, %d lost, %d trials, %d revives, %d hub actions\n", plan.StartsBegun(),
                t.levelsWon, t.levelsLost, t.trialsPlayed, t.revives, t.hubActions);
    std::printf("profile: %d chapters won, player level %d, %d gear owned, coins %lld, gems %lld, %d quests done\n", t.chaptersWon,
                t.playerLevel, t.gearOwned, static_cast<long long>(t.coins), static_cast<long long>(t.gems), t.questsDone);
}

}  // namespace quorvex
