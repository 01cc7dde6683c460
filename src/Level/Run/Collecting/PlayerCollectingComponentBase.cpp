/*
 * Sets the reach of the player's collecting trigger and destroys collected items.
 */
#include "Level/Run/Collecting/PlayerCollectingComponentBase.h"

#include "platform/Exceptions.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/Fields.h"

namespace quorvex {

PlayerCollectingComponentBase::PlayerCollectingComponentBase(const PlayerCollectingComponentBase& other)
    : platform::Component(other), _collectCollider(other._collectCollider) {}

void PlayerCollectingComponentBase::EnlargeMagnetRange(float percentage) {
    auto* circle = dynamic_cast<platform::CircleCollider2D*>(_collectCollider.Get());
    if (!circle) throw platform::InvalidCastException("PlayerCollectingComponentBase : the collect collider is no circle");
    // The radius comes from the constant and not from the current radius, so repeated calls do not
    // add up: 150 percent gives 0.45 however often it is applied.
    circle->radius = percentage / 100.0f * MagnetRadiusPerHundredPercent;
}

void PlayerCollectingComponentBase::DestroyItem(platform::GameObject* item) {
    // An item that is null or already destroyed is skipped, so two collectors may ask for the same
    // one.
    if (item && !item->IsDestroyed()) platform::Object::Destroy(item);
}

void PlayerCollectingComponentBase::DescribeFields(platform::Fields<PlayerCollectingComponentBase>& fields) {
    fields.Add("_collectCollider", &PlayerCollectingComponentBase::_collectCollider);
}

PLATFORM_REGISTER_TYPE(PlayerCollectingComponentBase)

}  // namespace quorvex
