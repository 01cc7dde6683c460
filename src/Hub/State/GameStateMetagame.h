#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/HubReferences.h"
#include "Contracts/ISwipeDetectionController.h"
#include "Data/ActiveScreen.h"
#include "Data/Gear/GearType.h"
#include "Data/Level/GameStateQuorvexContext.h"
#include "Data/Level/TrialData.h"
#include "Data/Level/TrialDifficulty.h"
#include "Data/MainScreenFrom.h"
#include "Data/MainScreenTo.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/PostGameResourcesData.h"
#include "Data/SellXEventScopeId.h"
#include "Game/Character/InstantiatedGearData.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/GearMerge/GameStateGearInfo.h"
#include "Hub/State/GameStateMetagameServices.h"
#include "Hub/State/HubCharacterPage.h"
#include "Hub/State/HubEvolvePage.h"
#include "Hub/State/HubMetaPage.h"
#include "Hub/State/HubNavigation.h"
#include "Hub/State/HubPageHost.h"
#include "Hub/State/HubStorePage.h"
#include "Hub/State/HubTrialsPage.h"
#include "Messages/Social/Profile.h"
#include "Messages/UI/Screens.h"
#include "Rewards/ResourceDispenser/IResourceDispenserSystem.h"

// The chores the state holds.
#include "Hub/State/HubButtonPips.h"
#include "Hub/State/HubFirstTime.h"
#include "Hub/State/HubLevelRewards.h"
#include "Hub/State/HubLevelStart.h"
#include "Hub/State/HubLiveOps.h"
#include "Hub/State/HubRateUs.h"
#include "Hub/State/HubTutorialFlow.h"
#include "Hub/State/HubWeeklyReward.h"

namespace platform {
class ScopeComponent;
class Sprite;
class Transform;
}

namespace quorvex {

class EvolveScreen;
class IMetaChapterSystem;
class IMetaGameViewSystem;
class IMetagameTutorialSystem;
class IRateUsSystem;
class IResourceLocatorsController;
class ISellXEventReaction;
struct OpenCalendarReaction;
struct OpenQuestsReaction;
struct ShowPopupReaction;
class CharacterScreen;
class DailyCaseComponent;
class MenuScreen;
class MetagameHudScreen;
class MetagameResourceHudScreen;
class StoreScreen;
class TrialsScreen;
class VanScreen;

// What a switch to the hub carries; every field starts false, zero or empty.
struct GameStateMetagameContext {
    bool isFirstBoot = false;
    bool isFromQuorvex = false;
    bool fromQuorvexWithWin = false;
    PostGameResourcesData postGameResourcesData;
    bool fromTrial = false;
    TrialData trialData;
    bool didAdvanceLiveChapter = false;
    // Only honoured together with fromQuorvexWithWin.
    bool shouldUnlockTrialsNow = false;

