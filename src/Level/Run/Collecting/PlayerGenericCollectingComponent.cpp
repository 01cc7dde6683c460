/*
 * Reports trigger contacts with drops by raising OnTriggerEnterGeneric with the transform of the
 * collider that touched.
 */
#include "Level/Run/Collecting/PlayerGenericCollectingComponent.h"

#include "platform/scene/Fields.h"

#include "Level/Run/Drops/DropComponentBase.h"

namespace quorvex {

void PlayerGenericCollectingComponent::OnTriggerEnter(platform::Collider2D* other) {
    // Must come first, as the next line dereferences the collider.
    if (!other || other->IsDestroyed()) return;
    // Objects without a DropComponentBase are ignored.
    if (other->gameObject()->GetComponent<DropComponentBase>()) OnTriggerEnterGeneric.Invoke(other->transform());
}

void PlayerGenericCollectingComponent::DescribeFields(platform::Fields<PlayerGenericCollectingComponent>& fields) {
    fields.Inherit<PlayerCollectingComponentBase>();
}

PLATFORM_REGISTER_TYPE(PlayerGenericCollectingComponent)

}  // namespace quorvex
