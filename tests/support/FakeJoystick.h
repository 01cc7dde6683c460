#pragma once

#include "platform/math/Vector2.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"

namespace fakes {

// A joystick held at `direction` (centred by default), counting its stops and keeping whether
// it is active.
class Joystick final : public quorvex::IJoystick {
public:
    platform::Vector2 direction;
    int stops = 0;
    bool active = true;

    void StopJoystick() override { ++stops; }
    void SetActive(bool value) override { active = value; }
    platform::Vector2 Direction() const override { return direction; }
};

}  // namespace fakes
