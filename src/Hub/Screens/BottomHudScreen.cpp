#include "Hub/Screens/BottomHudScreen.h"

#include <string>

#include "Constants/AnimationNames.h"
#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

constexpr const char* kUnlockSound = AudioNames::SCREEN_UNLOCK_BOTTOMHUD;
// Trials and evolve share this one text when locked; only its horizontal position can differ.
constexpr const char* kLockedFlyTextKey = "TRIALS.FLYTEXT";
constexpr const char* kTrialsLockedName = "locked_button_trials";
constexpr const char* kEvolveLockedName = "locked_button_evolve";
// The locked trials button goes to this fixed place among its siblings, unlike the evolve one,
// which takes over the place of the button it replaces.
constexpr int kTrialsLockedSiblingIndex = 4;

}  // namespace

void BottomHudScreen::OnAwake() {
    if (auto* flyText = _idCopiedFlyText.Get()) {
        // The callback holds a reference that it checks on each call, so a sound requested after
        // the screen has gone is skipped instead of reaching a dead object.
        const platform::ObjectRef<BottomHudScreen> self = this;
        flyText->Inject([self](const std::string& id) {
            if (auto* screen = self.Get()) screen->PlaySound(id);
        });
    }
}

// Starts the meta button's press timeline without waiting for it. It uses the same director as the
// press half of PlayButtonAnimation, so a later screen switch replaces this timeline.
void BottomHudScreen::PlayMetaButtonPressOnAwake() {
    auto* director = _pressPlayableDirector.Get();
    if (!director) return;
    director->SetPlayableAsset(_metaButtonPress.Get());
    director->Play();
}

void BottomHudScreen::SetupBottomHudButtons(bool isMetaTutorialComplete, bool isStoreTutorialComplete, bool isTrialsEnabled,
                                            bool shouldUnlockTrials, bool isEvolveUnlocked) {
    // The evolve and character objects are only ever switched on here, while the store object is
    // set both ways. With the meta tutorial open and the store tutorial done, evolve is switched
    // on, store is switched off and character keeps the state it had.
    if (!isMetaTutorialComplete) SetActiveIfPresent(_evolveButtonUnlockAnimationObject, true);
    SetActiveIfPresent(_storeButtonUnlockAnimationObject, !isStoreTutorialComplete);
    if (!isStoreTutorialComplete) SetActiveIfPresent(_characterButtonUnlockAnimationObject, true);

    // Being disabled wins over a pending unlock: shouldUnlockTrials is looked at only when trials
    // are enabled.
    if (!isTrialsEnabled) {
        SetActiveIfPresent(_trialsButton, false);
        _trialsLockedObject = CreateLockedButton(kTrialsLockedName, kTrialsLockedSiblingIndex);
    } else if (shouldUnlockTrials) {
        SetActiveIfPresent(_trialsButtonUnlockAnimationObject, true);
    }

    if (!isEvolveUnlocked) {
        auto* evolve = _evolveButton.Get();
        const int siblingIndex = evolve ? evolve->transform()->GetSiblingIndex() : 0;
        SetActiveIfPresent(_evolveButton, false);
        _evolveLockedObject = CreateLockedButton(kEvolveLockedName, siblingIndex);
    }
    // The locked buttons publish their taps like the rest.
    RegisterAllButtons(true);
}

// Makes a locked button from the shared prefab, which must be set, and moves it to the given place
// under the button root. The caller keeps the result, because GetLockedButtonObject needs it for
// the shake.
platform::GameObject* BottomHudScreen::CreateLockedButton(const char* name, int siblingIndex) {
    platform::GameObject* locked = platform::Instantiate(_lockButtonPrefab.Get(), _buttonRoot.Get(), false);
    locked->name = name;
    locked->SetActive(true);
    locked->transform()->SetSiblingIndex(siblingIndex);
    return locked;
}

