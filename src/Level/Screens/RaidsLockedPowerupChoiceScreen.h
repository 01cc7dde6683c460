#pragma once

#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The trial notice shown instead of a power-up choice. Its timeline starts playing on its own
// when the screen is created.
class RaidsLockedPowerupChoiceScreen : public MenuScreen {
public:
    RaidsLockedPowerupChoiceScreen() = default;
    RaidsLockedPowerupChoiceScreen(const RaidsLockedPowerupChoiceScreen& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    // On the template, unused.
    platform::ObjectRef<WindowAnimator> _windowAnimator;

    platform::Task<> DoShowAnimation(platform::CancellationToken token);
    // At once without a timeline player; else once per frame while it exists and plays.
    platform::Task<> WaitForDirector(platform::CancellationToken token);

    static void DescribeFields(platform::Fields<RaidsLockedPowerupChoiceScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
