/*
 * Decides which first-time tutorial step a hub page offers, which taps get through while a step is
 * current, and what is stored when a step ends. The rules sit in tables inside function statics
 * that the methods walk from top to bottom, so row order is part of the logic. A page fetches a
 * sequence and runs it; taps should pass IsInputValid before ProcessUserInput applies them, since
 * the latter does not repeat that check. Both rely on the current step, the leaderboard transition
 * flag and the flag for the first part of the evolve step, and fetching changes none of these.
 */
#include "Hub/Tutorial/MetagameTutorialSystem.h"

#include <optional>
#include <string_view>
#include <vector>

#include "Constants/ForgetContexts.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "UI/Evolve/EvolveWidgets.h"
#include "Utils/IntExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;
using T = TutorialType;

namespace {

// Eleven characters, against nine for the big skills. IsSkillNameOfIndexZero cuts names at these
// lengths, so button names and constants have to change together.
constexpr std::string_view kSmallSkillPrefix = "SmallSkill_";
constexpr std::string_view kBigSkillPrefix = "BigSkill_";

// Done and NotDone read Condition::step; the other five ignore it. A new value needs its own case
// in Progress::Holds, which otherwise answers false and so blocks the rule that uses it.
enum class Need : uint8_t { Done, NotDone, LiveChapterStarted, ChapterThreeReached, MapTwoReached, PastChapterTwo, MetaPageShown };

struct Condition {
    Need need;
    TutorialType step = TutorialType::None;
};

constexpr Condition Done(TutorialType step) { return {Need::Done, step}; }
constexpr Condition NotDone(TutorialType step) { return {Need::NotDone, step}; }

// Takes the first list by value so that it can grow in place. Order is kept: the conditions of
// `first` are checked before those of `second` and can end the check early.
std::vector<Condition> Join(std::vector<Condition> first, const std::vector<Condition>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The first two entries must remain StoreScreen and BuySilverCrate, because ChainDone cuts them
// off by position.
const std::vector<Condition>& CrateAndChainDone() {
    static const std::vector<Condition> conditions{Done(T::StoreScreen),           Done(T::BuySilverCrate),
                                                   Done(T::CharacterScreen),       Done(T::CharacterEquipStepOne),
                                                   Done(T::CharacterEquipStepTwo), Done(T::CharacterEquipStepThree),
                                                   Done(T::CharacterToMeta)};
    return conditions;
}

const std::vector<Condition>& ChainDone() {
    // Both calls return the same static vector, so the two iterators form a valid range. Skipping
    // two of the seven entries leaves CharacterScreen up to CharacterToMeta.
    static const std::vector<Condition> conditions(CrateAndChainDone().begin() + 2, CrateAndChainDone().end());
    return conditions;
}

// Without them a page offers nothing.
struct PageGuard {
    MetaTutorialPage page;
    std::vector<Condition> when;
};

// The first rule of a page whose `when` holds decides: its step when `offerIf` holds too, else none.
struct FetchRule {
    MetaTutorialPage page;
    TutorialType step;
    std::vector<Condition> when;
    std::vector<Condition> offerIf;
};

// The guards chain the pages: the store opens after StoreScreen, which the meta page offers, and
// the character page after CharacterScreen, which the store offers. Evolve depends on map and
// chapter alone.
const std::vector<PageGuard>& PageGuards() {
    using P = MetaTutorialPage;
    static const std::vector<PageGuard> guards{
        {P::Meta, {{Need::LiveChapterStarted}}},
        {P::Store, {Done(T::StoreScreen), {Need::LiveChapterStarted}}},
        {P::Character, {{Need::LiveChapterStarted}, Done(T::CharacterScreen)}},
        {P::Evolve, {{Need::PastChapterTwo}}},
    };
    return guards;
}

// Within a page the order sets the priority. Take the meta page with the whole crate chain stored
// but neither WelcomeToMeta, RookieCalendarEvent nor EvolveToMeta: on map 1 chapter 2 the rows
// before MetaGoodLuck all fail, so that step is offered if not yet stored; from chapter 3 on
// WelcomeToMeta is found first.
const std::vector<FetchRule>& FetchRules() {
    using P = MetaTutorialPage;
    // RookieCalendarEvent has the page check in `offerIf`, so while the meta page is not shown the
    // fetch ends without a step. In `when` the same check would let the search fall through to
    // MetaGoodLuck.
    static const std::vector<FetchRule> rules{
        {P::Meta, T::StoreScreen, {NotDone(T::StoreScreen)}, {}},
        {P::Meta,
         T::WelcomeToMeta,
         Join({NotDone(T::WelcomeToMeta), NotDone(T::RookieCalendarEvent), {Need::ChapterThreeReached}}, CrateAndChainDone()),
         {}},
        {P::Meta, T::RookieCalendarEvent, {NotDone(T::RookieCalendarEvent), Done(T::EvolveToMeta)}, {{Need::MetaPageShown}}},
        {P::Meta,
         T::LeaderboardTutorial,
         {NotDone(T::LeaderboardTutorial), {Need::MapTwoReached}, Done(T::EvolveComponentTap), Done(T::RookieCalendarEvent)},
         {}},
        {P::Meta, T::MetaGoodLuck, Join({NotDone(T::MetaGoodLuck)}, ChainDone()), {}},
        {P::Store, T::BuySilverCrate, {NotDone(T::BuySilverCrate)}, {}},
        {P::Store, T::CharacterScreen, {NotDone(T::CharacterScreen)}, {}},
        {P::Character, T::CharacterEquipStepOne, {NotDone(T::CharacterEquipStepOne)}, {}},
        {P::Character, T::CharacterEquipStepTwo, {NotDone(T::CharacterEquipStepTwo)}, {}},
        {P::Character, T::CharacterEquipStepThree, {NotDone(T::CharacterEquipStepThree)}, {}},
        {P::Evolve, T::EvolveComponentTap, {NotDone(T::EvolveComponentTap)}, {}},
        {P::Evolve, T::EvolveToMeta, {NotDone(T::EvolveToMeta)}, {}},
    };
    return rules;
}

// The names a tap must have while the step is current; a step without a row lets every name on.
struct GateRule {
    TutorialType step;
    // Views of string literals, which live as long as the program; a view of a temporary string
    // would dangle in the static table.
    std::vector<std::string_view> names;
    std::vector<std::string_view> prefixes;
    // A skill name of index 0 passes too, until the first part of the evolve step is done.
    bool firstSkill = false;
};

// RookieCalendarEvent, LeaderboardTutorial and MetaGoodLuck have no row, as IsInputValid limits
// their taps itself. CharacterEquipStepTwo needs both prefixes, since a name like "unequipped_3"
// does not begin with "equipped".
const std::vector<GateRule>& GateRules() {
    static const std::vector<GateRule> rules{
        {T::WelcomeToMeta, {"EvolveButton"}, {}},
        {T::EvolveComponentTap, {"EvolveBuyButton"}, {}, true},
        {T::StoreScreen, {"StoreButton"}, {}},
        {T::BuySilverCrate, {"SilverCrateKeyButton"}, {}},
        {T::CharacterScreen, {"CharacterButton"}, {}},
        {T::CharacterEquipStepOne, {"slot_Weapon"}, {}},
        {T::CharacterEquipStepTwo, {}, {"unequipped", "equipped"}},
        {T::CharacterEquipStepThree, {"EquipButton"}, {}},
        {T::CharacterToMeta, {"MetaButton"}, {}},
        {T::EvolveToMeta, {"MetaButton"}, {}},
    };
    return rules;
}

enum class Extra : uint8_t { None, HideStoreUnlockAnimation, HideTooltips, StartLeaderboardTransition };

// The end of a step by the tap that completes it: what is stored (reported when stored), the step
// afterwards and what else happens. Prefix rows come first, as their names win over exact ones.
struct Completion {
    std::string_view button;
    bool prefix;
    // The step the row applies to; None for any step.
    TutorialType during;
    // None stores nothing and also sends no completion event.
    TutorialType stores;
    // When true the step stays current and `next` is not read.
    bool keepsCurrent;
    // None leaves no step current, and ProcessUserInput then ignores taps until a step is set
    // again.
    TutorialType next;
    Extra extra;
};

// StoreButton moves straight on to BuySilverCrate, so the gate asks for SilverCrateKeyButton from
// then on. That button's row keeps its step, so other names stay refused even after the crate step
// is stored. The MetaButton rows are tied to a step: pressed during any other one, the button ends
// nothing.
const std::vector<Completion>& Completions() {
    static const std::vector<Completion> rows{
        {"slot", true, T::None, T::CharacterEquipStepOne, false, T::None, Extra::None},
        // Step two was stored when it was shown.
        {"unequipped", true, T::None, T::None, false, T::None, Extra::None},
        {"equipped", true, T::None, T::None, false, T::None, Extra::None},
        {"StoreButton", false, T::None, T::StoreScreen, false, T::BuySilverCrate, Extra::None},
        {"MetaButton", false, T::EvolveToMeta, T::None, false, T::None, Extra::None},
        {"MetaButton", false, T::CharacterToMeta, T::None, false, T::None, Extra::None},
        {"EvolveBuyButton", false, T::None, T::EvolveComponentTap, false, T::None, Extra::None},
        {"LeaderboardButton", false, T::None, T::None, false, T::None, Extra::StartLeaderboardTransition},
        {"EquipButton", false, T::None, T::None, false, T::None, Extra::None},
        {"SilverCrateKeyButton", false, T::None, T::BuySilverCrate, true, T::None, Extra::HideStoreUnlockAnimation},
        {"CharacterButton", false, T::None, T::CharacterScreen, false, T::None, Extra::None},
        {"EvolveButton", false, T::None, T::WelcomeToMeta, false, T::None, Extra::None},
    };
    return rows;
}

// Stands apart from the tap table because no tap can end this step: IsInputValid refuses them all
// while it is current. HideRookieCalendarEventTutorial reads the row directly.
constexpr Completion kRookieCalendarCompletion{"", false, T::None, T::RookieCalendarEvent, false, T::None, Extra::HideTooltips};

struct StepSequence {
    TutorialType step;
    platform::Task<> (MetagameTutorialSystem::*show)(CancellationToken);
};

// EvolveComponentTap is absent, as SequenceOf chooses between its two parts. A step without a row,
// such as CharacterToMeta, gets an empty sequence and counts as no tutorial.
const std::vector<StepSequence>& StepSequences() {
    using S = MetagameTutorialSystem;
    static const std::vector<StepSequence> rows{
        {T::StoreScreen, &S::ShowStoreScreenTapTutorial},
        {T::BuySilverCrate, &S::ShowBuySilvercrateTutorial},
        {T::CharacterScreen, &S::ShowCharacterScreenTapTutorial},
        {T::CharacterEquipStepOne, &S::ShowCharacterEquipStepOneTutorial},
        {T::CharacterEquipStepTwo, &S::ShowCharacterEquipStepTwoTutorial},
        {T::CharacterEquipStepThree, &S::ShowCharacterEquipStepThreeTutorial},
        {T::WelcomeToMeta, &S::ShowWelcomeToMetaTutorial},
        {T::RookieCalendarEvent, &S::ShowRookieCalendarEventTutorial},
        {T::LeaderboardTutorial, &S::ShowLeaderboardTutorial},
        {T::MetaGoodLuck, &S::ShowMetaGoodLuckTutorial},
        {T::EvolveToMeta, &S::ShowEvolveToMetaTutorial},
    };
    return rows;
}

// substr stops at the end of a shorter text, so "slo" is compared whole with "slot" and fails
// without reading past the end.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// Progress asked at most once per fetch, and only when a rule gets to it.
struct MetagameTutorialSystem::Progress {
    // A plain reference is enough, since FetchStep creates a Progress on its stack and drops it on
    // return. The cached answers therefore never carry over to the next fetch.
    MetagameTutorialSystem& system;
    std::optional<int32_t> liveChapter;
    std::optional<PlayerStateGetCurrentLiveMapAndChapterResponse> mapAndChapter;

    int32_t LiveChapter() {
        // Testing the optional and not the number keeps an answer of 0 cached too. Without a
        // handler the chapter counts as 0, which closes the meta, store and character pages.
        if (!liveChapter) {
            const auto& handler = system._getCurrentLiveChapterHandler;
            liveChapter = handler ? handler->Invoke({}).currentLiveChapter : 0;
        }
        return *liveChapter;
    }
    // The reference points into the cache, so it must not outlive this Progress.
    const PlayerStateGetCurrentLiveMapAndChapterResponse& MapAndChapter() {
        if (!mapAndChapter) {
            const auto& handler = system._getCurrentLiveMapAndChapterHandler;
            mapAndChapter = handler ? handler->Invoke({}) : PlayerStateGetCurrentLiveMapAndChapterResponse{};
        }
        return *mapAndChapter;
    }
    bool Holds(const Condition& condition) {
        switch (condition.need) {
            case Need::Done: return system.IsTutorialCompleted(condition.step);
            case Need::NotDone: return !system.IsTutorialCompleted(condition.step);
            case Need::LiveChapterStarted: return LiveChapter() > 0;
            case Need::ChapterThreeReached: {
                const auto& at = MapAndChapter();
                // Map 1 chapter 3 and map 2 chapter 1 both pass, map 1 chapter 2 does not.
                // Chapters count within their map, so comparing the chapter alone would refuse map
                // 2 chapter 1.
                return at.mapNumberOneBased > 1 || (at.mapNumberOneBased == 1 && at.chapterNumberInMapOneBased >= 3);
            }
            case Need::MapTwoReached: return MapAndChapter().mapNumberOneBased >= 2;
            case Need::PastChapterTwo: {
                const auto& at = MapAndChapter();
                // Fails for map 1 up to chapter 2 and passes for everything else, so 1-2 fails
                // while 1-3 and 2-1 pass.
                return !(at.mapNumberOneBased == 1 && at.chapterNumberInMapOneBased <= 2);
            }
            // False until Initialize has supplied a view system.
            case Need::MetaPageShown: return system._metaGameViewSystem && system._metaGameViewSystem->IsActiveScreenMeta();
        }
        return false;
    }
    // An empty list holds, so a rule with an empty `offerIf` offers its step as soon as `when`
    // holds. The first failure ends the loop, so a failed completion check spares the map request
    // behind it.
    bool HoldAll(const std::vector<Condition>& conditions) {
        for (const Condition& condition : conditions)
            if (!Holds(condition)) return false;
        return true;
    }
};

// Parameters moved in the initializer list are spent by the time the body runs; code added there
// has to read the members.
MetagameTutorialSystem::MetagameTutorialSystem(
    platform::ObjectRef<TutorialConfiguration> tutorialConfiguration, TooltipHandler tooltipHandler,
    PointerHintHandler pointerHintHandler, GetCompletedHandler getTutorialCompletedHandler,
    SetCompletedHandler setTutorialCompletedHandler, const FeatureEnabledHandler& featureEnabledHandler,
    LocalizationHandler localizationHandler, ScreenLocatorHandler screenLocatorsHandler,
    AnalyticsHandler analyticsHandler,
    const std::shared_ptr<platform::ISubscriber<GlomiteTierCompletedMessage>>& glomiteTierSubscriber,
    ShowFocusOverlayHandler showFocusOverlayHandler, LiveChapterHandler getCurrentLiveChapterHandler,
    LiveMapAndChapterHandler getCurrentLiveMapAndChapterHandler,
    std::shared_ptr<IDataSource<LeaderboardData>> leaderboardDataSource,
    const std::shared_ptr<platform::ISubscriber<TutorialStepCompleteMessage>>& tutorialCompleteSubscriber)
    : TutorialSystemBase(std::move(tooltipHandler), std::move(pointerHintHandler), std::move(localizationHandler),
                         std::move(getTutorialCompletedHandler), std::move(setTutorialCompletedHandler),
                         featureEnabledHandler, std::move(tutorialConfiguration), std::move(screenLocatorsHandler),
                         glomiteTierSubscriber, std::move(showFocusOverlayHandler)),
      _analyticsHandler(std::move(analyticsHandler)),
      _getCurrentLiveChapterHandler(std::move(getCurrentLiveChapterHandler)),
      _getCurrentLiveMapAndChapterHandler(std::move(getCurrentLiveMapAndChapterHandler)),
      _leaderboardDataSource(std::move(leaderboardDataSource)) {
    // The subscriber may be null. The callback captures a bare `this`, so it must not fire once
    // the object is gone; Dispose ends the subscription.
    if (tutorialCompleteSubscriber) {
        _tutorialCompleteSubscription = tutorialCompleteSubscriber->Subscribe(
            [this](const TutorialStepCompleteMessage& message) { OnTutorialStepComplete(message); });
    }
}

void MetagameTutorialSystem::Dispose() {
    TutorialSystemBase::Dispose();
    _tutorialCompleteSubscription.Dispose();
}

// The flag covers the time after the tap on LeaderboardButton, when the current step is already
// None but the transition still runs.
bool MetagameTutorialSystem::isLeaderboardTutorialActive() const {
    return _currentTutorialType == TutorialType::LeaderboardTutorial || _isLeaderboardTutorialTransitioning;
}

// Leaves the flag for the first part of the evolve step alone, so a player who has tapped the
// first skill gets the buy part the next time that sequence runs.
void MetagameTutorialSystem::ResetCurrentTutorialType() {
    _isLeaderboardTutorialTransitioning = false;
    _currentTutorialType = TutorialType::None;
}

// Calling this in the middle of a step also lifts its gate, because with no step current and no
// transition running IsInputValid lets every name pass.
void MetagameTutorialSystem::Initialize(IMetaGameViewSystem* metaGameViewSystem) {
    _metaGameViewSystem = metaGameViewSystem;
    ResetCurrentTutorialType();
}

void MetagameTutorialSystem::InjectMetagameHudScreens(MetagameResourceHudScreen* metagameResourceHudScreen,
                                                      BottomHudScreen* bottomHudScreen) {
    _metagameResourceHudScreen = metagameResourceHudScreen;
    _bottomHudScreen = bottomHudScreen;
}

void MetagameTutorialSystem::InjectEvolveSkillComponent(EvolveSkillComponent* firstEvolveComponent) {
    _firstEvolveComponent = firstEvolveComponent;
}

void MetagameTutorialSystem::InjectEvolveBuyButton(EvolveButtonComponent* evolveButtonComponent) {
    _evolveButtonComponent = evolveButtonComponent;
}

void MetagameTutorialSystem::InjectStoreDependencies(Task<> storeScrollAnimation, platform::Transform* silvercrateButton) {
    _storeScrollAnimation = std::move(storeScrollAnimation);
    _storeSilvercrateButton = silvercrateButton;
}

bool MetagameTutorialSystem::IsTutorialPlaying() { return _isFeatureEnabled && TutorialSystemBase::IsTutorialPlaying(); }

// Reads state but sets none: the result is an offer, not the current step. All guards of the page
// are checked first, so a closed page costs no walk through the rules.
TutorialType MetagameTutorialSystem::FetchStep(MetaTutorialPage page) {
    if (!_isFeatureEnabled) return TutorialType::None;
    Progress progress{*this, {}, {}};
    for (const PageGuard& guard : PageGuards())
        if (guard.page == page && !progress.HoldAll(guard.when)) return TutorialType::None;
    for (const FetchRule& rule : FetchRules()) {
        // A rule that fails here hands over to the next one, whereas a failed `offerIf` below ends
        // the search.
        if (rule.page != page || !progress.HoldAll(rule.when)) continue;
        return progress.HoldAll(rule.offerIf) ? rule.step : TutorialType::None;
    }
    return TutorialType::None;
}

// Needs the object to be owned by a shared_ptr; otherwise the weak pointer is empty and the
// sequences finish at once without showing anything. Holding it weakly lets a page keep a sequence
// without keeping this system alive.
IMetagameTutorialSystem::Sequence MetagameTutorialSystem::SequenceOf(TutorialType step) {
    std::weak_ptr<MetagameTutorialSystem> weak = weak_from_this();
    if (step == TutorialType::EvolveComponentTap) {
        // Which part plays is decided when the sequence runs.
        return [weak](CancellationToken token) {
            auto self = weak.lock();
            if (!self) return Task<>::Completed();
            // A sequence fetched before the skill tap but run after it therefore plays the buy
            // part.
            return self->_didCompleteFirstPartOfEvolveTutorial ? self->ShowEvolveComponentBuyTutorial(std::move(token))
                                                               : self->ShowEvolveComponentTapTutorial(std::move(token));
        };
    }
    for (const StepSequence& row : StepSequences()) {
        if (row.step != step) continue;
        auto show = row.show;
        return [weak, show](CancellationToken token) {
            auto self = weak.lock();
            if (!self) return Task<>::Completed();
            return ((*self).*show)(std::move(token));
        };
    }
    return {};
}

IMetagameTutorialSystem::MetaTutorial MetagameTutorialSystem::FetchCurrentMetaTutorial() {
    const TutorialType step = FetchStep(MetaTutorialPage::Meta);
    Sequence sequence = SequenceOf(step);
    // Tested before the move below, since a moved-from sequence no longer tells whether it was
    // callable.
    const bool hasTutorial = static_cast<bool>(sequence);
    return {std::move(sequence), hasTutorial ? step : TutorialType::None, hasTutorial};
}

// An empty sequence stands both for a page with nothing to offer and for a step without a
// sequence, so the caller has one flag to check.
IMetagameTutorialSystem::PageTutorial MetagameTutorialSystem::FetchCurrentStoreTutorial() {
    Sequence sequence = SequenceOf(FetchStep(MetaTutorialPage::Store));
    const bool hasTutorial = static_cast<bool>(sequence);
    return {std::move(sequence), hasTutorial};
}

// The three equip steps come one by one: each is offered only when those before it are stored.
IMetagameTutorialSystem::PageTutorial MetagameTutorialSystem::FetchCurrentCharacterTutorial() {
    Sequence sequence = SequenceOf(FetchStep(MetaTutorialPage::Character));
    const bool hasTutorial = static_cast<bool>(sequence);
    return {std::move(sequence), hasTutorial};
}

// Gives EvolveComponentTap until it is stored, then EvolveToMeta, then nothing.
IMetagameTutorialSystem::PageTutorial MetagameTutorialSystem::FetchCurrentEvolveTutorial() {
    Sequence sequence = SequenceOf(FetchStep(MetaTutorialPage::Evolve));
    const bool hasTutorial = static_cast<bool>(sequence);
    return {std::move(sequence), hasTutorial};
}

// The text after as many characters as the prefix has must be 0; the prefix itself is not compared.
bool MetagameTutorialSystem::IsSkillNameOfIndexZero(const std::string& buttonName) const {
    // "SmallSkill_0" is cut after 11 characters and "BigSkill_0" after 9, and both leave "0";
    // "SmallSkill_10" leaves "10" and is refused.
    const std::string_view prefix = StartsWith(buttonName, kSmallSkillPrefix) ? kSmallSkillPrefix : kBigSkillPrefix;
    const auto [parsed, index] = IntExtension::TryParseAfterPrefix(buttonName, prefix);
    return parsed && index == 0;
}

// The first row of the current step decides alone. With no step current there is no such row, and
// the name passes.
bool MetagameTutorialSystem::PassesStepRule(const std::string& buttonName) const {
    for (const GateRule& rule : GateRules()) {
        if (rule.step != _currentTutorialType) continue;
        for (std::string_view name : rule.names)
            if (buttonName == name) return true;
        for (std::string_view prefix : rule.prefixes)
            if (StartsWith(buttonName, prefix)) return true;
        return false;
    }
    return true;
}

// The order matters: the feature switch opens everything, the calendar step closes everything, and
// only then do names count.
bool MetagameTutorialSystem::IsInputValid(const ButtonClickedMessage& button, CancellationToken) {
    if (!_isFeatureEnabled) return true;
    if (_currentTutorialType == TutorialType::RookieCalendarEvent) return false;
    const std::string& name = button.buttonName;
    // Has to come before PassesStepRule, whose row for this step lists only EvolveBuyButton and
    // would refuse "SmallSkill_0".
    if (_currentTutorialType == TutorialType::EvolveComponentTap && !_didCompleteFirstPartOfEvolveTutorial &&
        IsSkillNameOfIndexZero(name))
        return true;
    if (!PassesStepRule(name)) return false;
    // LeaderboardTutorial has no gate row, so the limit to its one button is set here. It also
    // holds during the transition, when the current step may be None.
    if (isLeaderboardTutorialActive())
        return name == "LeaderboardButton" && _currentTutorialType != TutorialType::MetaGoodLuck;
    // MetaGoodLuck has no gate row either; this is what refuses every tap during it.
    return _currentTutorialType != TutorialType::MetaGoodLuck;
}

Task<> MetagameTutorialSystem::ProcessUserInput(std::string buttonName, CancellationToken) {
    if (!_isFeatureEnabled || _currentTutorialType == TutorialType::None) return Task<>::Completed();
    try {
        // This tap leaves the step current. During EvolveComponentTap, "SmallSkill_0" sets the
        // flag, the gate then admits only EvolveBuyButton, and that tap stores the step and clears
        // it.
        if (IsSkillNameOfIndexZero(buttonName)) {
            HidePointerHint();
            HideFocusOverlay();
            _didCompleteFirstPartOfEvolveTutorial = true;
        } else {
            CompleteStepFor(buttonName);
        }
    } catch (...) {
        // The caller meets failures in one place, the returned task, and not as a throw from the
        // call itself.
        return Task<>::FromException(std::current_exception());
    }
    return Task<>::Completed();
}

// Works without looking at the current step, so calling it stores RookieCalendarEvent whatever is
// being shown.
void MetagameTutorialSystem::HideRookieCalendarEventTutorial() {
    const Completion& row = kRookieCalendarCompletion;
    SetTutorialAsCompleted(row.stores);
    SendStep(kStepCompleted, row.stores);
    _currentTutorialType = row.next;
    HideStepVisuals();
    // The tooltips close in a task nobody waits for; the step is already stored and cleared by
    // then.
    TaskExtensions::ForgetQuietly(HideAllTutorialTooltips(), ForgetContexts::MetagameTutorialSystem7);
}

// Applies the first fitting row and stops. "slot_Weapon" fits the prefix "slot":
// CharacterEquipStepOne is stored and reported, no step stays current, and pointer and overlay go.
// A name that fits no row changes nothing.
void MetagameTutorialSystem::CompleteStepFor(const std::string& buttonName) {
    for (const Completion& row : Completions()) {
        const bool named = row.prefix ? StartsWith(buttonName, row.button) : buttonName == row.button;
        if (!named || (row.during != TutorialType::None && row.during != _currentTutorialType)) continue;
        // Set before the current step is cleared, so isLeaderboardTutorialActive has no moment in
        // between where it answers false.
        if (row.extra == Extra::StartLeaderboardTransition) _isLeaderboardTutorialTransitioning = true;
        if (row.stores != TutorialType::None) {
            SetTutorialAsCompleted(row.stores);
            SendStep(kStepCompleted, row.stores);
        }
        if (!row.keepsCurrent) _currentTutorialType = row.next;
        HideStepVisuals();
        if (row.extra == Extra::HideStoreUnlockAnimation) {
            // The bar may not have been injected, hence the check.
            if (BottomHudScreen* bar = _bottomHudScreen.Get()) bar->HideStoreUnlockAnimation();
        }
        return;
    }
}

void MetagameTutorialSystem::HideStepVisuals() {
    HidePointerHint();
    HideFocusOverlay();
}

// Messages about other steps are ignored, so they cannot end the leaderboard transition early.
void MetagameTutorialSystem::OnTutorialStepComplete(const TutorialStepCompleteMessage& message) {
    if (message.tutorialType == TutorialType::LeaderboardTutorial) _isLeaderboardTutorialTransitioning = false;
}

void MetagameTutorialSystem::SendStep(const char* eventName, TutorialType step) { ReportStep(_analyticsHandler, eventName, step); }

}  // namespace quorvex
