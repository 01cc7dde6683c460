#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/IUIRootService.h"
#include "platform/render/Camera.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace tooltip_test {

struct FakeUIRoot : quorvex::IUIRootService {
    platform::GameObject* main = platform::GameObject::Create("MainCanvas", platform::TransformKind::Rect);
    platform::GameObject* overlay = platform::GameObject::Create("OverlayCanvas", platform::TransformKind::Rect);
    platform::GameObject* screenSpace = platform::GameObject::Create("ScreenSpaceCanvas", platform::TransformKind::Rect);
    platform::Camera* camera = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
    void SetActive(bool) override {}
    bool GetActive() override { return true; }
    platform::RectTransform* GetRootTransform() override { return main->rectTransform(); }
    platform::RectTransform* GetOverlayRootTransform() override { return overlay->rectTransform(); }
    platform::RectTransform* GetScreenSpaceRootTransform() override { return screenSpace->rectTransform(); }
    platform::EventSystem* GetEventSystem() override { return nullptr; }
    platform::Camera* GetUICamera() override { return camera; }
};

// Two one-shot states entered from any state by triggers of their names, over a looping rest state.
inline std::shared_ptr<platform::AnimatorController> EnterExitController(const std::string& enter, float enterLength,
                                                                         const std::string& exit, float exitLength) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->parameters = {{enter, platform::AnimatorParameterType::Trigger},
                              {exit, platform::AnimatorParameterType::Trigger}};
    platform::AnimatorLayerData layer;
    layer.states = {{"Rest", 1.0f, true}, {enter, enterLength, false}, {exit, exitLength, false}};
    layer.transitions = {{"", enter, {{platform::AnimatorConditionMode::If, enter}}, 0.0f, std::nullopt},
                         {"", exit, {{platform::AnimatorConditionMode::If, exit}}, 0.0f, std::nullopt}};
    controller->layers = {layer};
    return controller;
}

}  // namespace tooltip_test
