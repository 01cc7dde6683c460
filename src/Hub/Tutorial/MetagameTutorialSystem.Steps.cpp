/*
 * Presents the tutorial steps: each one reports its start, lifts its target above a dimming
 * overlay and shows a pointer hint, a tooltip or both. Steps that only point at one object share a
 * table and a single routine; the others have their own methods because they wait, check or store
 * something extra. The current tutorial type is the shared state: a step sets it, and None tells
 * waiting code that the step has ended. Overlays run unawaited beside the pointer, and methods
 * that wait hold a shared reference to the system so it outlives them.
 */
#include "Hub/Tutorial/MetagameTutorialSystem.h"

#include <algorithm>
#include <vector>

#include "Constants/ForgetContexts.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Hub/View/MetaLocatorsController.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "UI/Evolve/EvolveWidgets.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WithCancellation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

// How each step is presented once the hub has chosen it.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;
using T = TutorialType;
using P = PointerHintType;

namespace {


}  // namespace

// One row per plain pointing step: the step, whether it is stored at its start, the object to
// lift, the pointer hint and the label for the unawaited overlay task. A new step of this kind
// needs a row here as well as a method that runs it. The table is built on first use and lives
// until the program ends, so the returned reference stays valid.
const std::vector<MetagameTutorialSystem::PointStep>& MetagameTutorialSystem::PointSteps() {
    using F = ForgetContexts;
    static const std::vector<PointStep> rows{
        {T::StoreScreen, false, Target::StoreButton, P::TutorialOpenStoreMenu, F::MetagameTutorialSystem2},
        {T::CharacterScreen, false, Target::CharacterButton, P::TutorialOpenCharacterMenu, F::MetagameTutorialSystem2},
        {T::CharacterEquipStepOne, false, Target::WeaponSlot, P::TutorialOpenCharacterWeaponSlot, F::MetagameTutorialSystem2},
        {T::CharacterEquipStepTwo, true, Target::TutorialGear, P::TutorialCharacterTapGear, F::MetagameTutorialSystem6},
        {T::CharacterToMeta, true, Target::MetaButton, P::TutorialCharacterToMeta, F::MetagameTutorialSystem4},
        {T::WelcomeToMeta, false, Target::EvolveButton, P::TutorialOpenEvolveMenu, F::MetagameTutorialSystem1},
        {T::EvolveComponentTap, false, Target::FirstEvolveSkill, P::TutorialTapEvolveComponent, F::MetagameTutorialSystem1},
        {T::EvolveToMeta, true, Target::MetaButton, P::TutorialCharacterToMeta, F::MetagameTutorialSystem4},
    };
    return rows;
}

Task<> MetagameTutorialSystem::ShowStoreScreenTapTutorial(CancellationToken token) { return RunPointStep(T::StoreScreen, token); }
Task<> MetagameTutorialSystem::ShowCharacterScreenTapTutorial(CancellationToken token) {
    return RunPointStep(T::CharacterScreen, token);
}
Task<> MetagameTutorialSystem::ShowCharacterEquipStepOneTutorial(CancellationToken token) {
    return RunPointStep(T::CharacterEquipStepOne, token);
}
Task<> MetagameTutorialSystem::ShowCharacterEquipStepTwoTutorial(CancellationToken token) {
    return RunPointStep(T::CharacterEquipStepTwo, token);
}
Task<> MetagameTutorialSystem::ShowCharacterToMetaTutorial(CancellationToken token) {
    return RunPointStep(T::CharacterToMeta, token);
}
Task<> MetagameTutorialSystem::ShowWelcomeToMetaTutorial(CancellationToken token) { return RunPointStep(T::WelcomeToMeta, token); }
Task<> MetagameTutorialSystem::ShowEvolveComponentTapTutorial(CancellationToken token) {
    return RunPointStep(T::EvolveComponentTap, token);
}
Task<> MetagameTutorialSystem::ShowEvolveToMetaTutorial(CancellationToken token) { return RunPointStep(T::EvolveToMeta, token); }

// The step must have a row, because the search result is used without a check. The row is copied
// into the coroutine.
Task<> MetagameTutorialSystem::RunPointStep(TutorialType step, CancellationToken token) {
    const auto& rows = PointSteps();
    const auto row = std::find_if(rows.begin(), rows.end(), [step](const PointStep& r) { return r.step == step; });
    return ShowPointStep(*row, std::move(token));
}