// Picks a matching director and timeline, starts the unlock sound and returns the task of
// PlayAnimation. This is not a coroutine, so the sound starts with the call, not when the task is
// awaited.
platform::Task<> BottomHudScreen::PlayUnlockAnimation(SelectedBottomHudComponent component,
                                                      platform::CancellationToken cancellationToken) {
    platform::ObjectRef<platform::PlayableDirector> director;
    platform::ObjectRef<platform::TimelineAsset> timeline;
    switch (component) {
        case SelectedBottomHudComponent::Store:
            director = _storeButtonPlayableDirector;
            timeline = _buttonUnlockAnimationStore;
            break;
        case SelectedBottomHudComponent::Character:
            director = _characterButtonPlayableDirector;
            timeline = _buttonUnlockAnimationCharacter;
            break;
        case SelectedBottomHudComponent::Trials:
            director = _trialsButtonPlayableDirector;
            timeline = _buttonUnlockAnimationTrials;
            break;
        case SelectedBottomHudComponent::Evolve:
            director = _evolveButtonPlayableDirector;
            timeline = _buttonUnlockAnimationEvolve;
            break;
        // Other components have no unlock animation: no sound is played and the task is already
        // finished.
        default: return platform::Task<>::Completed();
    }
    PlaySound(kUnlockSound);
    return PlayAnimation(director, timeline, cancellationToken);
}

platform::Task<> BottomHudScreen::PlayButtonAnimation(MainScreenFrom fromScreen, MainScreenTo toScreen,
                                                      platform::CancellationToken cancellationToken) {
    // Going from store to meta, for example, picks _storeButtonUnpress here and _metaButtonPress
    // below. A value without a case leaves the reference empty.
    platform::ObjectRef<platform::TimelineAsset> unpress;
    switch (fromScreen) {
        case MainScreenFrom::FromStore: unpress = _storeButtonUnpress; break;
        case MainScreenFrom::FromCharacter: unpress = _characterButtonUnpress; break;
        case MainScreenFrom::FromMeta: unpress = _metaButtonUnpress; break;
        case MainScreenFrom::FromEvolve: unpress = _evolveButtonUnpress; break;
        case MainScreenFrom::FromTrials: unpress = _trialsButtonUnpress; break;
    }
    platform::ObjectRef<platform::TimelineAsset> press;
    switch (toScreen) {
        case MainScreenTo::ToStore: press = _storeButtonPress; break;
        case MainScreenTo::ToCharacter: press = _characterButtonPress; break;
        case MainScreenTo::ToMeta: press = _metaButtonPress; break;
        case MainScreenTo::ToEvolve: press = _evolveButtonPress; break;
        case MainScreenTo::ToTrials: press = _trialsButtonPress; break;
    }
    // Two directors are needed because both timelines run at once, and one director holds a single
    // playable asset at a time. The combined task ends when both halves have ended.
    return platform::WhenAll(PlayAnimation(_unpressPlayableDirector, unpress, cancellationToken),
                             PlayAnimation(_pressPlayableDirector, press, cancellationToken));
}

// Shows the fly text and shakes the locked button together. The returned task follows the shake
// alone, so it may end while the text is still on screen.
platform::Task<> BottomHudScreen::PlayLockShakeAnimationSequence(SelectedBottomHudComponent lockedComponent,
                                                                 platform::CancellationToken cancellationToken) {
    // Keeps the screen alive until the shake has been awaited.
    auto self = KeepAlive<BottomHudScreen>();
    if (auto* label = _flytextText.Get()) label->SetText(LocalizeString(kLockedFlyTextKey));
    // Started without the caller's token, so cancelling the sequence ends the wait for the shake
    // but does not cancel the text. HideImmediate stops the text when the bar is hidden.
    TaskExtensions::ForgetQuietly(PlayFlyText(_idCopiedFlyText, GetFlyTextPosition(lockedComponent)),
                                  ForgetContexts::BottomHudScreen5);

    platform::GameObject* locked = GetLockedButtonObject(lockedComponent);
    if (!locked) co_return;
    const platform::ObjectRef<platform::PlayableDirector> director = locked->GetComponent<platform::PlayableDirector>();
    co_await PlayAnimation(director, _lockShakeAnimation, cancellationToken);
}

