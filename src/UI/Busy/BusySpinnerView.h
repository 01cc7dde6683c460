#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Turns its spinner about the world depth axis on unscaled time, so it keeps turning while the
// game is paused.
class BusySpinnerView : public platform::Component {
public:
    BusySpinnerView() = default;
    BusySpinnerView(const BusySpinnerView& other) = default;

    // Degrees per second.
    float _rotateSpeed = 0;
    platform::ObjectRef<platform::Transform> _spinner;

    static void DescribeFields(platform::Fields<BusySpinnerView>& fields);

protected:
    void OnUpdate() override;
};

}  // namespace quorvex