Task<> MetagameTutorialSystem::ShowPointStep(PointStep row, CancellationToken token) {
    // The caller may drop the system while this coroutine is suspended; the local reference keeps
    // the members valid until it finishes.
    auto self = shared_from_this();
    SendStep(kStepStart, row.step);
    // Steps stored at the start count as done even if the player leaves before tapping.
    // CharacterEquipStepTwo, for example, sends start, is stored and sends completed before its
    // pointer shows, while StoreScreen sends only start here and its completion is left to later
    // handling.
    if (row.storedAtStart) {
        SetTutorialAsCompleted(row.step);
        SendStep(kStepCompleted, row.step);
    }
    _currentTutorialType = row.step;
    // The lifted object and the pointer's position are looked up separately and can differ: for
    // FirstEvolveSkill the whole component is lifted, but the pointer aims at its box image.
    platform::GameObject* target = TargetObject(row.target);
    // The step stays current without its pointer: the right tap still ends it.
    if (!target || !PointerLocator(row.target)) {
        GameLogger::LogWarning("[MetagameTutorialSystem] : The target of step " + ToString(row.step) + " is missing.");
        co_return;
    }
    LiftTarget(target, row.focusLabel, token);
    // Asked again: a canvas added by the lift may have given the target a new transform.
    co_await PointAt(PointerLocator(row.target), row.hintType, token);
}

// Sends no start event and leaves the current tutorial type as it was, even when the button is
// missing.
Task<> MetagameTutorialSystem::ShowEvolveComponentBuyTutorial(CancellationToken token) {
    auto self = shared_from_this();
    EvolveButtonComponent* button = _evolveButtonComponent.Get();
    if (!button) {
        GameLogger::LogWarning("[MetagameTutorialSystem] : The evolve buy button is missing.");
        co_return;
    }
    platform::GameObject* lifted = button->gameObject();
    LiftTarget(lifted, ForgetContexts::MetagameTutorialSystem1, token);
    co_await PointAt(lifted->transform(), P::TutorialEvolveBuyButtonComponent, token);
}

Task<> MetagameTutorialSystem::ShowBuySilvercrateTutorial(CancellationToken token) {
    auto self = shared_from_this();
    SendStep(kStepStart, T::BuySilverCrate);
    _currentTutorialType = T::BuySilverCrate;
    const CancellationToken stepToken = StepToken(token);
    // Checked before the wait, so that a store already closed does not leave this step current
    // with nothing on screen.
    if (stepToken.IsCancellationRequested() || _storeSilvercrateButton.IsNull()) {
        _currentTutorialType = T::None;
        co_return;
    }
    // A local copy, so the wait keeps its own task even if a new scroll is injected meanwhile.
    const Task<> scroll = _storeScrollAnimation;
    // A cancelled wait returns normally instead of throwing, so the code below still runs and can
    // set the current type back to None.
    co_await platform::SuppressCancellationThrow(platform::WithCancellation(scroll, stepToken));
    // Looked up again after the scroll, because the button may have been destroyed during the
    // wait.
    platform::Transform* button = _storeSilvercrateButton.Get();
    if (stepToken.IsCancellationRequested() || !button) {
        _currentTutorialType = T::None;
        co_return;
    }
    platform::GameObject* lifted = button->gameObject();
    LiftTarget(lifted, ForgetContexts::MetagameTutorialSystem2, token);
    co_await PointAt(lifted->transform(), P::TutorialBuySilvercrate, token);
}

Task<> MetagameTutorialSystem::ShowCharacterEquipStepThreeTutorial(CancellationToken token) {
    auto self = shared_from_this();
    SendStep(kStepStart, T::CharacterEquipStepThree);
    // Stored before the button is checked, so the step counts as completed even when there is no
    // button to point at.
    SetTutorialAsCompleted(T::CharacterEquipStepThree);
    SendStep(kStepCompleted, T::CharacterEquipStepThree);
    _currentTutorialType = T::CharacterEquipStepThree;
    platform::Transform* button = _equipButtonTransform.Get();
    if (StepToken(token).IsCancellationRequested() || !button || !button->gameObject()) {
        _currentTutorialType = T::None;
        co_return;
    }
    platform::GameObject* lifted = button->gameObject();
    LiftTarget(lifted, ForgetContexts::MetagameTutorialSystem5, token);
    co_await PointAt(lifted->transform(), P::TutorialCharacterTapEquipButton, token);
    // Started only after the pointer call returns and not awaited, so this step's task can finish
    // while the follow-up still waits for the equip tap.
    TaskExtensions::ForgetQuietly(PlayCharacterToMetaForget(token), "");
}