    std::string ToString() const { return isFromQuorvex ? "hub after a level" : "hub"; }
};

// The hub: the root state between levels. The navigation between the main pages (HubNavigation)
// and each page (HubMetaPage, HubCharacterPage, HubEvolvePage, HubTrialsPage, HubStorePage) are
// classes of their own that the state hosts, as are its chores (HubWeeklyReward, HubLiveOps,
// HubLevelStart, HubFirstTime, HubLevelRewards, HubButtonPips, HubRateUs, HubTutorialFlow); the
// state keeps the entry, the loop and the dispatch, in GameStateMetagame.<Step>.cpp. It creates the
// child scope "MetagameScope" for one run and releases it on every way out.
class GameStateMetagame : public GameStateBase<GameStateMetagameContext>,
                          protected GameStateMetagameServices,
                          protected IHubPageHost,
                          protected IHubNavigationHost,
                          protected IHubMetaPageHost,
                          protected IHubWeeklyRewardHost,
                          protected IHubLiveOpsHost,
                          protected IHubLevelStartHost,
                          protected IHubFirstTimeHost,
                          protected IHubLevelRewardsHost,
                          protected IHubButtonPipsHost,
                          protected IHubRateUsHost,
                          protected IHubTutorialFlowHost,
                          public std::enable_shared_from_this<GameStateMetagame> {
public:
    using Context = GameStateMetagameContext;
    static constexpr const char* HubScopeName = "MetagameScope";
    static constexpr const char* TraceCategory = "GameStateMetagame";
    // The tutorial level's weapon, taken back once the hub is reached.
    static constexpr const char* TutorialWeaponAssetId = "bananagun";

    explicit GameStateMetagame(GameStateMetagameServices services);
    ~GameStateMetagame() override;

    void OnProfileUpdated(const ProfileUpdatedMessage& message);
    // Releases the subscriptions, the hub scope and the music; again does nothing.
    void Cleanup();

    // Dispatch of one click: the tutorial's gate, then the active page's handler and the heads-up
    // display's for the same button.
    platform::Task<bool> ProcessHasInput(ButtonClickedMessage input, platform::CancellationToken token);
    void HandleMenuButtonClick(const ButtonClickedMessage& message);

    ActiveScreen activeScreen() const override { return _navigation->activeScreen(); }
    bool isUIVisible() const { return _isUIVisible; }
    bool isEvolveUnlocked() const { return _evolvePage->isUnlocked(); }
    bool isCleanedUp() const { return _cleanedUp; }
    // Cancelled once the hub is cleaned up.
    platform::CancellationToken lifetimeToken() const override { return _lifetime.Token(); }
    // The interface show task of the last entry (empty before the entry reaches it).
    const platform::Task<>& showUiTask() const { return _showUiTask; }
    MetagameHudScreen* hudScreen() const override;
    MetagameResourceHudScreen* resourceHudScreen() const override;
    BottomHudScreen* bottomHudScreen() const override;
    VanScreen* vanScreen() const override;

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override;
    void OnResume() override;

    // Entry sequence and loop.
    platform::Task<> RunHub(platform::CancellationToken token);
    platform::Task<bool> RunEntry(platform::CancellationToken token);
    // What the entry's screens were set up with, which its later steps go by.
    struct EntryFlags {
        bool isWelcomeToMetaTutorialCompleted = false;
        bool isStoreTutorialCompleted = false;
        bool shouldUnlockTrials = false;
        bool hasReachedChapterAfterOneTwo = false;
        int32_t currentLiveChapter = 0;
    };
    void ResolveHubServices(platform::ScopeComponent& hubScope);
    EntryFlags SetUpEntryUi(platform::CancellationToken token);
    platform::Task<> RunEntryFollowUps(EntryFlags flags, platform::CancellationToken token);
    platform::Task<> RunLoop(platform::CancellationToken token);
    platform::Task<> RunPass(platform::CancellationToken token);
    void RepairCharacterEquipTutorial();
    void SwapTutorialWeapon();
    void CreateAndSetupMainScreens(platform::CancellationToken token);
    void SetUpPlayerLevelBar();
    platform::Task<bool> LoadCurrentChapter(platform::CancellationToken token);
    platform::Task<> UnlockFeature(SelectedBottomHudComponent component, platform::CancellationToken token) override;
    platform::Task<> RunMainPageTutorial(platform::CancellationToken token);
    bool IsTutorialStepCompleted(TutorialType tutorialType) const override;
    // Click subscription, swipe handler, heads-up display, the "META" timer and Cleanup; each
    // only once, so any way out may run them.
    void RunExitSteps();

    // Waits of one pass, in the order the loop starts them.
    platform::Task<> WaitForInput(platform::CancellationToken token);
    platform::Task<> WaitForRateUsTrigger(platform::CancellationToken token);
    platform::Task<> WaitForAppRefocus(platform::CancellationToken token);
    platform::Task<> WaitForStateResume(platform::CancellationToken token);
    platform::Task<> WaitForLocalizationChange(platform::CancellationToken token);
    platform::Task<> WaitForPendingSellXEvents(platform::CancellationToken token);
    platform::Task<> WaitForBadgeClick(platform::CancellationToken token);
    platform::Task<> WaitForSwipe(platform::CancellationToken token);
    void OnAppRefocus();
    void ApplyLocalization();

    // Navigation between the main pages: the navigation's own steps, and what it asks of the
    // state, which routes each page's outro and entry to the page.
    platform::Task<bool> SwitchToScreen(ActiveScreen nextScreen, platform::CancellationToken token) override;
    void DeactivateVisuals(MainScreenFrom mainScreenFrom) override;
    void ActivateVisuals(MainScreenTo mainScreenTo) override;
    platform::Transform* PageScreenTransform(MainScreenTo mainScreenTo) const override;
    platform::Task<> LeavePage(MainScreenFrom page, ActiveScreen nextScreen, platform::CancellationToken token) override;
    platform::Task<> EnterPage(MainScreenTo page, ActiveScreen previousScreen, platform::CancellationToken pageToken) override;
    void OnActivePageChanged() override;
    std::optional<ActiveScreen> GetTargetScreenFromSwipe(SwipeDirection swipeDirection) const;
    virtual platform::Task<> ProcessSwipe(platform::CancellationToken token);
    HubNavigation& navigation() { return *_navigation; }
    const HubNavigation& navigation() const { return *_navigation; }
    platform::Task<> HideUI(bool animated, bool includeBadges, bool includeResources,
                            platform::CancellationToken token) override;
    platform::Task<> ShowUI(bool animated, bool includeBadges, bool includeResources,
                            platform::CancellationToken token) override;

    // Heads-up display input.
    platform::Task<bool> ProcessGeneralInput(std::string inputButtonName, platform::CancellationToken token) override;
    // The displays and locators the popups' contexts carry; empty ones where the hub has none.
    HubReferences CurrentHubReferences() const override;
    platform::Task<> ScrollStore(bool toCoins, platform::CancellationToken token);

    // What the Meta page asks of the hub.
    std::shared_ptr<IMetaChapterSystem> metaChapterSystem() const override { return _metaChapterSystem; }
    const std::string& cachedCountryCode() const override { return _cachedCountryCode; }

    // Level start and energy (HubLevelStart); the first-time flows' start is the seam of their tests.
    platform::Task<> TryEnterQuorvex(platform::CancellationToken token) override;
    platform::Task<> EnterQuorvexAutomatically(platform::CancellationToken token) override;
    void UnblockLiveOps() override { _isSellXProcessingBlocked = false; }

    // What the level rewards read of the switch that brought the hub here.
    const PostGameResourcesData& postGameResources() const override { return context().postGameResourcesData; }

    // Hub tutorial coordination (HubTutorialFlow); the Meta interface's switch is the seam of the tests.
    virtual void SetMetaUiActive(bool active);
    bool HasPendingTutorials() override;
    void TryInjectCalendarEventBadgeForTutorial() override;
    // A resume's weekly reward check, after a delay.
    platform::Task<> DelayedRewardCheck();

    // Hub button pips (HubButtonPips): the marks the entry and each pass refresh, the seam of the tests.
    virtual void RefreshButtonPips();
    void UpdateEvolveButtonExclaimerState() override;
    void UpdatePatrolButtonRedPipState() override;

    // Tutorial weapon removal and country detection.
    virtual void TryRemoveBananaFromInventory();
    virtual platform::Task<> DetectPlayerCountryInBackground(platform::CancellationToken token);

    // The pages, and the one the navigation and the input of a main screen go to.
    HubStorePage& storePage() { return *_storePage; }
    HubCharacterPage& characterPage() { return *_characterPage; }
    HubEvolvePage& evolvePage() { return *_evolvePage; }
    HubTrialsPage& trialsPage() { return *_trialsPage; }
    IHubPage& Page(ActiveScreen screen) const;
    bool IsEvolveLocked() override;
    std::string LocalizeHubText(const std::string& key) const override;
    void RefreshTrialsContent() override;

    // What the pages ask of the hub.
    std::shared_ptr<void> HubLifetime() override;
    std::shared_ptr<IMetagameTutorialSystem> metagameTutorialSystem() const override { return _metagameTutorialSystem; }
    IResourceLocatorsController* resourceLocatorsController() const override { return _resourceLocatorsController; }
    platform::Task<> EnterChosenTrial(TrialData trialData, platform::CancellationToken token) override;

    // The live-ops badges, which the live-ops popups and the Meta page show and hide.
    platform::Task<> ShowBadges(platform::CancellationToken token) override;
    platform::Task<> HideBadges(platform::CancellationToken token) override;
    IScreenSystem* metagameScreenSystem() const override { return _metagameScreenSystem.get(); }

    // The chores the state holds, each on the share of the services it reads.
    void MakeChores();
    HubWeeklyReward::Dependencies WeeklyRewardDependencies() const;
    HubLiveOps::Dependencies LiveOpsDependencies() const;
    HubLevelStart::Dependencies LevelStartDependencies() const;
    HubFirstTime::Dependencies FirstTimeDependencies() const;
    HubLevelRewards::Dependencies LevelRewardsDependencies() const;
    HubButtonPips::Dependencies ButtonPipsDependencies() const;
    HubRateUs::Dependencies RateUsDependencies() const;
    HubTutorialFlow::Dependencies TutorialFlowDependencies() const;

    // What the rate-us prompts ask of the hub.
    std::shared_ptr<IRateUsSystem> rateUsSystem() const override { return _rateUsSystem; }
    std::shared_ptr<IMetaGameViewSystem> metaGameViewSystem() const override { return _metaGameViewSystem; }

    // The hub scope's equip of a gear, which the first-time flows wear their grant with.
    Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse> updateEquippedGearHandler()
        const override {
        return _updateEquippedGearHandler;
    }

    // Hub services, resolved from "MetagameScope" at entry.
    std::shared_ptr<IScreenSystem> _metagameScreenSystem;
    std::shared_ptr<IMetaGameViewSystem> _metaGameViewSystem;
    std::shared_ptr<IRateUsSystem> _rateUsSystem;
    std::shared_ptr<IMetaChapterSystem> _metaChapterSystem;
    std::shared_ptr<IMetagameTutorialSystem> _metagameTutorialSystem;
    Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse> _updateEquippedGearHandler;

    platform::ObjectRef<MetagameHudScreen> _hudScreen;
    platform::ObjectRef<MetagameResourceHudScreen> _resourceHudScreen;
    platform::ObjectRef<BottomHudScreen> _bottomHudScreen;
    platform::ObjectRef<VanScreen> _vanScreen;
    IResourceLocatorsController* _resourceLocatorsController = nullptr;
    std::unique_ptr<HubCharacterPage> _characterPage;
    std::unique_ptr<HubEvolvePage> _evolvePage;
    std::unique_ptr<HubTrialsPage> _trialsPage;
    std::unique_ptr<HubStorePage> _storePage;
    std::unique_ptr<HubMetaPage> _metaPage;
    std::unique_ptr<HubNavigation> _navigation;
    std::unique_ptr<HubWeeklyReward> _weeklyReward;
    std::unique_ptr<HubLiveOps> _liveOps;
    std::unique_ptr<HubLevelStart> _levelStart;
    std::unique_ptr<HubFirstTime> _firstTime;
    std::unique_ptr<HubLevelRewards> _levelRewards;
    std::unique_ptr<HubButtonPips> _buttonPips;
    std::unique_ptr<HubRateUs> _rateUs;
    std::unique_ptr<HubTutorialFlow> _tutorialFlow;
    // By ActiveScreen: the state's own pages, unless a test stands a recording one in.
    std::array<IHubPage*, 5> _pages{_storePage.get(), _characterPage.get(), _metaPage.get(), _trialsPage.get(),
                                    _evolvePage.get()};

    bool _isSuspended = false;
    bool _isLocalizationChanged = false;
    bool _isSellXProcessingBlocked = false;
    bool _isUIVisible = false;
    std::optional<ButtonClickedMessage> _lastButtonEvent;
    std::optional<platform::CancellationTokenSource> _interruptionCancellationTokenSource;
    std::string _cachedCountryCode;
    std::string _cachedCountryName;
    std::function<platform::Task<>(platform::CancellationToken)> _showTutorialCallback;

    // Live for one run of OnRun.
    platform::Subscription _clickSubscription;
    platform::Task<> _showUiTask;

private:
    // Each page's share of the services it is built from.
    static HubStorePage::Dependencies StorePageDependencies(const GameStateMetagameServices& services);
    static HubCharacterPage::Dependencies CharacterPageDependencies(const GameStateMetagameServices& services);
    static HubEvolvePage::Dependencies EvolvePageDependencies(const GameStateMetagameServices& services);
    static HubTrialsPage::Dependencies TrialsPageDependencies(const GameStateMetagameServices& services);
    static HubMetaPage::Dependencies MetaPageDependencies(const GameStateMetagameServices& services);
    static HubNavigation::Dependencies NavigationDependencies(const GameStateMetagameServices& services);

    platform::Subscription _localizationSubscription;
    platform::Subscription _profileSubscription;
    bool _exitStepsRun = false;
    bool _cleanedUp = false;
    // Cancelled by Cleanup: work the hub started without its token stops waiting once it is gone.
    platform::CancellationTokenSource _lifetime;
    int64_t _loopPasses = 0;
};

}  // namespace quorvex
