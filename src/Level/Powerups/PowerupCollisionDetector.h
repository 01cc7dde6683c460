#pragma once

#include "platform/physics/ContactHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Powerups/PowerupComponentBaseClass.h"

namespace quorvex {

// Sits on a child object whose colliders belong to an effect (a ray, a blade, a rocket) and hands
// their contact begins to the controller, naming itself first as the controller's PowerupObject.
class PowerupCollisionDetector : public platform::Component,
                                 public platform::ITriggerHandler,
                                 public platform::ICollisionHandler {
public:
    PowerupCollisionDetector() = default;
    PowerupCollisionDetector(const PowerupCollisionDetector& other);

    void SetPowerupComponent(PowerupComponentBaseClass* component) { _activePowerupComponent = component; }

    static void DescribeFields(platform::Fields<PowerupCollisionDetector>& fields);

protected:
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider2D* other) override;

private:
    platform::ObjectRef<PowerupComponentBaseClass> _activePowerupComponent;
};

}  // namespace quorvex
