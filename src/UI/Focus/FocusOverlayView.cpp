/*
 * Puts a dimming canvas at a fixed high sorting order and lifts chosen canvases one step above it.
 * PrepareCanvas comes first, since it activates the object that Show then animates; Hide
 * deactivates it and removes the canvases that were recorded while lifting.
 */
#include "UI/Focus/FocusOverlayView.h"

#include "Utils/Logging/GameLogger.h"
#include "platform/input/BaseRaycaster.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void FocusOverlayView::PrepareCanvas(const FocusObjects* objectsToFocus) {
    // Set before the focus objects are lifted, because their order is computed from the value this
    // canvas holds at that moment.
    if (auto* canvas = _mainCanvas.Get()) canvas->sortingOrder = OverlaySortingOrder;
    gameObject()->SetActive(true);
    BringFocusObjectsToFront(objectsToFocus);
}

platform::Task<> FocusOverlayView::Show(platform::CancellationToken cancellationToken) {
    WindowAnimator* animator = _windowAnimator.Get();
    // Without an animator the overlay is already visible after PrepareCanvas, so the task is
    // complete at once.
    if (!animator) return platform::Task<>::Completed();
    return animator->Show(std::move(cancellationToken));
}

void FocusOverlayView::Hide() {
    gameObject()->SetActive(false);
    BringFocusObjectsToBack();
}

void FocusOverlayView::BringFocusObjectsToFront(const FocusObjects* focusObjects) {
    if (!focusObjects) {
        GameLogger::LogError("[FocusOverlayView] : Objects list is null!");
        return;
    }
    const platform::Canvas* main = _mainCanvas.Get();
    // One above the dimming canvas: with its order at 32000 the lifted canvases get 32001. The
    // constant stands in when there is no main canvas.
    const int32_t front = (main ? main->sortingOrder : OverlaySortingOrder) + 1;
    for (const auto& [canvasRef, addedForFocus] : *focusObjects) {
        platform::Canvas* canvas = canvasRef.Get();
        if (!canvas) continue;
        canvas->overrideSorting = true;
        canvas->sortingOrder = front;
        // Only canvases flagged as added for the focus are recorded, which keeps an object's own
        // canvas from being destroyed on Hide.
        if (addedForFocus) _dynamicallyAddedCanvases.push_back(canvasRef);
    }
}

void FocusOverlayView::BringFocusObjectsToBack() {
    for (const auto& canvasRef : _dynamicallyAddedCanvases) {
        platform::Canvas* canvas = canvasRef.Get();
        if (!canvas) continue;
        // The raycaster is looked up through the canvas, so it is dealt with before the canvas
        // goes.
        if (auto* raycaster = canvas->GetComponent<platform::BaseRaycaster>()) platform::Object::Destroy(raycaster);
        platform::Object::Destroy(canvas);
    }
    // Emptied so that a second Hide finds nothing to destroy and the next focus starts its own
    // record.
    _dynamicallyAddedCanvases.clear();
}

void FocusOverlayView::DescribeFields(platform::Fields<FocusOverlayView>& fields) {
    fields.Add("_mainCanvas", &FocusOverlayView::_mainCanvas).Add("_windowAnimator", &FocusOverlayView::_windowAnimator);
}

PLATFORM_REGISTER_TYPE(FocusOverlayView)

}  // namespace quorvex
