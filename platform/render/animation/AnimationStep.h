#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

// The order of the frame's Animation step: what advances first, and visibility last.
enum class AnimationStage : uint8_t { Timelines, Animators, Animations, Particles, Trails, Video, Audio, Visibility };
inline constexpr size_t AnimationStageCount = 8;

// The Animation step of one runtime. Players add their per-frame advance while they are enabled;
// each runs guarded, stage by stage, in the order added.
class AnimationStep {
public:
    AnimationStep();
    AnimationStep(const AnimationStep&) = delete;
    AnimationStep& operator=(const AnimationStep&) = delete;

    static AnimationStep& Current();

    [[nodiscard]] Subscription Add(AnimationStage stage, std::function<void()> work);

private:
    struct Entry {
        std::function<void()> work;
        bool alive = true;
    };
    void Run();

    std::array<std::vector<std::shared_ptr<Entry>>, AnimationStageCount> _stages;
    Subscription _hook;
};

}  // namespace platform
