/*
 * Puts the hub state under test on a frame loop that is stepped by hand, with recording fakes for
 * the services around it. HubStateWorld owns the whole set-up: it seeds a player profile, builds a
 * game scope, and makes each hub through MakeHub, whether the game manager or a test asks for it.
 * The hubs, the audio and camera fake and the tutorial fake can write to one shared CallLog, so a
 * test can check the order of events across them. Popups and the level are replaced by states that
 * copy their context into PopupRecorder. The world's switches are read when a hub is made, so they
 * must be set before that; the flags on the hub itself are read at each call.
 */
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/ScopeComponent.h"
#include "platform/messaging/AddBroker.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"

#include "../../App/Scopes/MetagameFakes.h"
#include "App/ChildScope/ChildScopeService.h"
#include "App/Scopes/MetagameScope.h"
#include "Contracts/IGameSceneSystem.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/Evolve/GameStateEvolveOutOfResource.h"
#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/NamedGameState.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/Screens/GameScreenRegistration.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Hub/Chapters/ChaptersMapDependencies.h"
#include "Hub/Chapters/MetaChapterSystem.h"
#include "Hub/LiveOps/GameStateCalendar.h"
#include "Hub/LiveOps/GameStateQuests.h"
#include "Hub/LiveOps/GameStateSellXPopup.h"
#include "Hub/Patrol/PatrolDependencies.h"
#include "Hub/RateUs/GameStateRateUs.h"
#include "Hub/Screens/CharacterScreen.h"
#include "Hub/Screens/EvolveScreen.h"
#include "Hub/Screens/StoreScreen.h"
#include "Hub/Screens/TrialsScreen.h"
#include "Hub/State/GameStateMetagame.h"
#include "Hub/State/HubPopupContexts.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "Level/Screens/SwipeDetection/SwipeDetectionController.h"
#include "Messages/Level/Collecting.h"
#include "Messages/UI/FocusOverlay.h"
#include "Messages/UI/PointerHint.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "UI/UIRootService.h"
#include "src/SellX/Fakes/SellXServiceFakes.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/FakeInventory.h"
#include "support/FakeTimeSystem.h"
#include "support/FakeTimingService.h"
#include "support/RepoContent.h"
#include "support/TestProfile.h"

namespace hubworld {

using namespace quorvex;
using platform::CancellationToken;
using platform::Task;

using CallLog = std::shared_ptr<std::vector<std::string>>;

// Stands for "GameScope": what the hub's scope and state take from their parent.
class HubGameScope : public platform::ScopeComponent {
public:
    // HubStateWorld sets this between AddComponent and Build. Configure calls it without a check,
    // and an empty std::function throws std::bad_function_call.
    std::function<void(platform::ContainerBuilder&)> configure;

protected:
    void Configure(platform::ContainerBuilder& builder) override { configure(builder); }
};

// Music, camera, live-ops and badges of the game scope, recorded.
class RecordingGameServices final : public IAudioSystem, public IGameSceneSystem, public sellxfakes::NoSellXSystem, public sellxfakes::NoBadgeSystem {
public:
    // One object plays four services: MakeHub hands the same instance to the hub as its audio,
    // scene, SellX and badge system. Its counters therefore cover what the hubs of one world did
    // together.
    explicit RecordingGameServices(CallLog log) : _log(std::move(log)) {}
    // The id of the track started last; empty again after StopMusicTrack, so an empty string means
    // that no music is playing.
    std::string musicTrack;
    int stopMusicCount = 0;
    int lifecyclePasses = 0;
    // The badges' last immediate or animated show (true) or hide (false).
    bool badgesShown = true;
    // Immediate and animated calls are counted apart, because `badgesShown` alone can't tell which
    // of the two changed it.
    int badgeShowsImmediate = 0;
    int badgeHidesImmediate = 0;
    int badgeShowsAnimated = 0;
    int badgeHidesAnimated = 0;

    // Loading and effects return tasks that are already complete, so a hub that awaits them goes
    // on in the same frame and a test needs no extra steps for sound.
    Task<> LoadSoundbank(const std::string&, CancellationToken) override { return Task<>::Completed(); }
    void UnloadSoundbank(const std::string&) override {}
    // Starts and stops go to the shared log as well as to the fields: the fields give the present
    // state, the log gives the order against tutorial and hub steps.
    void PlayMusicTrack(const std::string& id) override {
        musicTrack = id;
        _log->push_back("music " + id);
    }
    void StopMusicTrack() override {
        musicTrack.clear();
        ++stopMusicCount;
        _log->push_back("music stop");
    }
    Task<> PlayEffect(const std::string&, float, CancellationToken) override { return Task<>::Completed(); }
    void StopEffect(const std::string&) override {}
    void ToggleChannel(AudioChannel, bool) override {}
    bool GetActiveChannel(AudioChannel) const override { return true; }
    void Pause() override {}
    void Resume() override {}

    platform::Transform* GetQuorvexBackgroundNode() override { return nullptr; }
    platform::Camera* GetQuorvexCamera() override { return nullptr; }
    void EnableQuorvexCamera() override {}
    void DisableQuorvexCamera() override { _log->push_back("camera off"); }
    void InstantiateBackgroundController(CancellationToken) override {}
    void StopMapUpdate() override {}

    bool HasPendingTransitions() override { return false; }
    // Counts each call and ignores the flag, so the count doesn't tell one kind of pass from
    // another.
    void ProcessLifecycle(bool) override { ++lifecyclePasses; }

    void HideAllImmediate() override {
        badgesShown = false;
        ++badgeHidesImmediate;
    }
    void ShowAllImmediate() override {
        badgesShown = true;
        ++badgeShowsImmediate;
    }
    Task<> ShowAllAnimated(CancellationToken) override {
        badgesShown = true;
        ++badgeShowsAnimated;
        return Task<>::Completed();
    }
    Task<> HideAllAnimated(CancellationToken) override {
        badgesShown = false;
        ++badgeHidesAnimated;
        return Task<>::Completed();
    }
    Task<SellXEventScopeId> GetBadgeClick(CancellationToken token) override {
        // No badge is ever clicked: the wait lasts until the token is cancelled. The throw after
        // it means the coroutine can end only by exception, so no SellXEventScopeId has to be made
        // up.
        co_await platform::Never(token);
        throw platform::OperationCanceledException();
    }

private:
    CallLog _log;
};

// The hub tutorial switched on or off, with a step list of its own; the gate and the input are logged.
class RecordingTutorial final : public IMetagameTutorialSystem {
public:
    explicit RecordingTutorial(CallLog log) : _log(std::move(log)) {}
    bool enabled = true;
    // Read by IsTutorialCompleted alone. It is separate from HubStateWorld::completedSteps, which
    // answers the tutorial requests; a step added to one of the sets does not show up in the
    // other.
    std::set<TutorialType> completed;
    // The answer IsInputValid gives for every button. The "gate" line is logged before the answer
    // is returned, so a refused press leaves its trace too.
    bool gateOpen = true;
    // The store's due step, asked on each fetch; none while empty.
    std::function<PageTutorial()> storeTutorial;
    // The character page's due step, asked on each fetch; none while empty.
    std::function<PageTutorial()> characterTutorial;
    // The evolve page's due step, asked on each fetch; none while empty.
    std::function<PageTutorial()> evolveTutorial;
    // Set by the test. Here only ResetCurrentTutorialType and HideRookieCalendarEventTutorial
    // change it, both back to None; ProcessUserInput logs the press but does not move the tutorial
    // on.
    TutorialType current = TutorialType::None;
    bool playing = false;
    bool leaderboardActive = false;
    MetaTutorial metaTutorial;

