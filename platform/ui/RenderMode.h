/*
 * Lists the three ways a canvas can be placed, one byte each.
 */
#pragma once

#include <cstdint>

namespace platform {

enum class RenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

}  // namespace platform
