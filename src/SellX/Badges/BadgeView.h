#pragma once

#include "platform/scene/Component.h"

namespace quorvex {

// The badge of one live-ops event on the hub; the badge system makes and drives it.
class BadgeView : public platform::Component {
public:
    ~BadgeView() override = default;
};

}  // namespace quorvex
