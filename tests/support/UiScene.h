#pragma once

#include <string>

#include "platform/input/EventSystem.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace support {

// An event system and canvases for interface tests. The default device screen is 1080 × 2340, so
// an overlay canvas at scale 1 has its centre at (540, 1170).
inline platform::EventSystem* EnsureEventSystem() {
    if (auto* system = platform::EventSystem::current()) return system;
    return platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
}

inline platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
    EnsureEventSystem();
    auto* object = platform::GameObject::Create(name, platform::TransformKind::Rect);
    auto* canvas = object->AddComponent<platform::Canvas>();
    canvas->sortingOrder = sortingOrder;
    if (raycaster) object->AddComponent<platform::GraphicRaycaster>();
    canvas->UpdateRootPlacement();
    return canvas;
}

// A centred rectangle under the parent, with an image that takes taps.
inline platform::GameObject* MakeElement(const std::string& name, platform::GameObject* parent,
                                         platform::Vector2 position = {0, 0}, platform::Vector2 size = {200, 100}) {
    auto* object = platform::GameObject::Create(name, platform::TransformKind::Rect);
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = object->rectTransform();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    object->AddComponent<platform::Image>();
    return object;
}

}  // namespace support
