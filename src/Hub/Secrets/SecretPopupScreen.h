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
}

namespace quorvex {

// What both secret popups share: the window animator, the looping idle timeline and the questions
// panel that explains what secrets are, opened and closed by timelines of its own player.
class SecretPopupScreen : public MenuScreen {
public:
    SecretPopupScreen() = default;
    SecretPopupScreen(const SecretPopupScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _idleTimeline;
    platform::ObjectRef<platform::GameObject> _questionsPopup;
    platform::ObjectRef<platform::PlayableDirector> _questionsPlayableDirector;
    platform::ObjectRef<platform::TimelineAsset> _openQuestionsTimeline;
    platform::ObjectRef<platform::TimelineAsset> _closeQuestionsTimeline;

    // Without a questions player both end at once and the panel stays as it is.
    platform::Task<> ShowQuestionsPopup(platform::CancellationToken token);
    platform::Task<> HideQuestionsPopup(platform::CancellationToken token);

    static void DescribeFields(platform::Fields<SecretPopupScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

    // Activates the screen, plays "ui_popup_open" and waits for the show animation.
    platform::Task<> ShowWindow(platform::CancellationToken token);
    // Sets the idle player to loop and starts the idle timeline without waiting for it.
    void StartIdleLoop(const char* forgetContext);
    // The idle loop ends at the end of its current run.
    void EndIdleLoop();
    // Plays "ui_popup_close" and waits for the hide animation.
    platform::Task<> HideWindow(platform::CancellationToken token);
};

}  // namespace quorvex
