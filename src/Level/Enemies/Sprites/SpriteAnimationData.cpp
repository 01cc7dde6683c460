/*
 * Works out the frame after the current one, including what happens at either end of the range,
 * and describes the fields that define an animation.
 */
#include "Level/Enemies/Sprites/SpriteAnimationData.h"

#include "platform/scene/Fields.h"

namespace quorvex {

int32_t SpriteAnimationData::AdvanceFrame() {
    int32_t next = currentFrame + (playBackwards ? -1 : 1);
    // For frames 0 to 2 at frame 2, the next would be 3. Played once, it stays at 2; with
    // ping-pong it turns round to 1; otherwise it restarts at startFrame.
    if (next < MinFrame() || next > MaxFrame()) {
        if (loops == 0 || loops == 1) {
            next = next < MinFrame() ? MinFrame() : MaxFrame();
        } else if (pingpong) {
            playBackwards = !playBackwards;
            next = currentFrame + (playBackwards ? -1 : 1);
        } else {
            // Not MinFrame: a backward run from 4 to 2 has to start over at 4.
            next = startFrame;
        }
    }
    currentFrame = next;
    return next;
}

void SpriteAnimationData::DescribeFields(platform::Fields<SpriteAnimationData>& fields) {
    using C = SpriteAnimationData;
    fields.Add("name", &C::name)
        .Add("startFrame", &C::startFrame)
        .Add("endFrame", &C::endFrame)
        .Add("timePerFrame", &C::timePerFrame)
        .Add("loops", &C::loops)
        .Add("pingpong", &C::pingpong)
        .Add("nextAnimation", &C::nextAnimation);
}

}  // namespace quorvex
