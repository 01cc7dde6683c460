/*
 * Implements copying and the activity switch of a drop, whose flag tells the glomite pool what may
 * be reused.
 */
#include "Level/Run/Drops/BakedDropComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

// _forcedArrows and _isActive are not copied: a copy starts with 0 and inactive.
BakedDropComponent::BakedDropComponent(const BakedDropComponent& other)
    : DropComponentBase(other), dropType(other.dropType), IsChestReplacement(other.IsChestReplacement) {}

void BakedDropComponent::SetActive(bool state) {
    auto* object = gameObject();
    if (!object || IsDestroyed()) return;
    object->SetActive(state);
    _isActive = state;
}

void BakedDropComponent::DescribeFields(platform::Fields<BakedDropComponent>& fields) {
    fields.Inherit<DropComponentBase>().Add("dropType", &BakedDropComponent::dropType);
}

PLATFORM_REGISTER_TYPE(BakedDropComponent)

}  // namespace quorvex
