/*
 * Holds one frame sequence as plain data, together with its playing position. Initialize rewinds
 * it, AdvanceFrame moves it on, and the length methods tell SpriteAnimation how many frames to
 * show before stopping. The activation modes shared by RandomSprite and SubEvent are declared here
 * too.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace platform {
// Naming Fields by reference needs no more than this declaration.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

enum class AutomaticActivationMode : int32_t {
    None = 0,
    WhenCreated = 1,
    WhenEnabled = 2,
};

// One frame sequence out of a SpriteAnimation's sprite list; an end below the start runs backwards.
struct SpriteAnimationData {
    std::string name;
    int32_t startFrame = 0;
    int32_t endFrame = 0;
    float timePerFrame = 0.1f;
    // Below 0: endless.
    int32_t loops = 1;
    bool pingpong = false;
    // Looked up by SpriteAnimation when a finite play ends; empty means nothing follows.
    std::string nextAnimation;
    // This and playBackwards are running state, set by Initialize and changed by AdvanceFrame.
    int32_t currentFrame = 0;
    bool playBackwards = false;

    // Orders the two ends, so that range checks hold for backward sequences as well.
    int32_t MinFrame() const { return startFrame < endFrame ? startFrame : endFrame; }
    int32_t MaxFrame() const { return startFrame < endFrame ? endFrame : startFrame; }
    // Both ends count: 4 to 2 is 3 frames.
    int32_t NumberOfFrames() const { return std::abs(endFrame - startFrame) + 1; }
    // A turning frame is shown once, not twice, so each pass after the first is one frame shorter:
    // frames 0 to 2 with 2 loops give 6 - 1 = 5, shown as 0 1 2 1 0.
    int32_t PingpongLengthCorrection() const { return pingpong ? 1 - loops : 0; }
    // Frames shown in one play; -1 when endless.
    int32_t Length() const { return IsInfinite() ? -1 : loops * NumberOfFrames() + PingpongLengthCorrection(); }
    float PlayTime() const { return IsInfinite() ? -1.0f : timePerFrame * static_cast<float>(Length()); }
    bool IsLoop() const { return loops >= 2 || IsInfinite(); }
    bool IsInfinite() const { return loops < 0; }

    int32_t StartFrame() const { return startFrame; }
    int32_t EndFrame() const { return endFrame; }
    int32_t CurrentFrame() const { return currentFrame; }
    float TimePerFrame() const { return timePerFrame; }
    const std::string& Name() const { return name; }
    const std::string& NextAnimation() const { return nextAnimation; }

    void Initialize() {
        currentFrame = startFrame;
        playBackwards = endFrame < startFrame;
    }
    int32_t AdvanceFrame();
    void SetLoops(int32_t value, bool isPingpong) {
        loops = value;
        pingpong = isPingpong;
    }
    void SetTimePerFrame(float value) { timePerFrame = value; }
    void ReversePlayDirection() { playBackwards = !playBackwards; }

    static void DescribeFields(platform::Fields<SpriteAnimationData>& fields);
};

}  // namespace quorvex
