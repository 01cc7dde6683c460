/*
 * Builds the scene parts that interface tests share: a fake interface root whose canvases are real
 * scene objects, and an animator controller with an enter and an exit state. Each call creates new
 * objects, so tests that use these functions share no state through them. The functions are inline
 * so that several test sources can include the header without clashing definitions.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

#include "support/FakeUIRootService.h"

namespace tooltip_test {

// The interface root of three canvases, "MainCanvas", "OverlayCanvas" and "ScreenSpaceCanvas", and a camera.
inline std::shared_ptr<fakes::UIRootService> CanvasRoot() {
    auto root = std::make_shared<fakes::UIRootService>();
    root->root = platform::GameObject::Create("MainCanvas", platform::TransformKind::Rect)->rectTransform();
    root->overlay = platform::GameObject::Create("OverlayCanvas", platform::TransformKind::Rect)->rectTransform();
    root->screenSpace =
        platform::GameObject::Create("ScreenSpaceCanvas", platform::TransformKind::Rect)->rectTransform();
    root->camera = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
    root->alwaysActive = true;
    return root;
}

// Two one-shot states entered from any state by triggers of their names, over a looping rest state.
inline std::shared_ptr<platform::AnimatorController> EnterExitController(const std::string& enter, float enterLength,
                                                                         const std::string& exit, float exitLength) {
    auto controller = std::make_shared<platform::AnimatorController>();
    // Each trigger carries the same string as the state it leads to, so enter and exit must
    // differ. With equal strings the two states could not be told apart by name.
    controller->parameters = {{enter, platform::AnimatorParameterType::Trigger},
                              {exit, platform::AnimatorParameterType::Trigger}};
    platform::AnimatorLayerData layer;
    // The last flag separates the looping Rest from the two one-shot states, whose lengths come
    // straight from the caller.
    layer.states = {{"Rest", 1.0f, true}, {enter, enterLength, false}, {exit, exitLength, false}};
    layer.transitions = {{"", enter, {{platform::AnimatorConditionMode::If, enter}}, 0.0f, std::nullopt},
                         {"", exit, {{platform::AnimatorConditionMode::If, exit}}, 0.0f, std::nullopt}};
    controller->layers = {layer};
    return controller;
}

}  // namespace tooltip_test