    TutorialType currentTutorialType() const override { return current; }
    bool isLeaderboardTutorialActive() const override { return leaderboardActive; }
    void ResetCurrentTutorialType() override {
        _log->push_back("tutorial reset");
        current = TutorialType::None;
    }
    void Initialize(IMetaGameViewSystem*) override {}
    void InjectMetagameHudScreens(MetagameResourceHudScreen*, BottomHudScreen*) override {}
    // The hook runs anew on each fetch, so it can give a step the first time and none later.
    // Without a hook the fetch yields a default PageTutorial, which stands for no step due.
    PageTutorial FetchCurrentEvolveTutorial() override { return evolveTutorial ? evolveTutorial() : PageTutorial{}; }
    PageTutorial FetchCurrentStoreTutorial() override { return storeTutorial ? storeTutorial() : PageTutorial{}; }
    PageTutorial FetchCurrentCharacterTutorial() override { return characterTutorial ? characterTutorial() : PageTutorial{}; }
    MetaTutorial FetchCurrentMetaTutorial() override { return metaTutorial; }
    void InjectCharacterTutorialGear(platform::Transform* gear) override {
        // Logs the name of the object that carries the transform, or "none" for a null pointer, so
        // a test can tell which target was handed over and also that a target was withdrawn.
        _log->push_back(std::string("character tutorial gear ") + (gear ? gear->gameObject()->name : "none"));
    }
    void InjectCharacterEquipButton(platform::Transform*) override {}
    void InjectCalendarEventBadge(platform::Transform*) override {}
    void InjectEvolveSkillComponent(EvolveSkillComponent*) override {}
    void InjectEvolveBuyButton(EvolveButtonComponent*) override {}
    // The task argument is ignored; what counts for the log is the button the store offers as the
    // target.
    void InjectStoreDependencies(Task<>, platform::Transform* silvercrateButton) override {
        _log->push_back(std::string("store tutorial target ") + (silvercrateButton ? silvercrateButton->gameObject()->name : "none"));
    }
    void InjectCharacterWeaponSlot(platform::Transform* slot) override {
        _log->push_back(std::string("character tutorial slot ") + (slot ? slot->gameObject()->name : "none"));
    }
    bool IsTutorialCompleted(TutorialType type) override { return completed.count(type) != 0; }
    bool IsTutorialEnabled() override { return enabled; }
    bool IsTutorialPlaying() override { return playing; }
    bool IsInputValid(const ButtonClickedMessage& button, CancellationToken) override {
        _log->push_back("gate " + button.buttonName);
        return gateOpen;
    }
    void HideRookieCalendarEventTutorial() override {
        _log->push_back("tutorial calendar step done");
        current = TutorialType::None;
    }
    void CompleteLeaderboardTutorialTransition() override {}
    Task<> ProcessUserInput(std::string buttonName, CancellationToken) override {
        _log->push_back("tutorial input " + buttonName);
        return Task<>::Completed();
    }
    // The Show steps complete at once and log nothing, so no tutorial presentation can hold up a
    // caller that awaits one.
    Task<> ShowWelcomeToMetaTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowRookieCalendarEventTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowMetaGoodLuckTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowEvolveComponentTapTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowEvolveComponentBuyTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowStoreScreenTapTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowBuySilvercrateTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowCharacterScreenTapTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowCharacterEquipStepOneTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowCharacterEquipStepTwoTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowCharacterEquipStepThreeTutorial(CancellationToken) override { return Task<>::Completed(); }
    Task<> ShowLeaderboardTutorial(CancellationToken) override { return Task<>::Completed(); }

private:
    CallLog _log;
};

// Stands in for one of the hub's pages: each step runs its hook when set, the page's own otherwise.
class RecordingPage final : public IHubPage {
public:
    // Keeps a plain reference, so the wrapped page must outlive this object.
    explicit RecordingPage(IHubPage& page) : _page(page) {}
    // A hook replaces the page's step entirely. It may still run that step by calling `page()`;
    // calling the same method on this object instead would enter the hook again without end.
    std::function<Task<>(ActiveScreen, CancellationToken)> enter;
    std::function<Task<>(ActiveScreen, CancellationToken)> leave;
    std::function<Task<bool>(std::string, CancellationToken)> input;

    Task<> Enter(ActiveScreen previous, CancellationToken token) override {
        return enter ? enter(previous, std::move(token)) : _page.Enter(previous, std::move(token));
    }
    Task<> Leave(ActiveScreen next, CancellationToken token) override {
        return leave ? leave(next, std::move(token)) : _page.Leave(next, std::move(token));
    }
    Task<bool> ProcessInput(std::string name, CancellationToken token) override {
        return input ? input(std::move(name), std::move(token)) : _page.ProcessInput(std::move(name), std::move(token));
    }
    IHubPage& page() const { return _page; }

private:
    IHubPage& _page;
};

// Logs "reward check" each time the weekly reward starts reading its settings; forwards to the
// hub's own settings, and holds none while it has none.
class LoggingLeaderboardSettings final : public IDataSource<LeaderboardData> {
public:
    // A null `inner` is allowed: the source then gives an empty subscription, default data and
    // length 0, and says it is not available.
    LoggingLeaderboardSettings(std::shared_ptr<IDataSource<LeaderboardData>> inner, CallLog log)
        : _inner(std::move(inner)), _log(std::move(log)) {}
    [[nodiscard]] platform::Subscription SubscribeOnDataChanged(DataChangedHandler handler) override {
        return _inner ? _inner->SubscribeOnDataChanged(std::move(handler)) : platform::Subscription{};
    }
    LeaderboardData GetData(const int32_t& index) override {
        return _inner ? _inner->GetData(index) : LeaderboardData{};
    }
    int32_t GetDataCollectionLength() override {
        // Written before the null check, so a check of the reward is visible even in a hub that
        // has no leaderboard settings.
        _log->push_back("reward check");
        return _inner ? _inner->GetDataCollectionLength() : 0;
    }
    bool IsAvailable() override { return _inner && _inner->IsAvailable(); }

private:
    std::shared_ptr<IDataSource<LeaderboardData>> _inner;
    CallLog _log;
};

// The hub with the operations of the pages and chores not built yet standing as recording stubs.
// With `real` set, the navigation, input, level-start and pip operations are the hub's own.
class RecordingHub final : public GameStateMetagame {
public:
    RecordingHub(GameStateMetagameServices services, CallLog log)
        : GameStateMetagame(std::move(services)), _log(std::move(log)), _store(*_storePage),
          _character(*_characterPage), _meta(*_metaPage), _trials(*_trialsPage), _evolve(*_evolvePage) {
        HubWeeklyReward::Dependencies weekly = WeeklyRewardDependencies();
        // The wrapper takes the old source before the assignment stores the wrapper in the same
        // field, so it forwards to the hub's own settings and not to itself. The other
        // dependencies of the reward stay as the hub gave them.
        weekly.leaderboardData = std::make_shared<LoggingLeaderboardSettings>(std::move(weekly.leaderboardData), _log);
        _weeklyReward = std::make_unique<HubWeeklyReward>(std::move(weekly), static_cast<IHubWeeklyRewardHost&>(*this));
        // The experience step of the entry has tests of its own: without the level table it counts
        // nothing. The first-time flows run only while a match flag is unset.
        HubLevelRewards::Dependencies rewards = LevelRewardsDependencies();
        rewards.playerLevels = nullptr;
        _levelRewards =
            std::make_unique<HubLevelRewards>(std::move(rewards), static_cast<IHubLevelRewardsHost&>(*this));
        RecordPages();
    }

