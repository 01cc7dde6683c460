/*
 * Scales its object evenly on all three axes by the ratio that UIScaleProxy shares, once on
 * creation and again on each update, replacing any local scale set in between.
 */
#include "UI/Layout/UIScaledComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "UI/Layout/UIScaleProxy.h"

namespace quorvex {

void UIScaledComponent::OnCreate() {
    _transform = gameObject()->transform();
    ApplyScale();
}

void UIScaledComponent::ApplyScale() {
    platform::Transform* placement = _transform.Get();
    // The transform is cached in OnCreate; until then, or once it is destroyed, nothing is scaled.
    if (!placement) return;
    const float ratio = _reverse ? UIScaleProxy::inverseScaleRatio() : UIScaleProxy::scaleRatio();
    placement->SetLocalScale({ratio, ratio, ratio});
}

void UIScaledComponent::DescribeFields(platform::Fields<UIScaledComponent>& fields) {
    fields.Add("_reverse", &UIScaledComponent::_reverse);
}

PLATFORM_REGISTER_TYPE(UIScaledComponent)

}  // namespace quorvex
