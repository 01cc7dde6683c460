/*
 * Counts gameplay seconds frame by frame: for 0.5 seconds with steps of 0.2 it ends after the
 * third frame wait, with the sum at 0.6.
 */
#include "Level/Enemies/Behaviours/GameplayDelay.h"

#include "platform/tasks/Waits.h"

namespace quorvex {

platform::Task<> GameplayDelay::Seconds(std::function<float()> gameplayDeltaTime, float seconds,
                                        platform::CancellationToken token) {
    if (seconds <= 0.0f) co_return;
    float sum = 0.0f;
    while (sum < seconds && !token.IsCancellationRequested()) {
        const float dt = gameplayDeltaTime();
        if (dt > 0.0f) sum += dt;
        co_await platform::NextFrame(token);
    }
}

}  // namespace quorvex
