#pragma once

#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/TextLabel.h"

namespace support {

// A plain object under parent, keeping its local placement.
inline platform::GameObject* Child(const char* name, platform::GameObject* parent) {
    auto* object = platform::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A text label on a child of parent, showing text.
inline platform::TextLabel* Label(const char* name, platform::GameObject* parent, std::string text = {}) {
    auto* label = Child(name, parent)->AddComponent<platform::TextLabel>();
    label->SetText(std::move(text));
    return label;
}

}  // namespace support