void BottomHudScreen::HideStoreUnlockAnimation() { SetActiveIfPresent(_storeButtonUnlockAnimationObject, false); }

float BottomHudScreen::GetFlyTextPosition(SelectedBottomHudComponent lockedComponent) const {
    // An evolve position of 0 counts as not set and falls back to the trials position. With trials
    // at 50 and evolve at 0, both texts appear at 50; with evolve at 120, its text appears at 120.
    if (lockedComponent == SelectedBottomHudComponent::Evolve && _evolveXPosition != 0.0f) return _evolveXPosition;
    return _trialsXPosition;
}

platform::GameObject* BottomHudScreen::GetLockedButtonObject(SelectedBottomHudComponent lockedComponent) const {
    if (lockedComponent == SelectedBottomHudComponent::Evolve) return _evolveLockedObject.Get();
    if (lockedComponent == SelectedBottomHudComponent::Trials) return _trialsLockedObject.Get();
    return nullptr;
}

// Moves the text sideways before playing it and returns the text's own task. If the text or its
// rect is missing, there is nothing to play and the task is already finished.
platform::Task<> BottomHudScreen::PlayFlyText(platform::ObjectRef<UIFlyTextBase> flyText, float xPosition,
                                              platform::CancellationToken cancellationToken) {
    auto* text = flyText.Get();
    platform::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return platform::Task<>::Completed();
    // Only x changes; the height set in the layout is kept.
    rect->anchoredPosition = {xPosition, rect->anchoredPosition.y};
    return text->Play(cancellationToken);
}

// Shared by the unlock, press and shake animations. The references are taken by value, so they
// stay valid in the coroutine frame after the caller's locals are gone, as happens with
// PlayUnlockAnimation, which returns this task without awaiting it.
platform::Task<> BottomHudScreen::PlayAnimation(platform::ObjectRef<platform::PlayableDirector> playableDirector,
                                                platform::ObjectRef<platform::TimelineAsset> timelineAsset,
                                                platform::CancellationToken cancellationToken) {
    if (auto* director = playableDirector.Get()) {
        // The asset is set before Play on each call, because a director is reused for different
        // timelines.
        director->SetPlayableAsset(timelineAsset.Get());
        director->Play();
    }
    auto playing = platform::WaitWhilePlaying(playableDirector, cancellationToken);
    co_await playing;
}

void BottomHudScreen::SetStoreButtonExclaimerActive(bool isActive) { SetActiveIfPresent(_storeButtonExclaimer, isActive); }

void BottomHudScreen::SetEvolveButtonExclaimerActive(bool isActive) { SetActiveIfPresent(_evolveButtonExclaimer, isActive); }

void BottomHudScreen::ShowImmediate() { gameObject()->SetActive(true); }

void BottomHudScreen::HideImmediate() {
    // The lock sequence starts the fly text without awaiting it, so nothing else would end it when
    // the bar is hidden.
    if (auto* flyText = _idCopiedFlyText.Get()) flyText->Stop();
    gameObject()->SetActive(false);
}

platform::Task<> BottomHudScreen::ShowAllAnimated(platform::CancellationToken) {
    throw platform::NotImplementedException();
    co_return;
}

platform::Task<> BottomHudScreen::HideAllAnimated(platform::CancellationToken) {
    throw platform::NotImplementedException();
    co_return;
}

// Fires a trigger and returns at once. The store version below uses the same animator, so the two
// reactions differ only in the trigger they set.
void BottomHudScreen::GearGainAnimation() {
    if (auto* animator = _reactAnimator.Get()) animator->SetTrigger(AnimationNames::REACT_CHARACTER);
}