    // Replace the hub scope's tutorial and rate-us service as soon as the entry has resolved them.
    std::shared_ptr<IMetagameTutorialSystem> tutorial;
    std::shared_ptr<IRateUsSystem> rateUs;
    // Logs each HideUI and ShowUI with its three flags ("hide ui 110").
    bool logUi = false;
    // The Meta page's handler; completes at once with false when empty.
    std::function<Task<bool>(const std::string&)> metaHandler;
    int pipRefreshes = 0;
    // The targets passed to ActivateVisuals, in call order and with repeats. They are recorded
    // without `real` too, when nothing is actually activated.
    std::vector<MainScreenTo> activated;
    // Covers the HUD input, the swipe, the Meta page's input, the pips, the Meta interface and the
    // visuals. It does not cover the entries and exits of the pages, which have flags of their
    // own. It is read at each call, so it can be switched on a hub that already exists.
    bool real = false;
    // Runs the store page's own entry and pip, whatever `real` says.
    bool realStorePage = false;
    // Runs the character page's own entry and input, whatever `real` says.
    bool realCharacterPage = false;
    // The page entries and outros of the other pages, and the badge calls of the live-ops part.
    std::vector<std::string> pages;
    // Follows the HideBadges and ShowBadges overrides. These do not call the base, so the badge
    // counters in RecordingGameServices do not move through them.
    bool badgesHidden = false;
    // What the store page's entry makes its screen, when set.
    platform::ObjectRef<StoreScreen> storeForEntry;

    // These setters let a test put the hub into a given state directly, without running the screen
    // switch or the unlock that would normally lead there.
    void SetSwitchingScreen(bool switching) { navigation().SetSwitchingScreen(switching); }
    void SetActiveScreen(ActiveScreen screen) { navigation().SetActiveScreen(screen); }
    void SetEvolveUnlocked(bool unlocked) { _evolvePage->SetUnlocked(unlocked); }
    void SetUIVisible(bool visible) { _isUIVisible = visible; }
    bool isSwipeSubscribed() const { return navigation().isSwipeSubscribed(); }
    const std::optional<SwipeDirection>& lastSwipe() const { return navigation().lastSwipe(); }
    void SetSwipe(SwipeDirection direction) { navigation().SetSwipe(direction); }
    bool isLocalizationChanged() const { return _isLocalizationChanged; }
    bool isSellXProcessingBlocked() const { return _isSellXProcessingBlocked; }
    void SetSellXProcessingBlocked(bool blocked) { _isSellXProcessingBlocked = blocked; }

    using GameStateMetagame::EnterQuorvexAutomatically;
    HubLevelStart& levelStart() { return *_levelStart; }
    HubLiveOps& liveOps() { return *_liveOps; }
    using GameStateMetagame::GetTargetScreenFromSwipe;
    using GameStateMetagame::SwitchToScreen;
    using GameStateMetagame::TryEnterQuorvex;
    HubButtonPips& buttonPips() { return *_buttonPips; }

    Task<> HideUI(bool animated, bool includeBadges, bool includeResources, CancellationToken token) override {
        // Logged before the base runs, so this line stands ahead of what the base's own steps add
        // to the log. Unlike most overrides here, this one and ShowUI always go on to the base.
        if (logUi) _log->push_back("hide ui " + UiFlags(animated, includeBadges, includeResources));
        return GameStateMetagame::HideUI(animated, includeBadges, includeResources, std::move(token));
    }
    Task<> ShowUI(bool animated, bool includeBadges, bool includeResources, CancellationToken token) override {
        if (logUi) _log->push_back("show ui " + UiFlags(animated, includeBadges, includeResources));
        return GameStateMetagame::ShowUI(animated, includeBadges, includeResources, std::move(token));
    }
    // One digit for each flag, in the order animated, badges, resources: (true, true, false) gives
    // "110" and (false, false, true) gives "001". The braces build the string from three
    // characters.
    static std::string UiFlags(bool a, bool b, bool c) { return std::string{a ? '1' : '0', b ? '1' : '0', c ? '1' : '0'}; }
    // Counts the refreshes; the store's mark is the hub's own only with `real` or `realStorePage`.
    void RefreshButtonPips() override {
        // Counted before the choice below, so `pipRefreshes` means the same in every mode.
        ++pipRefreshes;
        if (real || realStorePage) return GameStateMetagame::RefreshButtonPips();
        _buttonPips->UpdateEvolveButtonExclaimerState();
        _buttonPips->UpdatePatrolButtonRedPipState();
    }
    Task<bool> ProcessGeneralInput(std::string name, CancellationToken token) override {
        // The log line must come before the call below, which moves `name` away. Without `real`
        // the answer is false, while the log still shows that the input got as far as the HUD.
        _log->push_back("hud " + name);
        if (real) return GameStateMetagame::ProcessGeneralInput(std::move(name), std::move(token));
        return Task<bool>::FromResult(false);
    }
    Task<> ProcessSwipe(CancellationToken token) override {
        _log->push_back("swipe");
        if (real) return GameStateMetagame::ProcessSwipe(std::move(token));
        return Task<>::Completed();
    }

    // The store page's entry points, as the page switch and the input dispatch call them.
    Task<> EnterStore(ActiveScreen prevScreen, CancellationToken token) {
        // The active screen is set before the entry starts, so whatever the entry runs already
        // sees the store as active.
        navigation().SetActiveScreen(ActiveScreen::Store);
        return Page(ActiveScreen::Store).Enter(prevScreen, std::move(token));
    }
    Task<> LeaveStore(ActiveScreen nextScreen, CancellationToken token) {
        return Page(ActiveScreen::Store).Leave(nextScreen, std::move(token));
    }
    Task<bool> StoreInput(std::string name, CancellationToken token) {
        return Page(ActiveScreen::Store).ProcessInput(std::move(name), std::move(token));
    }
    StoreScreen* storeScreen() const { return _storePage->screen(); }

