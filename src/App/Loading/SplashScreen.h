#pragma once

#include "platform/render/animation/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The picture of the start-up scene that stays on screen until the first loading cover.
class SplashScreen : public platform::Component {
public:
    SplashScreen() = default;
    SplashScreen(const SplashScreen& other) = default;

    platform::ObjectRef<platform::Animation> _fadeOutAnimation;

    void Hide();
    // Plays the fade-out (unless it already plays), waits for its end, then destroys the splash.
    platform::Task<> FadeOutAndDestroy(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<SplashScreen>& fields);

private:
    static platform::Task<> FadeOut(std::shared_ptr<SplashScreen> self, platform::CancellationToken cancellationToken);
};

}  // namespace quorvex
