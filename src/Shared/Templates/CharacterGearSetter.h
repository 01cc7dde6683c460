#pragma once

#include <utility>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace quorvex {

// Where and how large a gear piece is drawn on the character.
class CharacterGearSetter : public platform::Component {
public:
    static void DescribeFields(platform::Fields<CharacterGearSetter>& fields);

    std::pair<platform::Vector2, platform::Vector2> GetCharacterGearData() const { return {_position, _scale}; }

    platform::Vector2 _position;
    platform::Vector2 _scale;
};

}  // namespace quorvex