    // The character page's entry points, as the page switch and the input dispatch call them.
    Task<> EnterCharacter(CancellationToken token) {
        navigation().SetActiveScreen(ActiveScreen::Character);
        return Page(ActiveScreen::Character).Enter(ActiveScreen::Meta, std::move(token));
    }
    void LeaveCharacter() { static_cast<void>(Page(ActiveScreen::Character).Leave(ActiveScreen::Meta, {})); }
    Task<bool> CharacterInput(std::string name, CancellationToken token) {
        return Page(ActiveScreen::Character).ProcessInput(std::move(name), std::move(token));
    }
    CharacterScreen* characterScreen() const { return _characterPage->screen(); }
    using GameStateMetagame::characterPage;

protected:
    void TryRemoveBananaFromInventory() override {
        // Serves as a hook inside the entry, at a point where the hub has already resolved its
        // services; a swap made earlier would be lost to that resolve. The base is not called, so
        // its own step on the inventory does not take place in these hubs.
        if (tutorial) _metagameTutorialSystem = tutorial;
        if (rateUs) _rateUsSystem = rateUs;
    }
    void SetMetaUiActive(bool active) override {
        // The switch is logged in both modes, but without `real` the interface itself stays as it
        // was.
        _log->push_back(active ? "meta ui on" : "meta ui off");
        if (real) GameStateMetagame::SetMetaUiActive(active);
    }
    void ActivateVisuals(MainScreenTo to) override {
        activated.push_back(to);
        if (real) GameStateMetagame::ActivateVisuals(to);
    }
    // The level rewards begin by reading what the level left.
    const PostGameResourcesData& postGameResources() const override {
        // Allowed in a const method because the constness covers the shared pointer, not the
        // vector behind it. A line is written on each read, so the number of "rewards" lines is
        // the number of reads, not of reward runs.
        _log->push_back("rewards");
        return GameStateMetagame::postGameResources();
    }
    Task<> HideBadges(CancellationToken) override {
        badgesHidden = true;
        pages.push_back("hide badges");
        return Task<>::Completed();
    }
    Task<> ShowBadges(CancellationToken) override {
        badgesHidden = false;
        pages.push_back("show badges");
        return Task<>::Completed();
    }

public:
    // The evolve and trials pages run their own entry, exit and input with these set.
    bool realEvolvePage = false;
    // HubStateWorld has no switch for this flag or for `realEvolvePage`, so both must be set on
    // the hub itself, before the page is entered.
    bool realTrialsPage = false;
    using GameStateMetagame::evolvePage;
    using GameStateMetagame::IsEvolveLocked;
    using GameStateMetagame::RefreshTrialsContent;
    EvolveScreen* evolveScreen() const { return _evolvePage->screen(); }
    TrialsScreen* trialsScreen() const { return _trialsPage->screen(); }
    using GameStateMetagame::trialsPage;

private:
    // The stand-ins log the entries and exits the tests follow, and run a page's own steps only
    // where its flag (or `real`, for the Meta page's input) asks for them.
    void RecordPages() {
        _store.enter = [this](ActiveScreen previous, CancellationToken token) {
            // The line is added before the page's own entry runs, so it is there even if that
            // entry waits or throws. Screens are written as the number of their enum value.
            pages.push_back("enter store from " + std::to_string(static_cast<int>(previous)));
            if (realStorePage) return _store.page().Enter(previous, std::move(token));
            // The page's own entry is skipped here, so a test that needs a store screen afterwards
            // supplies one through `storeForEntry`. Without one the page keeps the screen it had.
            if (storeForEntry.Get()) _storePage->SetScreen(storeForEntry);
            return Task<>::Completed();
        };
        _character.enter = [this](ActiveScreen previous, CancellationToken token) {
            pages.push_back("enter character");
            if (realCharacterPage) return _character.page().Enter(previous, std::move(token));
            return Task<>::Completed();
        };
        _character.input = [this](std::string name, CancellationToken token) {
            // Input goes to the shared log and not to `pages`, so that its place among the "gate",
            // "hud" and "page" lines shows the order in which the hub offered the press around.
            _log->push_back("character page " + name);
            if (realCharacterPage) return _character.page().ProcessInput(std::move(name), std::move(token));
            return Task<bool>::FromResult(false);
        };
        _meta.input = [this](std::string name, CancellationToken token) {
            _log->push_back("page " + name);
            // Three cases: the page's own handler with `real`, else the test's `metaHandler`, else
            // false. `name` is moved only in the branch that returns at once, so the handler below
            // still gets it whole.
            if (real) return _meta.page().ProcessInput(std::move(name), std::move(token));
            return metaHandler ? metaHandler(name) : Task<bool>::FromResult(false);
        };
        _evolve.enter = [this](ActiveScreen previous, CancellationToken token) {
            pages.push_back("enter evolve");
            if (realEvolvePage) return _evolve.page().Enter(previous, std::move(token));
            return Task<>::Completed();
        };
        _evolve.leave = [this](ActiveScreen next, CancellationToken token) {
            // Names the screen that comes next, so a test can check the direction of the switch as
            // well as the exit.
            pages.push_back("leave evolve for " + std::to_string(static_cast<int>(next)));
            if (realEvolvePage) return _evolve.page().Leave(next, std::move(token));
            return Task<>::Completed();
        };
        _trials.enter = [this](ActiveScreen previous, CancellationToken token) {
            pages.push_back("enter trials");
            if (realTrialsPage) return _trials.page().Enter(previous, std::move(token));
            return Task<>::Completed();
        };
        _trials.leave = [this](ActiveScreen next, CancellationToken token) {
            pages.push_back("leave trials");
            if (realTrialsPage) return _trials.page().Leave(next, std::move(token));
            return Task<>::Completed();
        };
        _pages = {&_store, &_character, &_meta, &_trials, &_evolve};
    }

