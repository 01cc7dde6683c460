/*
 * Builds the gameplay scene root with the camera rig and the background node, and gives access to
 * both. The constructor sets up the rig, then the resolution, then the background; Dispose takes
 * them down again. Scene objects can be destroyed from outside, so the methods go through
 * CameraController and BackgroundController, which yield null once the component is gone. Enabling
 * or disabling the camera also adds or removes the post-processing components on its object.
 */
#include "Level/SceneLoading/GameSceneSystem.h"

#include <utility>

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"

namespace quorvex {

GameSceneSystem::GameSceneSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {
    _root = platform::GameObject::Create("GameScene");

    if (const platform::GameObject* prefab = _deps.configuration.cameraControllerPrefab.Get()) {
        platform::GameObject* clone = platform::Instantiate(prefab, _root->transform(), false);
        clone->name = prefab->name;
        _cameraObject = clone;
        _cameraController = clone->GetComponent<IQuorvexCameraController>();
        // The interface pointer cannot tell whether its object still lives, so the same component
        // is also watched through an ObjectRef. The cast gives null if no controller was found.
        _cameraComponent = dynamic_cast<platform::Component*>(_cameraController);
        if (_cameraController) _cameraController->Initialize();
    }

    // Subscribes before asking for the current resolution, so a change between the two is not
    // missed. The handler holds this, which is why Dispose must end the subscription.
    if (_deps.resolutionChanges) {
        _resolutionChangeSubscription = _deps.resolutionChanges->Subscribe([this](const DisplayResolutionChangedMessage& m) {
            if (auto* controller = CameraController()) controller->SetResolution(m.resolution);
        });
    }
    if (_deps.resolution) {
        const DisplayResolution current = _deps.resolution->Invoke({}).resolution;
        if (auto* controller = CameraController()) controller->SetResolution(current);
    }

    platform::Transform* background = AllocateChildRootNode("QuorvexBackground");
    _backgroundNode = background->gameObject();
    if (_deps.addBackgroundController) {
        _backgroundController = _deps.addBackgroundController(*background->gameObject());
        _backgroundComponent = dynamic_cast<platform::Component*>(_backgroundController);
        if (_backgroundController)
            _backgroundController->SetReferences(_deps.currentChapter, _deps.configuration.chapterConfiguration);
    }
}

GameSceneSystem::~GameSceneSystem() { Dispose(); }

IQuorvexCameraController* GameSceneSystem::CameraController() const {
    return _cameraComponent.IsNull() ? nullptr : _cameraController;
}

IQuorvexBackgroundController* GameSceneSystem::BackgroundController() const {
    return _backgroundComponent.IsNull() ? nullptr : _backgroundController;
}

// The node is recorded so that Dispose can destroy it. A live _root is needed, so this must not be
// called after Dispose.
platform::Transform* GameSceneSystem::AllocateChildRootNode(const std::string& name) {
    auto* node = platform::GameObject::Create(name);
    _additionalRootNodes.emplace_back(node);
    node->transform()->SetParent(_root->transform(), false);
    return node->transform();
}

platform::Transform* GameSceneSystem::GetQuorvexBackgroundNode() {
    return _backgroundNode.IsNull() ? nullptr : _backgroundNode->transform();
}

platform::Camera* GameSceneSystem::GetQuorvexCamera() {
    auto* controller = CameraController();
    return controller ? controller->MainCamera() : nullptr;
}

GetQuorvexCameraResponse GameSceneSystem::Invoke(const GetQuorvexCameraRequest&) { return {GetQuorvexCamera()}; }

void GameSceneSystem::SetCameraActive(bool active) {
    if (CameraController() && !_cameraObject.IsNull()) _cameraObject->SetActive(active);
}

void GameSceneSystem::EnableQuorvexCamera() {
    SetCameraActive(true);
    HandlePostProcess(true);
}

// The camera is still found after it is switched off, because the lookup checks that the component
// exists, not that it is active.
void GameSceneSystem::DisableQuorvexCamera() {
    SetCameraActive(false);
    HandlePostProcess(false);
}

// Does nothing when the global data is absent or its entry 0 has post-processing off, for enabling
// and disabling alike.
void GameSceneSystem::HandlePostProcess(bool shouldEnable) {
    if (!_deps.globalData || !_deps.globalData->GetData(0).isPostProcessingEnabled) return;
    platform::Camera* camera = GetQuorvexCamera();
    if (!camera) return;
    platform::GameObject* target = camera->gameObject();
    if (!shouldEnable) {
        for (auto* volume : target->GetComponents<platform::PostProcessVolume>()) platform::Object::Destroy(volume);
        for (auto* layer : target->GetComponents<platform::PostProcessLayer>()) platform::Object::Destroy(layer);
        return;
    }
    auto* volume = target->AddComponent<platform::PostProcessVolume>();
    const auto& chapters = _deps.chapterConfiguration;
    if (!chapters) throw platform::InvalidOperationException("The game scene system has no chapter configuration");
    // The selected chapter is used as a zero-based index, while the profile lookup needs the id.
    const std::string chapterId = chapters->GetChapterIdFromZeroBasedIndex(_deps.playerStateSystem->GetCurrentSelectedChapter());
    volume->profile = chapters->GetPostProcessProfile(chapterId);
    volume->isGlobal = true;
    auto* layer = target->AddComponent<platform::PostProcessLayer>();
    // CameraController() is not null here, as the camera above was obtained through it.
    layer->Init(CameraController()->GetPostProcessResources());
    layer->volumeTrigger = camera->transform();
    layer->volumeLayer = platform::LayerMask::NameToLayer("Powerup");
}

// Starts the background without waiting for it to finish; a cancellation through the token is
// swallowed. The camera transform is handed over right after the start, as null if there is no
// camera.
void GameSceneSystem::InstantiateBackgroundController(platform::CancellationToken token) {
    auto* background = BackgroundController();
    if (!background || _backgroundNode.IsNull()) return;
    TaskExtensions::Forget(platform::SuppressCancellationThrow(
                               background->InitializeBackgroundController(_backgroundNode.Get(), std::move(token))),
                           ForgetContexts::BackgroundController1);
    platform::Camera* camera = GetQuorvexCamera();
    background->SetCameraTransform(camera ? camera->transform() : nullptr);
}

void GameSceneSystem::StopMapUpdate() {
    if (auto* background = BackgroundController()) background->StopMapUpdate();
}

// Runs once; a later call, such as the destructor's, has no effect. The background node is only
// forgotten at first, since it is also in _additionalRootNodes and is destroyed with them. The
// subscription ends before the camera goes, and the root is destroyed last, after its children.
void GameSceneSystem::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _backgroundNode = nullptr;
    _backgroundController = nullptr;
    _backgroundComponent = nullptr;
    if (_resolutionChangeSubscription) {
        _resolutionChangeSubscription->Dispose();
        _resolutionChangeSubscription.reset();
    }
    if (!_cameraObject.IsNull()) platform::Object::Destroy(_cameraObject.Get());
    _cameraObject = nullptr;
    _cameraController = nullptr;
    _cameraComponent = nullptr;
    for (auto& node : _additionalRootNodes)
        if (!node.IsNull()) platform::Object::Destroy(node.Get());
    _additionalRootNodes.clear();
    if (!_root.IsNull()) platform::Object::Destroy(_root.Get());
    _root = nullptr;
}

}  // namespace quorvex
