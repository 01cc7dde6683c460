#include "UI/Widgets/FlyTextUIComponent.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void FlyTextUIComponent::DescribeFields(platform::Fields<FlyTextUIComponent>& fields) {
    fields.Add("_textLabel", &FlyTextUIComponent::_textLabel).Add("_image", &FlyTextUIComponent::_image);
}

void DamageFlyTextUIComponent::DescribeFields(platform::Fields<DamageFlyTextUIComponent>& fields) {
    fields.Inherit<FlyTextUIComponent>();
}

void PickupFlyTextUIComponent::DescribeFields(platform::Fields<PickupFlyTextUIComponent>& fields) {
    fields.Inherit<FlyTextUIComponent>();
}

PLATFORM_REGISTER_TYPE(FlyTextUIComponent)
PLATFORM_REGISTER_TYPE(DamageFlyTextUIComponent)
PLATFORM_REGISTER_TYPE(PickupFlyTextUIComponent)

}  // namespace quorvex