    CallLog _log;
    RecordingPage _store;
    RecordingPage _character;
    RecordingPage _meta;
    RecordingPage _trials;
    RecordingPage _evolve;
};

// The start-up's hand-over: switches to the hub with a default context, as start-up does for a
// returning player.
class StartupRoot final : public GameStateBase<int> {
public:
    explicit StartupRoot(std::shared_ptr<IGameManager> manager) : _manager(std::move(manager)) {}

protected:
    Task<> OnRun(CancellationToken) override {
        // The switch is only queued; the run then completes without waiting for it, and the hub
        // takes over when the manager works through its queue.
        _manager->EnqueueSwitchState<GameStateMetagame>(GameStateMetagameContext{});
        return Task<>::Completed();
    }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<IGameManager> _manager;
};

// Another root state, such as the level: runs until it is switched away.
class ElsewhereRoot final : public GameStateBase<std::string> {
protected:
    // There is no other way out of this state: the run waits for as long as its token is not
    // cancelled.
    Task<> OnRun(CancellationToken token) override { return EndOnCancellation(Wait(token), token); }
    static Task<> Wait(CancellationToken token) { co_await platform::Never(token); }
    void OnSuspend() override {}
    void OnResume() override {}
};

using TutorialCompletedHandler = fakes::Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>;
using TutorialResetHandler = fakes::Handler<ResetTutorialCompletedRequest, ResetTutorialCompletedResponse>;
using TutorialStoreHandler = fakes::Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>;
using TutorialFeatureHandler = fakes::Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>;
using LiveChapterHandler = fakes::Handler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
using GameAnalyticsHandler = fakes::Handler<GameAnalyticsRequest, GameAnalyticsResponse>;
using PointerHintHandler = fakes::Handler<ShowPointerHintRequest, ShowPointerHintResponse>;
using FocusOverlayHandler = fakes::Handler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>;
using LiveMapHandler = fakes::Handler<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>;
using LoadingHandler = fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>;
using TransitionHandler = fakes::Handler<TransitionScreenRequest, TransitionScreenResponse>;

// Forwards to the app's scope service and records the disposals.
class RecordingScopes final : public platform::IRequestHandler<CreateScopeRequest, CreateScopeResponse>,
                              public platform::IRequestHandler<DisposeScopeRequest, DisposeScopeResponse> {
public:
    // Requests are noted before they are forwarded, so one that the service turns down with an
    // exception is recorded as well. HubStateWorld::HubScope asks the service directly and leaves
    // no trace here.
    explicit RecordingScopes(std::shared_ptr<ChildScopeService> service) : _service(std::move(service)) {}
    std::vector<DisposeScopeRequest> disposals;
    int creations = 0;
    CreateScopeResponse Invoke(const CreateScopeRequest& request) override {
        ++creations;
        return _service->Invoke(request);
    }
    DisposeScopeResponse Invoke(const DisposeScopeRequest& request) override {
        disposals.push_back(request);
        return _service->Invoke(request);
    }

private:
    std::shared_ptr<ChildScopeService> _service;
};

// What the hub pushed by name: the state's name and its context, as the fake states saw them.
struct PopupRecorder {
    struct Push {
        std::string name;
        std::any context;
    };
    // In the order in which the popups started to run, since each state adds itself at the start
    // of its run and not when the hub asks for it. A name opened twice is listed twice.
    std::vector<Push> pushes;
    // Told as each popup opens, while the hub is suspended under it.
    std::function<void(const Push&)> onOpen;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Push& push : pushes) names.push_back(push.name);
        return names;
    }
    template <typename TContext>
    const TContext* Last(const std::string& name) const {
        // Searches from the back, so the newest push of that name wins: after Profile(A), Quests,
        // Profile(B) it finds B. The cast needs the exact context type; null means either that the
        // name was never pushed or that its context has another type. The pointer leads into
        // `pushes`, so use it before another popup opens.
        for (auto it = pushes.rbegin(); it != pushes.rend(); ++it)
            if (it->name == name) return std::any_cast<TContext>(&it->context);
        return nullptr;
    }
};

// Stands for a popup or the level state above the hub: records its context, then ends after one
// frame, or, as the level does, runs until it is switched away.
template <typename TContext>
class RecordingPopupState final : public GameStateBase<TContext> {
public:
    RecordingPopupState(std::string name, std::shared_ptr<PopupRecorder> recorder, bool staysOpen)
        : _name(std::move(name)), _recorder(std::move(recorder)), _staysOpen(staysOpen) {}

protected:
    Task<> OnRun(CancellationToken token) override { return GameStateBase<TContext>::EndOnCancellation(Body(token), token); }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    Task<> Body(CancellationToken token) {
        // Copies the context at the start of the run, so it stays readable after the state has
        // ended. std::any requires TContext to be copyable.
        _recorder->pushes.push_back({_name, std::any(this->context())});
        // Runs inside the popup's own run, before its wait. The reference points into `pushes` and
        // may dangle once a further popup is recorded, so a handler that wants to keep the push
        // must copy it.
        if (_recorder->onOpen) _recorder->onOpen(_recorder->pushes.back());
        // Even a popup that closes by itself lasts until the next Update, so the hub is suspended
        // under it across a frame and a test must step the runtime before the hub goes on.
        if (_staysOpen) co_await platform::Never(token);
        else co_await platform::NextFrame(platform::Phase::Update, token);
    }
    std::string _name;
    std::shared_ptr<PopupRecorder> _recorder;
    bool _staysOpen;
};

// Used for the settings, quit and secrets popups, whose context carries nothing to check. Last
// finds their pushes only when it is asked for this type.
struct EmptyPopupContext {};

// TContext must be default constructible, for the run with a default context, and copyable, for
// the recorder.
template <typename TContext>
void RegisterRecordingPopup(platform::ContainerBuilder& builder, std::string name, std::shared_ptr<PopupRecorder> recorder,
                            bool staysOpen = false) {
    auto named = std::make_shared<NamedGameState>();
    named->stateName = name;
    // Makes a new state for each opening. The captures are copies, so the factory doesn't depend
    // on the arguments of this call, while the shared pointer makes all the states write to the
    // same recorder.
    named->create = [name, recorder, staysOpen](platform::IObjectResolver&) -> std::shared_ptr<IGameState> {
        return std::make_shared<RecordingPopupState<TContext>>(name, recorder, staysOpen);
    };
    named->runWithDefaultContext = [](const std::shared_ptr<IGameState>& state, CancellationToken token) {
        // The cast succeeds because `create` above makes a state with this same TContext. A state
        // from another registration would give null here and must not be passed in.
        return std::dynamic_pointer_cast<IGameStateWithContext<TContext>>(state)->Run(TContext{}, std::move(token));
    };
    // The popups are all registered under the one type NamedGameState and are told apart by
    // `stateName` alone, so each name should be registered once.
    builder.RegisterInstance<NamedGameState>(named).As<NamedGameState>();
}

// Where the hubs' hand clocks start (UTC, Unix milliseconds).
inline constexpr int64_t kHandClockStartMs = 1'800'000'000'000;

