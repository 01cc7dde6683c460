/*
 * Turns the referenced transform a little on each update and registers the component with its two
 * fields.
 */
#include "UI/Busy/BusySpinnerView.h"

#include "platform/math/Quaternion.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void BusySpinnerView::OnUpdate() {
    platform::Transform* spinner = _spinner.Get();
    if (!spinner) return;
    const float degrees = _rotateSpeed * platform::Runtime::Current().unscaledDeltaTime();
    // At speed 90, a frame of 0.02 s adds 1.8 degrees. The turn multiplies from the left, so a
    // tilted spinner still turns about the world's axis and not its own.
    spinner->SetRotation(platform::Quaternion::AngleAxis(degrees, platform::Vector3::forward()) * spinner->rotation());
}

void BusySpinnerView::DescribeFields(platform::Fields<BusySpinnerView>& fields) {
    fields.Add("_rotateSpeed", &BusySpinnerView::_rotateSpeed).Add("_spinner", &BusySpinnerView::_spinner);
}

PLATFORM_REGISTER_TYPE(BusySpinnerView)

}  // namespace quorvex
