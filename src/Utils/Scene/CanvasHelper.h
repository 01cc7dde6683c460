#pragma once

#include <utility>

#include "platform/math/Vector3.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace quorvex {

class IResourceLocatorsController;

// Positions for things that fly to the interface, whichever space the screen's targets live in.
class CanvasHelper {
public:
    static constexpr float UI_DEPTH = 5.0f;

    // (position, in interface space): unchanged when the controller works in interface space,
    // otherwise converted into the root canvas or into the interface camera's space.
    static std::pair<platform::Vector3, bool> GetAdjustedPosition(platform::Vector3 position,
                                                                  const IResourceLocatorsController& controller,
                                                                  platform::RectTransform* rootRect, bool toCanvas);
    static platform::Vector3 GetAdjustedPositionToCanvas(platform::RectTransform* rootRect, platform::Vector3 position,
                                                         const IResourceLocatorsController& controller);
    static platform::Vector3 GetAdjustedPositionToCamera(platform::RectTransform* rootRect, platform::Vector3 position,
                                                         const IResourceLocatorsController& controller);
};

}  // namespace quorvex
