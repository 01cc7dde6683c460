/*
 * Passes the start of each collision or trigger contact on this object to the power-up controller
 * it refers to.
 */
#include "Level/Powerups/PowerupCollisionDetector.h"

#include "platform/scene/Fields.h"

namespace quorvex {

PowerupCollisionDetector::PowerupCollisionDetector(const PowerupCollisionDetector& other)
    : platform::Component(other),
      platform::ITriggerHandler(other),
      platform::ICollisionHandler(other),
      _activePowerupComponent(other._activePowerupComponent) {}

void PowerupCollisionDetector::OnCollisionEnter(const platform::Collision& collision) {
    // When the reference yields no controller, the contact is dropped.
    PowerupComponentBaseClass* component = _activePowerupComponent.Get();
    if (!component) return;
    // Set before the handler runs, so that the handler can ask PowerupObject() which child was
    // touched. Detectors that share a controller overwrite each other's value, so it holds for the
    // latest contact only.
    component->SetPowerupObject(gameObject());
    component->HandleCollisionBegin(collision);
}

void PowerupCollisionDetector::OnTriggerEnter(platform::Collider2D* other) {
    PowerupComponentBaseClass* component = _activePowerupComponent.Get();
    if (!component) return;
    component->SetPowerupObject(gameObject());
    component->HandleTriggerBegin(other);
}

void PowerupCollisionDetector::DescribeFields(platform::Fields<PowerupCollisionDetector>& fields) {
    fields.Add("_activePowerupComponent", &PowerupCollisionDetector::_activePowerupComponent);
}

PLATFORM_REGISTER_TYPE(PowerupCollisionDetector)

}  // namespace quorvex