// The game scope of a hub under the stepped frame loop: the real hub scope with its screens and
// chapter scenes, a real profile, the app's scope service, and recording fakes for the rest.
struct HubStateWorld {
    // Declared first, so it is built before the objects that live on it and destroyed after them.
    // The destructor still steps it.
    platform::Runtime runtime;
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<metafakes::ParticleSystem> particles = std::make_shared<metafakes::ParticleSystem>();
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<fakes::AssetBundles> bundles = metafakes::SceneBundles(6);
    // Member initialisers run in order of declaration: `log` must stay above this line, or the
    // services would be given an empty pointer.
    std::shared_ptr<RecordingGameServices> services = std::make_shared<RecordingGameServices>(log);
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    std::shared_ptr<support::ProfileServices> profileServices = std::make_shared<support::ProfileServices>();
    // Null until the constructor calls MakeProfile. The request handlers read it when they are
    // asked, not when they are installed, so they follow a profile that is made anew.
    std::shared_ptr<PlayerStateSystem> playerState;
    std::shared_ptr<TutorialCompletedHandler> tutorialCompleted = std::make_shared<TutorialCompletedHandler>();
    std::shared_ptr<TutorialResetHandler> tutorialReset = std::make_shared<TutorialResetHandler>();
    // The hub tutorial's player-state and presentation services: the tutorial stays off until
    // `tutorialEnabled` is set before a hub is made; stored steps join `completedSteps`; pointers
    // appear at once and the focus overlay shows until hidden.
    bool tutorialEnabled = false;
    std::shared_ptr<TutorialStoreHandler> tutorialStore = std::make_shared<TutorialStoreHandler>();
    std::shared_ptr<TutorialFeatureHandler> tutorialFeature = std::make_shared<TutorialFeatureHandler>();
    std::shared_ptr<LiveChapterHandler> liveChapterHandler = std::make_shared<LiveChapterHandler>();
    std::shared_ptr<GameAnalyticsHandler> gameAnalytics = std::make_shared<GameAnalyticsHandler>();
    std::shared_ptr<PointerHintHandler> pointerHints = std::make_shared<PointerHintHandler>();
    std::shared_ptr<FocusOverlayHandler> focusOverlays = std::make_shared<FocusOverlayHandler>();
    // The leaderboard settings the hub scope's services read (off unless a test switches it on).
    std::shared_ptr<fakes::OneRecord<LeaderboardData>> leaderboardSettings =
        std::make_shared<fakes::OneRecord<LeaderboardData>>();
    std::shared_ptr<fakes::Handler<PlaySoundRequest, PlaySoundResponse>> sounds = std::make_shared<fakes::Handler<PlaySoundRequest, PlaySoundResponse>>();
    std::shared_ptr<LiveMapHandler> liveMap = std::make_shared<LiveMapHandler>();
    std::shared_ptr<LoadingHandler> loading = std::make_shared<LoadingHandler>();
    std::shared_ptr<TransitionHandler> transition = std::make_shared<TransitionHandler>();
    std::shared_ptr<support::FakeTimingService> timing = std::make_shared<support::FakeTimingService>();
    std::shared_ptr<SwipeDetectionController> swipes = std::make_shared<SwipeDetectionController>();
    std::shared_ptr<platform::GameObject> hubTemplate;
    std::shared_ptr<ChildScopeService> scopeService;
    std::shared_ptr<RecordingScopes> scopes;
    // A plain pointer to a component whose life belongs to its game object. A test may destroy
    // that object itself, which is why the destructor asks before it does so.
    HubGameScope* game = nullptr;
    // Written by the tutorial store handler and read by the completed handler, so a step the hub
    // stores is reported as done from then on. Tests can fill it beforehand to skip steps.
    std::set<TutorialType> completedSteps;
    std::vector<SelectedBottomHudComponent> featureUnlocks;
    // Optional. The unlock is noted in `featureUnlocks` in either case; without a hook it
    // completes at once, while a hook can keep the hub waiting on its task.
    std::function<Task<>(SelectedBottomHudComponent, CancellationToken)> featureUnlock;
    // Looked up each time a hub reports its entry, so unlike the switches below it can also be set
    // or replaced after the hub was made.
    std::function<void(const GameStateMetagameContext&)> onEntered;
    // Adds or replaces services of the next hubs made.
    std::function<void(GameStateMetagameServices&)> addServices;
    // Holds every hub made, by the manager or by NewHub, with the newest at the back. The
    // references keep the hubs alive after they have ended, so their records can still be read,
    // and the destructor cleans up each one.
    std::vector<std::shared_ptr<RecordingHub>> hubs;
    // The pass number reported last by any hub, not a sum over hubs: the first report of a new hub
    // replaces the value left by the one before.
    int64_t loopPasses = 0;
    std::shared_ptr<PopupRecorder> popups = std::make_shared<PopupRecorder>();
    // Hubs made from now on use their own navigation, input, level start and pips.
    bool realHubs = false;
    // Hubs made from now on run the store page's own entry.
    bool realStorePages = false;
    // Hubs made from now on run the character page's own entry and input.
    bool realCharacterPages = false;
    // Stand for the hub scope's tutorial and rate-us service in the hubs made from now on, when set.
    std::shared_ptr<IMetagameTutorialSystem> hubTutorial;
    std::shared_ptr<IRateUsSystem> hubRateUs;
    // Hubs made from now on log their interface's hides and shows.
    bool logHubUi = false;