// The equip tap ends step three; the step back to the Meta page follows by itself.
Task<> MetagameTutorialSystem::PlayCharacterToMetaForget(CancellationToken token) {
    // The wait's condition reads a member through this, so the system must stay alive for as long
    // as the wait does.
    auto self = shared_from_this();
    // Any reset of the current type to None ends this wait, not only the equip tap.
    auto stepEnded = platform::WaitUntil([this] { return _currentTutorialType == T::None; }, StepToken(token));
    co_await stepEnded;
    co_await ShowCharacterToMetaTutorial(token);
}

Task<> MetagameTutorialSystem::ShowLeaderboardTutorial(CancellationToken token) {
    auto self = shared_from_this();
    // Without the leaderboard's settings there is no leaderboard to point at.
    LeaderboardData leaderboard;
    if (_leaderboardDataSource && _leaderboardDataSource->GetDataCollectionLength() > 0) leaderboard = _leaderboardDataSource->GetData(0);
    if (!leaderboard.isLeaderboardEnabled) {
        EndLeaderboardTutorialAtOnce();
        co_return;
    }
    SendStep(kStepStart, T::LeaderboardTutorial);
    _currentTutorialType = T::LeaderboardTutorial;
    // Clears what an earlier run may have left, so the step starts outside its transition.
    _isLeaderboardTutorialTransitioning = false;
    MetagameResourceHudScreen* resources = _metagameResourceHudScreen.Get();
    platform::GameObject* button = resources ? resources->GetLeaderboardButton() : nullptr;
    // A button hidden through an inactive parent counts as absent too, since a pointer at it would
    // show the player nothing to tap.
    if (!button || !button->activeInHierarchy()) {
        EndLeaderboardTutorialAtOnce();
        co_return;
    }
    // Completion is not stored on this path; only the early exits above store it here.
    LiftTarget(button, ForgetContexts::MetagameTutorialSystem8, token);
    co_await PointAt(button->transform(), P::TutorialOpenLeaderboard, token);
}

// Nothing to point at: the step counts as done.
void MetagameTutorialSystem::EndLeaderboardTutorialAtOnce() {
    SetTutorialAsCompleted(T::LeaderboardTutorial);
    SendStep(kStepCompleted, T::LeaderboardTutorial);
    _currentTutorialType = T::None;
}

Task<> MetagameTutorialSystem::ShowRookieCalendarEventTutorial(CancellationToken token) {
    auto self = shared_from_this();
    SendStep(kStepStart, T::RookieCalendarEvent);
    _currentTutorialType = T::RookieCalendarEvent;
    platform::Transform* badge = _calendarEventBadgeTransform.Get();
    // Not stored: the next Meta-page fetch offers the step again.
    if (!badge || !badge->gameObject()->activeInHierarchy()) {
        SendStep(kStepCompleted, T::RookieCalendarEvent);
        _currentTutorialType = T::None;
        co_return;
    }
    platform::GameObject* lifted = badge->gameObject();
    LiftTarget(lifted, ForgetContexts::MetagameTutorialSystem7, token);
    // The tooltip call is awaited before the pointer appears, while the overlay is already running
    // beside both.
    co_await ShowTooltipLocalized(TutorialTooltipType::TutorialRookieCalendarEvent, token);
    co_await PointAt(lifted->transform(), P::TutorialRookieCalendarEventBadge, token);
}

Task<> MetagameTutorialSystem::ShowMetaGoodLuckTutorial(CancellationToken token) {
    auto self = shared_from_this();
    SendStep(kStepStart, T::MetaGoodLuck);
    _currentTutorialType = T::MetaGoodLuck;
    // The whole screen dims; nothing is lifted.
    if (_showFocusOverlayHandler) TaskExtensions::ForgetQuietly(ShowFocusOverlay({}, token), ForgetContexts::MetagameTutorialSystem2);
    co_await ShowTooltipLocalized(TutorialTooltipType::TutorialMetaGoodLuck, token);
    // The wait begins only once the tooltip call has returned, so a tap made before that does not
    // dismiss the message.
    co_await WaitForNewTouch(token);
    TaskExtensions::ForgetQuietly(HideAllTutorialTooltips(), ForgetContexts::MetagameTutorialSystem3);
    HideFocusOverlay();
    // Stored only after the touch. If the tooltip or the wait throws, the step stays unstored and
    // the current type is not cleared here.
    SetTutorialAsCompleted(T::MetaGoodLuck);
    SendStep(kStepCompleted, T::MetaGoodLuck);
    _currentTutorialType = T::None;
}

