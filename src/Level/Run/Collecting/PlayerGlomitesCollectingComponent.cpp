/*
 * Filters trigger contacts down to glomites and passes the touched object's transform on to the
 * event's listeners.
 */
#include "Level/Run/Collecting/PlayerGlomitesCollectingComponent.h"

#include "platform/scene/Fields.h"

#include "Level/Run/Drops/BakedDropComponent.h"

namespace quorvex {

void PlayerGlomitesCollectingComponent::OnTriggerEnter(platform::Collider2D* other) {
    if (!other || other->IsDestroyed()) return;
    // The component is looked up on each contact; objects without one, and drops of other kinds,
    // raise nothing.
    auto* drop = other->gameObject()->GetComponent<BakedDropComponent>();
    if (drop && IsGlomite(drop->GetDropType())) OnTriggerEnterGlomites.Invoke(other->transform());
}

void PlayerGlomitesCollectingComponent::DescribeFields(platform::Fields<PlayerGlomitesCollectingComponent>& fields) {
    fields.Inherit<PlayerCollectingComponentBase>();
}

PLATFORM_REGISTER_TYPE(PlayerGlomitesCollectingComponent)

}  // namespace quorvex
