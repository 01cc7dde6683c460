/*
 * Clones the overlay template once, inactive, and answers show requests by preparing that copy and
 * starting its animation. Each answer pairs the running show task with an action that hides the
 * overlay, and disposal destroys the copy's whole object.
 */
#include "UI/Focus/FocusOverlaySystem.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

FocusOverlaySystem::FocusOverlaySystem(const platform::ObjectRef<FocusOverlayView>& focusOverlayView,
                                       const std::shared_ptr<IUIRootService>& uiRootService) {
    platform::Transform* root = uiRootService ? uiRootService->GetScreenSpaceRootTransform() : nullptr;
    const FocusOverlayView* original = focusOverlayView.Get();
    FocusOverlayView* copy = platform::Instantiate(original, root, false);
    copy->gameObject()->name = original->gameObject()->name;
    copy->gameObject()->SetActive(false);
    _view = copy;
}

ShowFocusOverlayResponse FocusOverlaySystem::Invoke(const ShowFocusOverlayRequest& request) {
    FocusOverlayView* view = _view.Get();
    view->PrepareCanvas(&request.objectsToFocus);
    platform::Task<> shown = view->Show(request.externalCancellation);
    // The hide action captures this weakly checked reference instead of the system, so it can
    // outlive the system and does nothing once the overlay has been destroyed.
    platform::ObjectRef<FocusOverlayView> hidden = _view;
    return {[hidden] {
                if (FocusOverlayView* live = hidden.Get()) live->Hide();
            },
            std::move(shown)};
}

HideFocusOverlayResponse FocusOverlaySystem::Invoke(const HideFocusOverlayRequest&) {
    return {platform::Task<>::Completed()};
}

void FocusOverlaySystem::Dispose() {
    if (FocusOverlayView* view = _view.Get()) platform::Object::Destroy(view->gameObject());
    _view = nullptr;
}

}  // namespace quorvex
