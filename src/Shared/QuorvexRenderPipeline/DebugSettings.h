#pragma once

#include <cstdint>

namespace quorvex {

enum class SplitMode : int32_t { None = 0, Horizontal = 1, Vertical = 2 };

// The editor's debug view of the pipeline asset; carried, not read by the running game.
struct DebugSettings {
    bool renderMainCamera = true;
    bool renderUICamera = true;
    bool enableDebugOverdraw = false;
    bool enableDebugColors = false;
    bool redChannel = true;
    bool greenChannel = true;
    bool blueChannel = true;
    float hue = 0;
    float saturation = 1;
    float value = 1;
    SplitMode mode = SplitMode::None;
    bool flipSplit = false;
    float splitPosition = 0.5f;
};

}  // namespace quorvex
