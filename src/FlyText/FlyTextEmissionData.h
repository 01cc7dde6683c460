/*
 * Carries one flying text's request from the system to the controller chosen by its type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/math/Vector3.h"

namespace platform {
class Texture2D;
}

namespace quorvex {

enum class FlyTextControllerType : int32_t { Text = 0, Point = 1 };

inline constexpr auto FlyTextControllerTypeNames = platform::MakeEnumNames<FlyTextControllerType>({
    {FlyTextControllerType::Text, "Text"},
    {FlyTextControllerType::Point, "Point"},
});

struct FlyTextEmissionData {
    FlyTextControllerType type = FlyTextControllerType::Text;
    // Only x and y place the text; its z comes from layer.
    platform::Vector3 position;
    // Absent text fails the tag replacement the way a missing reference does.
    std::optional<std::string> text;
    float layer = 0.0f;
    // Written as plain decimal digits wherever the amount tag stands in text.
    int64_t amount = 0;
    int64_t multiplier = 0;
    platform::Texture2D* texture = nullptr;
};

}  // namespace quorvex
