/*
 * Declares the hub's tutorial system, which pages use through IMetagameTutorialSystem. Pages
 * inject the objects that steps refer to, fetch a sequence and run it, while taps go through
 * IsInputValid and then ProcessUserInput. The current step and two flags link these calls, so a
 * change to one of them affects both what is shown and which taps pass. Initialize has to supply
 * the view system before the calendar step can be offered.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Data/RemoteX/LeaderboardData.h"
#include "DataSource/IDataSource.h"
#include "Game/Tutorial/TutorialSystemBase.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/PlayerState/Chapter.h"

namespace platform {
// A forward declaration is enough here, since the header uses GameObject only through pointers.
class GameObject;
}

namespace quorvex {

// The key that ties guards and rules to a page. A page without rules is simply offered no step.
enum class MetaTutorialPage { Meta, Store, Character, Evolve };

// The hub's first-time tutorial: which step each page offers, the taps that pass while a step is
// current, and the end of steps. Completion is read from and stored in the player state on every
// call, so a step stored anywhere is seen at the next fetch. One instance per hub visit.
class MetagameTutorialSystem final : public TutorialSystemBase,
                                     public IMetagameTutorialSystem,
                                     public std::enable_shared_from_this<MetagameTutorialSystem> {
public:
    using LiveChapterHandler = Handler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
    using LiveMapAndChapterHandler =
        Handler<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>;

    // A null tutorialCompleteSubscriber is accepted; then no message ends the leaderboard
    // transition, and CompleteLeaderboardTutorialTransition or a reset has to.
    MetagameTutorialSystem(
        platform::ObjectRef<TutorialConfiguration> tutorialConfiguration, TooltipHandler tooltipHandler,
        PointerHintHandler pointerHintHandler, GetCompletedHandler getTutorialCompletedHandler,
        SetCompletedHandler setTutorialCompletedHandler, const FeatureEnabledHandler& featureEnabledHandler,
        LocalizationHandler localizationHandler, ScreenLocatorHandler screenLocatorsHandler,
        AnalyticsHandler analyticsHandler,
        const std::shared_ptr<platform::ISubscriber<GlomiteTierCompletedMessage>>& glomiteTierSubscriber,
        ShowFocusOverlayHandler showFocusOverlayHandler, LiveChapterHandler getCurrentLiveChapterHandler,
        LiveMapAndChapterHandler getCurrentLiveMapAndChapterHandler,
        std::shared_ptr<IDataSource<LeaderboardData>> leaderboardDataSource,
        const std::shared_ptr<platform::ISubscriber<TutorialStepCompleteMessage>>& tutorialCompleteSubscriber);

    void Dispose() override;

    TutorialType currentTutorialType() const override { return _currentTutorialType; }
    bool isLeaderboardTutorialActive() const override;
    // Ends a running leaderboard transition as well as the current step. Steps already stored are
    // not touched.
    void ResetCurrentTutorialType() override;
    void Initialize(IMetaGameViewSystem* metaGameViewSystem) override;
    void InjectMetagameHudScreens(MetagameResourceHudScreen* metagameResourceHudScreen,
                                  BottomHudScreen* bottomHudScreen) override;
    // The fetch methods neither start the sequence nor make its step current. The sequence is
    // callable exactly when the flag returned with it is true.
    PageTutorial FetchCurrentEvolveTutorial() override;
    PageTutorial FetchCurrentStoreTutorial() override;
    PageTutorial FetchCurrentCharacterTutorial() override;
    // Returns the step as well; it is None whenever there is no sequence, so the two cannot
    // disagree.
    MetaTutorial FetchCurrentMetaTutorial() override;
    // Only keeps the reference; injecting neither starts nor refreshes a step.
    void InjectCharacterTutorialGear(platform::Transform* tutorialGear) override { _tutorialGearTransform = tutorialGear; }
    void InjectCharacterEquipButton(platform::Transform* equipButton) override { _equipButtonTransform = equipButton; }
    void InjectCalendarEventBadge(platform::Transform* calendarEventBadge) override {
        _calendarEventBadgeTransform = calendarEventBadge;
    }
    void InjectEvolveSkillComponent(EvolveSkillComponent* firstEvolveComponent) override;
    void InjectEvolveBuyButton(EvolveButtonComponent* evolveButtonComponent) override;
    void InjectStoreDependencies(platform::Task<> storeScrollAnimation, platform::Transform* silvercrateButton) override;
    void InjectCharacterWeaponSlot(platform::Transform* weaponSlot) override { _weaponSlotTransform = weaponSlot; }
    // The qualified call is needed: without it this override would call itself without end.
    bool IsTutorialCompleted(TutorialType tutorialType) override { return TutorialSystemBase::IsTutorialCompleted(tutorialType); }
    // While this is false the fetches offer nothing, IsInputValid accepts every tap and
    // ProcessUserInput does nothing.
    bool IsTutorialEnabled() override { return _isFeatureEnabled; }
    bool IsTutorialPlaying() override;
    // A pure check that changes no state, so it may be asked more than once for the same tap. The
    // token is not used.
    bool IsInputValid(const ButtonClickedMessage& button, platform::CancellationToken cancellationToken) override;
    void HideRookieCalendarEventTutorial() override;
    // One of the ways to end the transition, next to ResetCurrentTutorialType and the
    // step-complete message for the leaderboard step.
    void CompleteLeaderboardTutorialTransition() override { _isLeaderboardTutorialTransitioning = false; }
    // The work is done before the call returns, so the task comes back already completed or
    // holding the exception.
    platform::Task<> ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken) override;

    // The sequence table in the .cpp takes the addresses of most Show methods from outside the
    // class, so those have to stay public and keep this exact signature.
    platform::Task<> ShowWelcomeToMetaTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowRookieCalendarEventTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowMetaGoodLuckTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowEvolveComponentTapTutorial(platform::CancellationToken cancellationToken) override;
    // Shares the step EvolveComponentTap with the method above; the flag for the first part
    // decides which of the two a sequence plays.
    platform::Task<> ShowEvolveComponentBuyTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowStoreScreenTapTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowBuySilvercrateTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowCharacterScreenTapTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowCharacterEquipStepOneTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowCharacterEquipStepTwoTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowCharacterEquipStepThreeTutorial(platform::CancellationToken cancellationToken) override;
    platform::Task<> ShowLeaderboardTutorial(platform::CancellationToken cancellationToken) override;
    // Not reached through a fetch, as no fetch rule offers CharacterToMeta. The meta page
    // nevertheless waits for that step to be stored before it offers WelcomeToMeta or
    // MetaGoodLuck.
    platform::Task<> ShowCharacterToMetaTutorial(platform::CancellationToken cancellationToken);
    platform::Task<> ShowEvolveToMetaTutorial(platform::CancellationToken cancellationToken);

    // Set by a tap on a skill of index 0 and kept across ResetCurrentTutorialType.
    bool didCompleteFirstPartOfEvolveTutorial() const { return _didCompleteFirstPartOfEvolveTutorial; }
    bool isLeaderboardTutorialTransitioning() const { return _isLeaderboardTutorialTransitioning; }

private:
    enum class Target : uint8_t { StoreButton, CharacterButton, MetaButton, EvolveButton, WeaponSlot, TutorialGear, FirstEvolveSkill };
    // A step that points at one target: what it sets, stores, lifts and points at.
    struct PointStep {
        TutorialType step;
        bool storedAtStart;
        Target target;
        PointerHintType hintType;
        const char* focusLabel;
    };
    // Nested so that it can read the private handlers and the view system; defined in the .cpp,
    // where its conditions are.
    struct Progress;

    TutorialType FetchStep(MetaTutorialPage page);
    Sequence SequenceOf(TutorialType step);
    bool IsSkillNameOfIndexZero(const std::string& buttonName) const;
    bool PassesStepRule(const std::string& buttonName) const;
    void OnTutorialStepComplete(const TutorialStepCompleteMessage& message);
    // The completion of the step the pressed button ends, as the completion table says.
    void CompleteStepFor(const std::string& buttonName);
    // The analytics events of a step.
    static constexpr const char* kStepStart = "tutorial step start";
    // Sent right after the step is stored, never for a completion row that stores nothing.
    static constexpr const char* kStepCompleted = "tutorial step completed";
    void SendStep(const char* eventName, TutorialType step);
    // Covers the pointer and the overlay but not tooltips, which HideRookieCalendarEventTutorial
    // closes itself.
    void HideStepVisuals();

    // Lifts the object above the focus overlay; the overlay starts in the background.
    void LiftTarget(platform::GameObject* target, const char* focusLabel, platform::CancellationToken token);
    platform::GameObject* TargetObject(Target target) const;
    platform::Transform* PointerLocator(Target target) const;
    platform::Task<> PointAt(platform::Transform* locator, PointerHintType hintType, platform::CancellationToken token);
    static const std::vector<PointStep>& PointSteps();
    platform::Task<> ShowPointStep(PointStep row, platform::CancellationToken token);
    platform::Task<> RunPointStep(TutorialType step, platform::CancellationToken cancellationToken);
    void EndLeaderboardTutorialAtOnce();
    platform::Task<> PlayCharacterToMetaForget(platform::CancellationToken token);
    platform::Task<> WaitForNewTouch(platform::CancellationToken token);

    AnalyticsHandler _analyticsHandler;
    // May be empty; the live chapter then counts as 0 and only the evolve page can still offer a
    // step.
    LiveChapterHandler _getCurrentLiveChapterHandler;
    LiveMapAndChapterHandler _getCurrentLiveMapAndChapterHandler;
    std::shared_ptr<IDataSource<LeaderboardData>> _leaderboardDataSource;
    platform::Subscription _tutorialCompleteSubscription;
    // The key to both the gate and the completion rows. Setting it narrows the accepted taps at
    // once, even before anything is shown.
    TutorialType _currentTutorialType = TutorialType::None;
    // Not owned. The view system has to outlive its use here or be replaced through Initialize, as
    // fetches for the meta page may call it.
    IMetaGameViewSystem* _metaGameViewSystem = nullptr;
    // Kept apart from the current step because the tap on LeaderboardButton clears that step while
    // other buttons must stay refused.
    bool _isLeaderboardTutorialTransitioning = false;
    platform::ObjectRef<MetagameResourceHudScreen> _metagameResourceHudScreen;
    // Read through Get() and checked for null before use, so a tap can be handled before the bar
    // is injected.
    platform::ObjectRef<BottomHudScreen> _bottomHudScreen;
    platform::ObjectRef<EvolveSkillComponent> _firstEvolveComponent;
    platform::ObjectRef<EvolveButtonComponent> _evolveButtonComponent;
    bool _didCompleteFirstPartOfEvolveTutorial = false;
    platform::ObjectRef<platform::Transform> _storeSilvercrateButton;
    // Moved in together with the crate button, so a new injection replaces both.
    platform::Task<> _storeScrollAnimation;
    platform::ObjectRef<platform::Transform> _weaponSlotTransform;
    platform::ObjectRef<platform::Transform> _tutorialGearTransform;
    platform::ObjectRef<platform::Transform> _equipButtonTransform;
    platform::ObjectRef<platform::Transform> _calendarEventBadgeTransform;
};

}  // namespace quorvex