    explicit HubStateWorld(int32_t liveChapter = 1) {
        // Set before the template and the scopes are built, so that content loaded from here on is
        // looked up in the repository's folder.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        PlayerState profile;
        profile.currentLiveChapter = liveChapter;
        profile.currentSelectedChapter = liveChapter;
        // With the three match tutorials marked as done the first-time flows stay out of the way,
        // and a hub starts as it would for a returning player.
        profile.isFirstMatchTutorialCompleted = true;
        profile.isSecondMatchTutorialCompleted = true;
        profile.isThirdMatchTutorialCompleted = true;
        // The record must be in the storage before MakeProfile below builds the player state on
        // top of it.
        storage->record = profile;
        // This and several callbacks below capture `this`, so the world must stay at its address:
        // do not copy or move it.
        tutorialCompleted->answer = [this](const GetIsTutorialCompletedRequest& request) {
            return GetIsTutorialCompletedResponse{completedSteps.count(request.tutorialType) != 0};
        };
        liveMap->answer = [this](const PlayerStateGetCurrentLiveMapAndChapterRequest&) {
            const int32_t live = playerState->GetCurrentLiveChapter();
            // Three chapters make a map, and both results count from 1: a live chapter of 1 gives
            // 1 and 2, 3 gives 2 and 1, and 5 gives 2 and 3.
            return PlayerStateGetCurrentLiveMapAndChapterResponse{live / 3 + 1, live % 3 + 1, ""};
        };
        tutorialStore->answer = [this](const SetIsTutorialCompletedRequest& request) {
            // The step is stored before the message goes out, so a subscriber that asks at once
            // already gets it as completed. Storing a step again changes nothing in the set but
            // publishes again. Publish needs the container, so this handler works only once the
            // game scope is built.
            completedSteps.insert(request.tutorialType);
            Publish(TutorialStepCompleteMessage{request.tutorialType});
            return SetIsTutorialCompletedResponse{};
        };
        tutorialFeature->answer = [this](const GetIsTutorialFeatureEnabledRequest&) { return GetIsTutorialFeatureEnabledResponse{tutorialEnabled}; };
        liveChapterHandler->answer = [this](const PlayerStateGetCurrentLiveChapterRequest&) {
            return PlayerStateGetCurrentLiveChapterResponse{playerState->GetCurrentLiveChapter()};
        };
        pointerHints->answer = [](const ShowPointerHintRequest&) {
            return ShowPointerHintResponse{[] { return Task<>::Completed(); }, Task<>::Completed()};
        };
        focusOverlays->answer = [](const ShowFocusOverlayRequest& request) {
            // The first value is a function that does nothing, so calling it does not end the task
            // beside it. That task ends only through the cancellation token that came with the
            // request.
            return ShowFocusOverlayResponse{[] {}, platform::Never(request.externalCancellation).ToTask()};
        };
        // Loading and transition screens are done at once, so the hub's entry and exit never wait
        // for a picture.
        loading->answer = [](const LoadingScreenRequest&) { return LoadingScreenResponse{Task<>::Completed()}; };
        transition->answer = [](const TransitionScreenRequest&) { return TransitionScreenResponse{Task<>::Completed()}; };
        hubTemplate = MetagameScope::CreateTemplate();
        // The scope service works from the template's MetagameScope component, so the template has
        // to exist first; `hubTemplate` keeps it alive for as long as the world.
        scopeService = std::make_shared<ChildScopeService>(ChildScopeConfiguration{{hubTemplate->GetComponent<MetagameScope>()}});
        scopes = std::make_shared<RecordingScopes>(scopeService);
        MakeProfile();
        game = platform::GameObject::Create("GameScope")->AddComponent<HubGameScope>();
        // Must be set before Build, which needs the registrations. By now all the handlers and the
        // profile are in place, so nothing resolved from the container meets a half-made world.
        game->configure = [this](platform::ContainerBuilder& builder) { Configure(builder); };
        game->Build();
    }
    ~HubStateWorld() {
        // The order runs from the inside out: the hubs first, while their scopes and services
        // still exist, then the hub scope, then the game scope that is its parent. The last step
        // lets the runtime deal with what the destruction left pending, before the player state is
        // disposed.
        for (auto& hub : hubs) hub->Cleanup();
        scopeService->DisposeScope(MetagameScope::ScopeName, false);
        if (game && !game->IsDestroyed()) platform::Object::Destroy(game->gameObject());
        runtime.Step();
        if (playerState) playerState->Dispose();
    }

    // Can be called again to start a fresh player state over the same storage. Hubs made before
    // that keep the old one; those made afterwards get the new one.
    void MakeProfile() { playerState = support::PlayerStateOver(storage, profileServices, chapters); }

