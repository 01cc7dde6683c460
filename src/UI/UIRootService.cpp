/*
 * Owns the live copy of the interface root and hands out its layers, event system and camera. The
 * constructor copies the given controller's object, and later lookups read from that copy, whether
 * they come as direct calls or as request messages. Without a controller the service still exists
 * but answers with null. Dispose destroys the copy, and only if the service made one.
 */
#include "UI/UIRootService.h"

#include <memory>
#include <string>

#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace quorvex {

namespace {

// A template because the parts are of different types, transforms and a camera, which share only
// gameObject(). A missing part is skipped.
template <typename T>
void SetObjectActive(T* part, bool state) {
    if (part) part->gameObject()->SetActive(state);
}

}  // namespace

// A null controller is accepted with a warning. _controller then stays empty and Dispose has
// nothing to do.
UIRootService::UIRootService(const platform::ObjectRef<UIRootController>& uiRootController) {
    UIRootController* original = uiRootController.Get();
    if (!original) {
        GameLogger::LogWarning("[UIRootService] Created UI root service with null controller");
        return;
    }
    // The whole object is copied, so the layers below it come along and the original is left as it
    // was.
    platform::GameObject* copy = platform::Instantiate(original->gameObject());
    // Gives the copy the original's name in place of whatever name copying left it with.
    copy->name = original->gameObject()->name;
    // The copy is meant to outlast scene changes, so it is up to Dispose to remove it.
    platform::SceneManager::Current().MarkPersistent(copy);
    _controller = copy->GetComponent<UIRootController>();
    // Marks the copy as this service's to destroy. It is not set on the early return above.
    _disposeController = true;
}

// Switches three parts separately: the main root, the overlay root and the camera. The other
// layers are not switched by themselves.
void UIRootService::SetActive(bool state) {
    UIRootController* controller = _controller.Get();
    if (!controller) return;
    SetObjectActive(controller->root(), state);
    SetObjectActive(controller->overlayRoot(), state);
    SetObjectActive(controller->uiCamera(), state);
}

// Looks at the main root alone, and at its own flag, not at whether its parents are active. No
// controller or no root counts as inactive.
bool UIRootService::GetActive() {
    platform::RectTransform* root = GetRootTransform();
    return root && root->gameObject()->activeSelf();
}

// The layer getters all go through Layer, which is given the controller getter to read.
platform::RectTransform* UIRootService::GetRootTransform() { return Layer(&UIRootController::root); }
platform::RectTransform* UIRootService::GetOverlayRootTransform() { return Layer(&UIRootController::overlayRoot); }
platform::RectTransform* UIRootService::GetScreenSpaceRootTransform() {
    return Layer(&UIRootController::screenSpaceRoot);
}
platform::RectTransform* UIRootService::GetBackgroundRootTransform() { return Layer(&UIRootController::backgroundRoot); }
platform::RectTransform* UIRootService::GetStoreVisualsRootTransform() {
    return Layer(&UIRootController::storeVisualsRoot);
}
platform::RectTransform* UIRootService::GetCharacterVisualsRootTransform() {
    return Layer(&UIRootController::characterVisualsRoot);
}
platform::RectTransform* UIRootService::GetMetaVisualsRootTransform() { return Layer(&UIRootController::metaVisualsRoot); }
platform::RectTransform* UIRootService::GetEvolveVisualsRootTransform() {
    return Layer(&UIRootController::evolveVisualsRoot);
}
platform::RectTransform* UIRootService::GetTrialsVisualsRootTransform() {
    return Layer(&UIRootController::trialsVisualsRoot);
}

platform::EventSystem* UIRootService::GetEventSystem() {
    UIRootController* controller = _controller.Get();
    return controller ? controller->eventSystem() : nullptr;
}

platform::Camera* UIRootService::GetUICamera() {
    UIRootController* controller = _controller.Get();
    return controller ? controller->uiCamera() : nullptr;
}

// Maps each root type to its layer; Camera stands for the main root. A known type whose layer is
// missing is answered with a null root, so receivers have to check for it.
UIRootResponse UIRootService::Invoke(const UIRootRequest& request) {
    using RootType = UIRootRequest::RootType;
    platform::RectTransform* root = nullptr;
    switch (request.rootType) {
        case RootType::Overlay: root = GetOverlayRootTransform(); break;
        case RootType::Camera: root = GetRootTransform(); break;
        case RootType::Background: root = GetBackgroundRootTransform(); break;
        case RootType::StoreVisuals: root = GetStoreVisualsRootTransform(); break;
        case RootType::CharacterVisuals: root = GetCharacterVisualsRootTransform(); break;
        case RootType::MetaVisuals: root = GetMetaVisualsRootTransform(); break;
        case RootType::EvolveVisuals: root = GetEvolveVisualsRootTransform(); break;
        case RootType::TrialsVisuals: root = GetTrialsVisualsRootTransform(); break;
        case RootType::ScreenSpaceRoot: root = GetScreenSpaceRootTransform(); break;
        // Only a type without a case above throws, which also catches a value added to the enum
        // but not mapped here.
        default:
            throw platform::ArgumentOutOfRangeException(
                "No root for type " + std::to_string(static_cast<int32_t>(request.rootType)));
    }
    return UIRootResponse{root};
}

UICameraResponse UIRootService::Invoke(const UICameraRequest&) { return UICameraResponse{GetUICamera()}; }

// The two HUD roots have request types of their own and are not reachable through UIRootRequest.
GetResourceHudRootResponse UIRootService::Invoke(const GetResourceHudRootRequest&) {
    return GetResourceHudRootResponse{Layer(&UIRootController::resourceHudRoot)};
}

GetBottomHudRootResponse UIRootService::Invoke(const GetBottomHudRootRequest&) {
    return GetBottomHudRootResponse{Layer(&UIRootController::bottomHudRoot)};
}

void UIRootService::Dispose() {
    if (!_disposeController) return;
    // Cleared first, so a second Dispose returns at once and the copy is not destroyed twice.
    _disposeController = false;
    UIRootController* controller = _controller.Get();
    // The copy may have been destroyed elsewhere already, or may have had no controller component.
    // Neither is treated as an error.
    if (!controller) {
        GameLogger::LogWarning("[UIRootService] Will not dispose UIRootController because object reference is null");
        return;
    }
    GameLogger::LogInformation("[UIRootService] Disposing UIRootController");
    // Destroys the object, not just the controller component, so the layers copied with it go too.
    platform::Object::Destroy(controller->gameObject());
}

// One instance stands behind all the listed interfaces, so direct calls and request messages reach
// the same copy. That copy is made when the service is built, not when it is registered.
void RegisterUIRootService(platform::ContainerBuilder& builder, platform::ObjectRef<UIRootController> uiRootController) {
    builder
        .Register<UIRootService>(platform::Lifetime::Singleton,
                                 [uiRootController](platform::IObjectResolver&) {
                                     return std::make_shared<UIRootService>(uiRootController);
                                 })
        .As<IUIRootService, UIRootService, platform::IRequestHandler<UIRootRequest, UIRootResponse>,
            platform::IRequestHandler<UICameraRequest, UICameraResponse>,
            platform::IRequestHandler<GetResourceHudRootRequest, GetResourceHudRootResponse>,
            platform::IRequestHandler<GetBottomHudRootRequest, GetBottomHudRootResponse>>();
}

}  // namespace quorvex