// Touches held from before the wait began are not in their began phase any more.
Task<> MetagameTutorialSystem::WaitForNewTouch(CancellationToken token) {
    auto touched = platform::WaitUntil(
        [] {
            // One new finger is enough: with one touch held and a second just begun, the condition
            // is true because of the second.
            const auto& touches = platform::Input::Touches();
            return std::any_of(touches.begin(), touches.end(),
                               [](const platform::Touch& touch) { return touch.phase == platform::TouchPhase::Began; });
        },
        StepToken(token));
    co_await touched;
}

// Needs a live target. Without an overlay handler nothing is dimmed and the target is left
// unchanged, yet the caller still shows its pointer.
void MetagameTutorialSystem::LiftTarget(platform::GameObject* target, const char* focusLabel, CancellationToken token) {
    if (!_showFocusOverlayHandler) return;
    platform::Canvas* canvas = target->GetComponent<platform::Canvas>();
    if (!canvas) {
        // The target gets a canvas of its own so it can be sorted apart from its parent and drawn
        // over the overlay. A nested canvas also needs its own raycaster, or taps would not reach
        // the target. A canvas that already exists is used as it is, with its sorting unchanged
        // here.
        canvas = target->AddComponent<platform::Canvas>();
        target->AddComponent<platform::GraphicRaycaster>();
        canvas->overrideSorting = true;
        // Brings the layout up to date at once, so the overlay and the pointer work with the new
        // canvas in place.
        platform::Canvas::ForceUpdateCanvases();
    }
    // The overlay takes the canvas off again when it hides, whether it was added here or not.
    FocusObjects lifted{{platform::ObjectRef<platform::Canvas>(canvas), true}};
    TaskExtensions::ForgetQuietly(ShowFocusOverlay(std::move(lifted), token), focusLabel);
}

Task<> MetagameTutorialSystem::PointAt(platform::Transform* locator, PointerHintType hintType, CancellationToken token) {
    return ShowPointerHint(platform::ObjectRef<platform::Transform>(locator), true, hintType, ReminderHintType::None, std::move(token));
}

// Null means the target cannot be shown now: its screen or object was never injected or has since
// been destroyed. Callers must check for it.
platform::GameObject* MetagameTutorialSystem::TargetObject(Target target) const {
    BottomHudScreen* bar = _bottomHudScreen.Get();
    auto objectOf = [](const platform::ObjectRef<platform::Transform>& transform) {
        platform::Transform* live = transform.Get();
        return live ? live->gameObject() : nullptr;
    };
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a new target; the return after the switch covers values outside the enum.
    switch (target) {
        case Target::StoreButton: return bar ? bar->GetStoreButton() : nullptr;
        case Target::CharacterButton: return bar ? bar->GetCharacterButton() : nullptr;
        case Target::MetaButton: return bar ? bar->GetMetaButton() : nullptr;
        case Target::EvolveButton: return bar ? bar->GetEvolveButton() : nullptr;
        case Target::WeaponSlot: return objectOf(_weaponSlotTransform);
        case Target::TutorialGear: return objectOf(_tutorialGearTransform);
        case Target::FirstEvolveSkill: {
            EvolveSkillComponent* skill = _firstEvolveComponent.Get();
            return skill ? skill->gameObject() : nullptr;
        }
    }
    return nullptr;
}

// Bar buttons have separate locators in the view system, while the weapon slot and the gear use
// their own transform. The two lookups can therefore disagree: with the bar present but no view
// system, StoreButton has an object to lift but no locator, and the step logs a warning and shows
// no pointer.
platform::Transform* MetagameTutorialSystem::PointerLocator(Target target) const {
    MetaLocatorsController* locators = _metaGameViewSystem ? _metaGameViewSystem->GetLocatorsController() : nullptr;
    switch (target) {
        case Target::StoreButton: return locators ? locators->GetStoreButtonLocator() : nullptr;
        case Target::CharacterButton: return locators ? locators->GetCharacterButtonLocator() : nullptr;
        case Target::MetaButton: return locators ? locators->GetMetaButtonLocator() : nullptr;
        case Target::EvolveButton: return locators ? locators->GetEvolveButtonLocator() : nullptr;
        case Target::WeaponSlot:
        case Target::TutorialGear: {
            platform::GameObject* object = TargetObject(target);
            return object ? object->transform() : nullptr;
        }
        case Target::FirstEvolveSkill: {
            EvolveSkillComponent* skill = _firstEvolveComponent.Get();
            return skill ? skill->GetBoxImageRectTransform() : nullptr;
        }
    }
    return nullptr;
}

}  // namespace quorvex
