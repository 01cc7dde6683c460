#pragma once

#include "Contracts/IHudScreen.h"
#include "Data/MainScreenFrom.h"
#include "Data/MainScreenTo.h"
#include "Data/SelectedBottomHudComponent.h"
#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The hub's bottom navigation bar: the five page buttons with their pressed look, unlock
// animations, locked stand-ins for Trials and Evolve, the lock feedback and two reactions to
// rewards landing. Taps reach the hub as button clicks; the bar itself handles none.
class BottomHudScreen : public MenuScreen, public IHudScreen {
public:
    BottomHudScreen() = default;
    BottomHudScreen(const BottomHudScreen& other) = default;

    platform::ObjectRef<platform::RectTransform> _rectTransform;
    platform::ObjectRef<platform::Transform> _buttonRoot;
    platform::ObjectRef<platform::GameObject> _storeButton;
    platform::ObjectRef<platform::GameObject> _storeButtonUnlockAnimationObject;
    platform::ObjectRef<platform::GameObject> _storeButtonExclaimer;
    platform::ObjectRef<platform::GameObject> _characterButton;
    platform::ObjectRef<platform::GameObject> _characterButtonUnlockAnimationObject;
    platform::ObjectRef<platform::GameObject> _trialsButton;
    platform::ObjectRef<platform::GameObject> _trialsButtonUnlockAnimationObject;
    platform::ObjectRef<platform::GameObject> _evolveButton;
    platform::ObjectRef<platform::GameObject> _evolveButtonUnlockAnimationObject;
    platform::ObjectRef<platform::GameObject> _evolveButtonExclaimer;
    platform::ObjectRef<platform::GameObject> _metaButton;
    platform::ObjectRef<platform::PlayableDirector> _pressPlayableDirector;
    platform::ObjectRef<platform::PlayableDirector> _unpressPlayableDirector;
    platform::ObjectRef<platform::PlayableDirector> _storeButtonPlayableDirector;
    platform::ObjectRef<platform::PlayableDirector> _characterButtonPlayableDirector;
    platform::ObjectRef<platform::PlayableDirector> _trialsButtonPlayableDirector;
    platform::ObjectRef<platform::PlayableDirector> _evolveButtonPlayableDirector;
    platform::ObjectRef<platform::TimelineAsset> _hideBottomHud;
    platform::ObjectRef<platform::TimelineAsset> _showBottomHud;
    platform::ObjectRef<platform::TimelineAsset> _buttonUnlockAnimationStore;
    platform::ObjectRef<platform::TimelineAsset> _buttonUnlockAnimationCharacter;
    platform::ObjectRef<platform::TimelineAsset> _buttonUnlockAnimationTrials;
    platform::ObjectRef<platform::TimelineAsset> _buttonUnlockAnimationEvolve;
    platform::ObjectRef<platform::TimelineAsset> _storeButtonPress;
    platform::ObjectRef<platform::TimelineAsset> _storeButtonUnpress;
    platform::ObjectRef<platform::TimelineAsset> _characterButtonPress;
    platform::ObjectRef<platform::TimelineAsset> _characterButtonUnpress;
    platform::ObjectRef<platform::TimelineAsset> _metaButtonPress;
    platform::ObjectRef<platform::TimelineAsset> _metaButtonUnpress;
    platform::ObjectRef<platform::TimelineAsset> _evolveButtonPress;
    platform::ObjectRef<platform::TimelineAsset> _evolveButtonUnpress;
    platform::ObjectRef<platform::TimelineAsset> _trialsButtonPress;
    platform::ObjectRef<platform::TimelineAsset> _trialsButtonUnpress;
    // Carries its own timeline player, which plays the shake.
    platform::ObjectRef<platform::GameObject> _lockButtonPrefab;
    platform::ObjectRef<platform::TimelineAsset> _lockShakeAnimation;
    platform::ObjectRef<platform::PlayableDirector> _mainPlayableDirector;
    platform::ObjectRef<platform::Animator> _reactAnimator;
    platform::ObjectRef<UIFlyTextBase> _idCopiedFlyText;
    platform::ObjectRef<platform::TextLabel> _flytextText;
    float _trialsXPosition = 0.0f;
    float _evolveXPosition = 0.0f;
    platform::ObjectRef<platform::GameObject> _trialsLockedObject;
    platform::ObjectRef<platform::GameObject> _evolveLockedObject;

    void PlayMetaButtonPressOnAwake();
    void SetupBottomHudButtons(bool isMetaTutorialComplete, bool isStoreTutorialComplete, bool isTrialsEnabled,
                               bool shouldUnlockTrials, bool isEvolveUnlocked);
    // Play has no unlock animation and completes at once.
    platform::Task<> PlayUnlockAnimation(SelectedBottomHudComponent component,
                                         platform::CancellationToken cancellationToken = {});
    platform::Task<> PlayButtonAnimation(MainScreenFrom fromScreen, MainScreenTo toScreen,
                                         platform::CancellationToken cancellationToken = {});
    // The fly text over the button, and the shake of its locked stand-in when it has one.
    platform::Task<> PlayLockShakeAnimationSequence(SelectedBottomHudComponent lockedComponent,
                                                    platform::CancellationToken cancellationToken = {}) override;
    void HideStoreUnlockAnimation();
    float GetFlyTextPosition(SelectedBottomHudComponent lockedComponent) const;
    platform::GameObject* GetLockedButtonObject(SelectedBottomHudComponent lockedComponent) const;
    platform::Task<> PlayFlyText(platform::ObjectRef<UIFlyTextBase> flyText, float xPosition,
                                 platform::CancellationToken cancellationToken = {});
    // Ends once the player is gone or no longer playing, checked every frame.
    static platform::Task<> PlayAnimation(platform::ObjectRef<platform::PlayableDirector> playableDirector,
                                          platform::ObjectRef<platform::TimelineAsset> timelineAsset,
                                          platform::CancellationToken cancellationToken = {});

    platform::GameObject* GetStoreButton() const { return _storeButton.Get(); }
    platform::GameObject* GetCharacterButton() const { return _characterButton.Get(); }
    platform::GameObject* GetMetaButton() const { return _metaButton.Get(); }
    platform::GameObject* GetEvolveButton() const { return _evolveButton.Get(); }
    void SetStoreButtonExclaimerActive(bool isActive);
    void SetEvolveButtonExclaimerActive(bool isActive);

    // Always false, also while the bar is on screen, as the bar is designed: callers that hide and
    // show heads-up displays by this flag leave the bar alone, and the hub state shows and hides it.
    bool IsShowing() override { return false; }
    void ShowImmediate() override;
    // Not offered by the bar: each fails at once with NotImplementedException.
    platform::Task<> ShowAllAnimated(platform::CancellationToken cancellationToken) override;
    void HideImmediate() override;
    platform::Task<> HideAllAnimated(platform::CancellationToken cancellationToken) override;
    void GearGainAnimation() override;
    void StoreGainAnimation() override;

    static void DescribeFields(platform::Fields<BottomHudScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}

private:
    platform::GameObject* CreateLockedButton(const char* name, int siblingIndex);
};

}  // namespace quorvex