    void Configure(platform::ContainerBuilder& builder) {
        RegisterUIRootService(builder, nullptr);
        RegisterGameScreenSystem(builder, std::make_shared<GameScreenConfiguration>());
        // A message type needs a broker here before a hub can subscribe to it or a test can send
        // it with Publish, since both resolve their end from this container.
        platform::AddBroker<ButtonClickedMessage>(builder);
        platform::AddBroker<AppLifetimeEventMessage>(builder);
        platform::AddBroker<LanguageChangedMessage>(builder);
        platform::AddBroker<ProfileUpdatedMessage>(builder);
        platform::AddBroker<CurrencyChangedMessage>(builder);
        platform::AddBroker<GameStateChangedMessage>(builder);
        platform::AddBroker<TutorialStepCompleteMessage>(builder);
        platform::AddBroker<GlomiteTierCompletedMessage>(builder);
        builder.RegisterInstance<metafakes::ParticleSystem>(particles).As<IParticleSystem>();
        builder.RegisterInstance<fakes::AssetBundles>(bundles).As<IAssetBundleService>();
        builder.RegisterInstance<metafakes::ChapterTable>(chapters).As<IDataSource<ChapterData>>();
        builder.RegisterInstance<LoadingHandler>(loading).As<platform::IRequestHandler<LoadingScreenRequest, LoadingScreenResponse>>();
        builder.RegisterInstance<TutorialCompletedHandler>(tutorialCompleted)
            .As<platform::IRequestHandler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>>();
        builder.RegisterInstance<TutorialStoreHandler>(tutorialStore)
            .As<platform::IRequestHandler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>>();
        builder.RegisterInstance<TutorialFeatureHandler>(tutorialFeature)
            .As<platform::IRequestHandler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>>();
        builder.RegisterInstance<LiveChapterHandler>(liveChapterHandler)
            .As<platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>>();
        builder.RegisterInstance<LiveMapHandler>(liveMap)
            .As<platform::IRequestHandler<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>>();
        builder.RegisterInstance<GameAnalyticsHandler>(gameAnalytics).As<platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>>();
        builder.RegisterInstance<PointerHintHandler>(pointerHints).As<platform::IRequestHandler<ShowPointerHintRequest, ShowPointerHintResponse>>();
        builder.RegisterInstance<FocusOverlayHandler>(focusOverlays)
            .As<platform::IRequestHandler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>>();
        builder.RegisterInstance<fakes::OneRecord<LeaderboardData>>(leaderboardSettings)
            .As<IDataSource<LeaderboardData>>();
        builder.RegisterInstance<fakes::Handler<PlaySoundRequest, PlaySoundResponse>>(sounds)
            .As<platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>>();
        builder.Register<GameManager>(platform::Lifetime::Singleton, [](platform::IObjectResolver& r) {
                   // A shared pointer with an empty owner: it points at the resolver but neither
                   // counts nor deletes it. An owning pointer would be wrong, because the resolver
                   // is not the manager's to free. It stays valid because the manager is a
                   // singleton of this same container.
                   std::shared_ptr<platform::IObjectResolver> scope(std::shared_ptr<void>(), &r);
                   return std::make_shared<GameManager>(scope, r.Resolve<platform::IPublisher<GameStateChangedMessage>>());
               })
            .As<IGameManager>();
        builder.Register<StartupRoot>(platform::Lifetime::Transient,
                                      [](platform::IObjectResolver& r) { return std::make_shared<StartupRoot>(r.Resolve<IGameManager>()); })
            .AsSelf();
        builder.Register<ElsewhereRoot>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<ElsewhereRoot>(); })
            .AsSelf();
        // Code that asks for GameStateMetagame gets a RecordingHub. Being transient, each switch
        // to the hub makes a new one with the settings of that moment and adds it to `hubs`.
        builder.Register<GameStateMetagame>(platform::Lifetime::Transient, [this](platform::IObjectResolver& r) { return MakeHub(r); })
            .AsSelf();
        RegisterRecordingPopup<GameStateProfileContext>(builder, "GameStateProfile", popups);
        RegisterRecordingPopup<GameStateLeaderboardContext>(builder, "GameStateLeaderboard", popups);
        RegisterRecordingPopup<GameStateExtraEnergyContext>(builder, "GameStateExtraEnergy", popups);
        RegisterRecordingPopup<GameStatePatrolContext>(builder, "GameStatePatrol", popups);
        RegisterRecordingPopup<GameStateChaptersMapContext>(builder, "GameStateChaptersMap", popups);
        RegisterRecordingPopup<EmptyPopupContext>(builder, "GameStateSettings", popups);
        RegisterRecordingPopup<EmptyPopupContext>(builder, "GameStateQuit", popups);
        RegisterRecordingPopup<EmptyPopupContext>(builder, "GameStateSecrets", popups);
        // The only popup registered to stay open: it stands for the level, so the hub remains
        // below it until something switches it away.
        RegisterRecordingPopup<GameStateQuorvexContext>(builder, "GameStateQuorvex", popups, true);
        RegisterRecordingPopup<GameStateSellXPopupContext>(builder, "GameStateSellXPopup", popups);
        RegisterRecordingPopup<GameStateCalendarContext>(builder, "GameStateCalendar", popups);
        RegisterRecordingPopup<GameStateQuestsContext>(builder, "GameStateQuests", popups);
        RegisterRecordingPopup<GameStateRateUsContext>(builder, "GameStateRateUs", popups);
        RegisterRecordingPopup<GameStateEvolveOutOfResourceContext>(builder, "GameStateEvolveOutOfResource", popups);
        RegisterRecordingPopup<GameStateTrialsInfoContext>(builder, "GameStateTrialsInfo", popups);
    }

    std::shared_ptr<platform::Container> Container() const { return game->container(); }
    template <typename T>
    std::shared_ptr<T> Resolve() const {
        return Container()->Resolve<T>();
    }

    // Takes the message and root handlers from the resolver and nearly everything else from the
    // world's own fields, so a fake that a test replaces before this call is the one the hub gets.
    std::shared_ptr<RecordingHub> MakeHub(platform::IObjectResolver& r) {
        GameStateMetagameServices s;
        s._currentScope = platform::ObjectRef<platform::ScopeComponent>(game);
        s._gameManager = r.TryResolve<IGameManager>();
        s._loadingScreen = loading;
        // The same recorder serves creation and disposal, so a test can match the two for the
        // hub's scope.
        s._scopeCreator = scopes;
        s._scopeDisposer = scopes;
        s._transitionHandler = transition;
        s._uiRootHandler = r.Resolve<platform::IRequestHandler<UIRootRequest, UIRootResponse>>();
        s._getResourceHudRootHandler = r.Resolve<platform::IRequestHandler<GetResourceHudRootRequest, GetResourceHudRootResponse>>();
        s._getBottomHudRootHandler = r.Resolve<platform::IRequestHandler<GetBottomHudRootRequest, GetBottomHudRootResponse>>();
        s._getIsTutorialCompletedHandler = tutorialCompleted;
        s._setIsTutorialCompletedHandler = tutorialStore;
        s._resetTutorialCompletedHandler = tutorialReset;
        s._liveMapAndChapterHandler = liveMap;
        s._buttonSubscriber = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
        s._appLifetimeEventSubscriber = r.Resolve<platform::ISubscriber<AppLifetimeEventMessage>>();
        s._localizationChangedSubscriber = r.Resolve<platform::ISubscriber<LanguageChangedMessage>>();
        s._profileUpdatedSubscriber = r.Resolve<platform::ISubscriber<ProfileUpdatedMessage>>();
        s._currencySubscriber = r.Resolve<platform::ISubscriber<CurrencyChangedMessage>>();
        s._chapterData = chapters;
        s._playerLevelConfiguration = platform::BuiltinAssets::Load<PlayerLevelConfiguration>("Player/PlayerLevelConfiguration");
        s._timingService = timing;
        s._audioSystem = services;
        s._gameSceneSystem = services;
        s._sellXSystem = services;
        s._badgeSystem = services;
        s._playerStateSystem = playerState;
        s._assetBundleService = bundles;
        s._swipeDetectionController = swipes;
        s._pushFeatureUnlock = [this](SelectedBottomHudComponent component, CancellationToken token) {
            // Recorded before the hook runs, so the hook already finds its own component at the
            // back of `featureUnlocks`.
            featureUnlocks.push_back(component);
            return featureUnlock ? featureUnlock(component, token) : Task<>::Completed();
        };
        s._onEntered = [this](const GameStateMetagameContext& context) {
            if (onEntered) onEntered(context);
        };
        s._onLoopPass = [this](int64_t pass) { loopPasses = pass; };
        // Runs after all the defaults are filled in and just before the hub takes them, so
        // whatever it sets wins.
        if (addServices) addServices(s);
        auto hub = std::make_shared<RecordingHub>(std::move(s), log);
        // The switches are copied once. Changing them on the world later affects the next hubs
        // only; for this one, set the fields on the hub.
        hub->real = realHubs;
        hub->realStorePage = realStorePages;
        hub->realCharacterPage = realCharacterPages;
        // When nothing is set the hub keeps the services its own scope resolves. The replacement
        // takes effect during the entry, not here.
        if (hubTutorial) hub->tutorial = hubTutorial;
        if (hubRateUs) hub->rateUs = hubRateUs;
        hub->logUi = logHubUi;
        hubs.push_back(hub);
        return hub;
    }
    // Makes a hub without the game manager: it is not the manager's current state, and the test
    // has to run it. It is cleaned up with the others all the same.
    std::shared_ptr<RecordingHub> NewHub() { return MakeHub(*Container()); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
    // Steps until the loop has started `passes` passes in all; false after 300 frames.
    bool RunUntilPass(int64_t passes) {
        // Steps only while the count is short. A value left by an earlier hub counts too: with
        // `loopPasses` at 3, RunUntilPass(2) returns true without a step, so set it to 0 before
        // waiting for another hub. The limit of 300 turns a hub that is stuck into a failed check
        // instead of an endless test.
        for (int i = 0; i < 300 && loopPasses < passes; ++i) runtime.Step();
        return loopPasses >= passes;
    }
    template <typename T>
    void Publish(const T& message) {
        // Goes through the game scope's broker, where the hubs subscribe. Resolving fails for a
        // type that Configure has not given a broker.
        Container()->Resolve<platform::IPublisher<T>>()->Publish(message);
    }
    std::shared_ptr<platform::Container> HubScope() const {
        // Turns both ways of having no hub scope into null: a fetch that throws and a fetch that
        // returns an empty reference. A test can so ask for the scope before the hub has entered
        // or after it has gone.
        try {
            auto fetched = scopeService->Invoke(FetchScopeRequest{MetagameScope::ScopeName});
            return fetched.scope.Get() ? fetched.scope->container() : nullptr;
        } catch (const platform::Exception&) {
            return nullptr;
        }
    }
    // Compares whole lines: "music stop" is found, while "music" alone is not. The same holds for
    // LogCount.
    bool LogHas(const std::string& line) const { return std::find(log->begin(), log->end(), line) != log->end(); }
    size_t LogCount(const std::string& line) const { return std::count(log->begin(), log->end(), line); }
};

}  // namespace hubworld