void BottomHudScreen::StoreGainAnimation() {
    if (auto* animator = _reactAnimator.Get()) animator->SetTrigger(AnimationNames::REACT_STORE);
}

void BottomHudScreen::DescribeFields(platform::Fields<BottomHudScreen>& fields) {
    using B = BottomHudScreen;
    // Each string repeats the name of the member beside it. The compiler does not compare the two,
    // so a renamed member needs its string looked at as well.
    fields.Add("_rectTransform", &B::_rectTransform)
        .Add("_buttonRoot", &B::_buttonRoot)
        .Add("_storeButton", &B::_storeButton)
        .Add("_storeButtonUnlockAnimationObject", &B::_storeButtonUnlockAnimationObject)
        .Add("_storeButtonExclaimer", &B::_storeButtonExclaimer)
        .Add("_characterButton", &B::_characterButton)
        .Add("_characterButtonUnlockAnimationObject", &B::_characterButtonUnlockAnimationObject)
        .Add("_trialsButton", &B::_trialsButton)
        .Add("_trialsButtonUnlockAnimationObject", &B::_trialsButtonUnlockAnimationObject)
        .Add("_evolveButton", &B::_evolveButton)
        .Add("_evolveButtonUnlockAnimationObject", &B::_evolveButtonUnlockAnimationObject)
        .Add("_evolveButtonExclaimer", &B::_evolveButtonExclaimer)
        .Add("_metaButton", &B::_metaButton)
        .Add("_pressPlayableDirector", &B::_pressPlayableDirector)
        .Add("_unpressPlayableDirector", &B::_unpressPlayableDirector)
        .Add("_storeButtonPlayableDirector", &B::_storeButtonPlayableDirector)
        .Add("_characterButtonPlayableDirector", &B::_characterButtonPlayableDirector)
        .Add("_trialsButtonPlayableDirector", &B::_trialsButtonPlayableDirector)
        .Add("_evolveButtonPlayableDirector", &B::_evolveButtonPlayableDirector)
        .Add("_hideBottomHud", &B::_hideBottomHud)
        .Add("_showBottomHud", &B::_showBottomHud)
        .Add("_buttonUnlockAnimationStore", &B::_buttonUnlockAnimationStore)
        .Add("_buttonUnlockAnimationCharacter", &B::_buttonUnlockAnimationCharacter)
        .Add("_buttonUnlockAnimationTrials", &B::_buttonUnlockAnimationTrials)
        .Add("_buttonUnlockAnimationEvolve", &B::_buttonUnlockAnimationEvolve)
        .Add("_storeButtonPress", &B::_storeButtonPress)
        .Add("_storeButtonUnpress", &B::_storeButtonUnpress)
        .Add("_characterButtonPress", &B::_characterButtonPress)
        .Add("_characterButtonUnpress", &B::_characterButtonUnpress)
        .Add("_metaButtonPress", &B::_metaButtonPress)
        .Add("_metaButtonUnpress", &B::_metaButtonUnpress)
        .Add("_evolveButtonPress", &B::_evolveButtonPress)
        .Add("_evolveButtonUnpress", &B::_evolveButtonUnpress)
        .Add("_trialsButtonPress", &B::_trialsButtonPress)
        .Add("_trialsButtonUnpress", &B::_trialsButtonUnpress)
        .Add("_lockButtonPrefab", &B::_lockButtonPrefab)
        .Add("_lockShakeAnimation", &B::_lockShakeAnimation)
        .Add("_mainPlayableDirector", &B::_mainPlayableDirector)
        .Add("_reactAnimator", &B::_reactAnimator)
        .Add("_idCopiedFlyText", &B::_idCopiedFlyText)
        .Add("_flytextText", &B::_flytextText)
        .Add("_trialsXPosition", &B::_trialsXPosition)
        .Add("_evolveXPosition", &B::_evolveXPosition);
}

PLATFORM_REGISTER_TYPE(BottomHudScreen)

}  // namespace quorvex
