#pragma once

#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The welcome of the very first level; a tap anywhere closes it.
class WelcomeToQuorvexScreen : public MenuScreen {
public:
    WelcomeToQuorvexScreen() = default;
    WelcomeToQuorvexScreen(const WelcomeToQuorvexScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;

    // Ends when shown; at once without an animator.
    platform::Task<> Show(platform::CancellationToken cancellationToken);
    platform::Task<> Hide(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<WelcomeToQuorvexScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
