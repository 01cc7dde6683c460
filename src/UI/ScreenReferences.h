#pragma once

#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// A screen template may leave a reference unset: what it does not have is skipped.
inline void SetActiveIfPresent(const platform::ObjectRef<platform::GameObject>& object, bool active) {
    if (auto* present = object.Get()) present->SetActive(active);
}

inline void SetTextIfPresent(const platform::ObjectRef<platform::TextLabel>& label, std::string text) {
    if (auto* present = label.Get()) present->SetText(std::move(text));
}

}  // namespace quorvex
