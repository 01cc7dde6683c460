#pragma once

#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The welcome of the very first level; a tap anywhere closes it. It also carries the looping
// "kill all enemies" hint of the second match. Hidden from creation until shown.
class WelcomeToQuorvexScreen : public MenuScreen {
public:
    WelcomeToQuorvexScreen() = default;
    WelcomeToQuorvexScreen(const WelcomeToQuorvexScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _moveToCollectAnimation;
    platform::ObjectRef<platform::TimelineAsset> _killAllEnemiesAnimation;
    platform::ObjectRef<platform::GameObject> _darkBackgroundGameObject;
    platform::ObjectRef<platform::GameObject> _welcomeTutorialGameObject;

    // Ends when shown; at once without an animator.
    platform::Task<> Show(platform::CancellationToken cancellationToken);
    // Ends hidden and inactive; a cancelled hide leaves the screen active.
    platform::Task<> Hide(platform::CancellationToken cancellationToken);
    void HideImmediate();
    // Leaves only the hint area.
    void HideWelcomeTutorial();
    // Loops the hint on game time, so a paused level holds it; returns at once.
    void StartKillAllEnemiesAnimation();
    void StopPlayableDirector();
    platform::Task<> PlayMoveToCollectAnimation(platform::CancellationToken cancellationToken);
    // Plays the hint once, then holds 2 s of game time.
    platform::Task<> PlayKillAllEnemiesAnimation(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<WelcomeToQuorvexScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}
};

}  // namespace quorvex
