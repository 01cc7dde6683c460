/*
 * Brings a position into the space that interface targets use, leaving the choice of conversion to
 * one shared method that the two named variants call with a fixed flag.
 */
#include "Utils/Scene/CanvasHelper.h"

#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

std::pair<platform::Vector3, bool> CanvasHelper::GetAdjustedPosition(platform::Vector3 position,
                                                                      const IResourceLocatorsController& controller,
                                                                      platform::RectTransform* rootRect, bool toCanvas) {
    // The flag tells the caller that no conversion took place; the variants below drop it and keep
    // the position.
    if (controller.IsInUISpace()) return {position, true};
    // The root rectangle matters for the canvas conversion alone; the camera conversion ignores
    // it, as does a controller already in interface space.
    const platform::Vector3 converted = toCanvas ? controller.TransformWorldToUICanvas(rootRect, position, UI_DEPTH)
                                                 : controller.TransformWorldToUICamera(position, UI_DEPTH);
    return {converted, false};
}

platform::Vector3 CanvasHelper::GetAdjustedPositionToCanvas(platform::RectTransform* rootRect, platform::Vector3 position,
                                                            const IResourceLocatorsController& controller) {
    return GetAdjustedPosition(position, controller, rootRect, true).first;
}

platform::Vector3 CanvasHelper::GetAdjustedPositionToCamera(platform::RectTransform* rootRect, platform::Vector3 position,
                                                            const IResourceLocatorsController& controller) {
    return GetAdjustedPosition(position, controller, rootRect, false).first;
}

}  // namespace quorvex
