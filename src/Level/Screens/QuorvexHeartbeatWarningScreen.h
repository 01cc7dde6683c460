#pragma once

#include "UI/Screens/MenuScreen.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The pulsing overlay shown while the player is at critical health; the level runs on beneath it.
class QuorvexHeartbeatWarningScreen : public MenuScreen {
public:
    QuorvexHeartbeatWarningScreen() = default;
    QuorvexHeartbeatWarningScreen(const QuorvexHeartbeatWarningScreen& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;

    // Loops the pulse until the token is cancelled; the cancellation is the normal end.
    platform::Task<> PlayHeartbeatWarningAnimation(platform::CancellationToken cancellationToken);
    // Plays the pulse once to its end, then stops it and hides the screen. A cancelled token skips
    // the wait.
    platform::Task<> HideScreen(platform::CancellationToken cancellationToken);
    void PauseAnimation();
    void ResumeAnimation();

    static void DescribeFields(platform::Fields<QuorvexHeartbeatWarningScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
