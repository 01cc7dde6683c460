/*
 * Moves a weapon's bullet, bounces it off walls and camera edges, and reports what it touches.
 * Inject supplies the shared data once, then each shot goes through SetupBullet, which aims the
 * bullet, activates it and starts the update loop. The loop and the trigger callback work together
 * through members: the callback counts pierced enemies and turns the bullet, and the loop moves it
 * along its current rotation and ends it when the count or the lifetime is used up. A finished
 * bullet is deactivated and marked for reuse, or destroyed when its prefab has been updated.
 */
#include "Level/Weapons/BulletComponentBase.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/FloatMath.h"
#include "platform/physics/Collider2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Weapons/WeaponErrors.h"
#include "Level/Weapons/WeaponGeometry.h"
#include "Shared/Templates/WallReferencesProvider.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Angle in degrees from the x axis: (1, 0) gives 0 and (0, 1) gives 90. Used as the z rotation, it
// points the transform's right side along the flight direction.
float ZAngleOf(float x, float y) { return platform::FloatMath::Atan2(y, x) * kRadToDeg; }
}  // namespace

// Only the trail reference is taken over from this class's members. Injected data and the
// cancellation source are not, so a copy needs its own Inject and SetupBullet.
BulletComponentBase::BulletComponentBase(const BulletComponentBase& other)
    : Component(other), platform::ITriggerHandler(other), _trailRenderer(other._trailRenderer) {}

void BulletComponentBase::DescribeFields(platform::Fields<BulletComponentBase>& fields) {
    fields.Add("_trailRenderer", &BulletComponentBase::_trailRenderer);
}

// Each bullet owns its source; its token goes to OnBulletEvolution, so work started there can end
// with the bullet.
void BulletComponentBase::OnCreate() { _destroyCts = std::make_unique<platform::CancellationTokenSource>(); }

void BulletComponentBase::OnDestroy() {
    if (_destroyCts) _destroyCts->Cancel();
}

// Has to run before SetupBullet, since the update loop reads the bullet data without a check.
void BulletComponentBase::Inject(std::shared_ptr<const BulletData> bulletData,
                                 platform::ObjectRef<platform::Camera> camera,
                                 FindTheNearestEnemiesWithinDistanceCallback getNearestEnemiesWithinDistance,
                                 std::function<float()> getPlayerBaseDamage,
                                 std::shared_ptr<const RangedLevelTable> weaponParameters) {
    _bulletData = std::move(bulletData);
    _mainCamera = std::move(camera);
    _getNearestEnemiesWithinDistance = std::move(getNearestEnemiesWithinDistance);
    _getPlayerBaseDamage = std::move(getPlayerBaseDamage);
    _weaponParameters = std::move(weaponParameters);
}

void BulletComponentBase::SetupBullet(platform::Vector3 direction, PresentationWeaponLevel weaponLevel,
                                      GearRarityType weaponRarity, bool /*isEvolution*/,
                                      platform::ObjectRef<platform::Transform> bulletRoot,
                                      platform::CancellationToken token,
                                      std::shared_ptr<platform::IPublisher<BulletHitMessage>> bulletHitPublisher) {
    // Taken out of reuse first, so the bullet does not count as free while it is being set up.
    _readyToReUse = false;
    _bulletHitPublisher = std::move(bulletHitPublisher);
    _bulletDirection = direction;
    _currentWeaponLevel = weaponLevel;
    _currentGearRarity = weaponRarity;
    _bulletRoot = std::move(bulletRoot);
    transform()->SetLocalEulerAngles({0, 0, ZAngleOf(direction.x, direction.y)});
    gameObject()->SetActive(true);
    // Nobody awaits the flight: it runs on its own, and a cancellation is swallowed as a normal
    // end.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(
                               DoBulletUpdate(KeepAlive<BulletComponentBase>(), weaponLevel, std::move(token))),
                           ForgetContexts::WeaponBullet1);
}

// Static, with a shared pointer to the bullet: the coroutine keeps the object alive across frames
// even if the scene destroys it, and IsDestroyed tells it to stop.
platform::Task<> BulletComponentBase::DoBulletUpdate(std::shared_ptr<BulletComponentBase> self,
                                                     PresentationWeaponLevel /*level*/,
                                                     platform::CancellationToken token) {
    // The edge bounced off last, or zero while the bullet is inside the view.
    platform::Vector2 oldNormal;
    float elapsed = 0;
    while (!self->IsDestroyed()) {
        const BulletDataByLevel& row = self->Row();
        const float lifetime = row.bulletLifeTime;
        if (elapsed > lifetime || token.IsCancellationRequested()) break;
        const float dt = platform::Runtime::Current().deltaTime();
        // Share of the lifetime used, for the speed curve: 0.5 s of 2 s gives 0.25. A lifetime of
        // 0 reads the curve's end instead of dividing by zero.
        const float t = lifetime > 0 ? std::clamp(elapsed / lifetime, 0.0f, 1.0f) : 1.0f;
        const float speed = self->_bulletData->bulletSpeedAnimationCurve.Evaluate(t);
        platform::Transform* transform = self->transform();
        // Moves along the transform's right side, so changing the rotation is enough to steer the
        // bullet.
        transform->SetLocalPosition(transform->localPosition() + transform->right() * (speed * dt));
        if (row.shouldRicochet) oldNormal = self->HasCameraEdgeRicochetOccurred(self->_mainCamera.Get(), oldNormal);
        // Checked after the move, so a bullet that hit its last enemy since the previous pass
        // still makes one step.
        if (self->_enemiesPierced >= row.maxEnemiesPierce) break;
        elapsed += dt;
        co_await platform::NextFrame(token);
    }
    // A destroyed object must not be touched again, neither for reuse nor for a second
    // destruction.
    if (self->IsDestroyed()) co_return;
    // A bullet of an outdated prefab is not handed back for reuse.
    if (self->_isBulletPrefabUpdated) {
        self->DestroyBullet();
        co_return;
    }
    self->DespawnBullet();
}

void BulletComponentBase::OnTriggerEnter(platform::Collider2D* other) {
    // Without a publisher the bullet has not been set up for a shot, and the touch is ignored.
    if (!_bulletHitPublisher || !other || other->IsDestroyed()) return;
    platform::GameObject* touched = other->gameObject();
    const std::string name = platform::LayerMask::LayerToName(touched->layer());
    // Compared as views: lengths first, with no scan for the literal's end.
    const std::string_view layer = name;
    if (Row().shouldRicochet && layer == std::string_view("Wall")) {
        auto* wall = touched->GetComponent<WallReferencesProvider>();
        if (!wall) throw platform::MissingReferenceException(WeaponErrors::WallWithoutReferences());
        // Only the wall's axis matters: a horizontal wall flips the vertical part of the
        // direction, any other the horizontal part.
        DoBulletRicochet(wall->WallReferences() == WallType::Horizontal ? platform::Vector2{0, 1}
                                                                          : platform::Vector2{1, 0});
    }
    if (layer == std::string_view("Enemies") || layer == std::string_view("SkyEnemies")) {
        // Only counts here; the update loop ends the bullet, so enemies touched before its next
        // check are still reported.
        ++_enemiesPierced;
        OnBulletEvolution(touched, _currentGearRarity, _currentWeaponLevel, _bulletRoot.Get(), _destroyCts->Token());
    }
    // Sent for whatever was touched, walls included; telling them apart is left to the
    // subscribers.
    _bulletHitPublisher->Publish(BulletHitMessage{platform::ObjectRef<platform::GameObject>(touched)});
}

// Does nothing by default; a derived bullet can override it to act on each enemy hit.
void BulletComponentBase::OnBulletEvolution(platform::GameObject* /*enemy*/, GearRarityType /*rarity*/,
                                            PresentationWeaponLevel /*level*/, platform::Transform* /*bulletRoot*/,
                                            platform::CancellationToken /*token*/) {}

void BulletComponentBase::DoBulletRicochet(platform::Vector2 normal) {
    const platform::Vector2 d{_bulletDirection.x, _bulletDirection.y};
    const float dot = normal.x * d.x + normal.y * d.y;
    // Mirrors the direction at the normal. With (0.6, 0.8) and normal (0, 1) the dot product is
    // 0.8 and y becomes 0.8 - 1.6 = -0.8, which gives (0.6, -0.8). A normal of (0, -1) gives the
    // same, so its sign does not matter.
    platform::Vector2 reflected{d.x - 2 * dot * normal.x, d.y - 2 * dot * normal.y};
    reflected = reflected.normalized();
    _bulletDirection = {reflected.x, reflected.y, 0};
    // Empties the trail at the bounce, so it starts afresh in the new direction.
    ClearTrail();
    transform()->SetLocalEulerAngles({0, 0, ZAngleOf(reflected.x, reflected.y)});
}

// Returns the normal to remember for the next frame. Leaving on the right gives (-1, 0) and one
// bounce; while the bullet is still outside there, the same normal comes back and nothing happens.
// Once inside, zero is returned, so the next exit bounces again.
platform::Vector2 BulletComponentBase::HasCameraEdgeRicochetOccurred(platform::Camera* camera,
                                                                     platform::Vector2 oldNormal) {
    if (!camera) return oldNormal;
    // Half the view's height; times the aspect ratio it gives half the width. A size of 5 at an
    // aspect of 2 reaches 10 units to each side of the centre.
    const float h = camera->orthographicSize;
    const float w = h * camera->aspect();
    const platform::Vector3 at = transform()->position();
    const platform::Vector3 centre = camera->transform()->position();
    platform::Vector2 normal;
    // The sides are tested before top and bottom, so past a corner the horizontal edge decides.
    if (at.x > centre.x + w) normal = {-1, 0};
    else if (at.x < centre.x - w) normal = {1, 0};
    else if (at.y > centre.y + h) normal = {0, -1};
    else if (at.y < centre.y - h) normal = {0, 1};
    else return {};
    const float dx = normal.x - oldNormal.x;
    const float dy = normal.y - oldNormal.y;
    // Same edge as last time: a second reflection would send the bullet back out.
    if (dx * dx + dy * dy < 1e-10f) return oldNormal;
    DoBulletRicochet(normal);
    return normal;
}

void BulletComponentBase::UpdatePrefab() {
    _isBulletPrefabUpdated = true;
    // An inactive bullet has no running loop to end it, so it is destroyed now; an active one
    // finishes its flight first.
    if (!gameObject()->activeSelf()) DestroyBullet();
}

void BulletComponentBase::DespawnBullet() {
    gameObject()->SetActive(false);
    ClearTrail();
    _readyToReUse = true;
    // Starts the next shot's count at -1, so the first enemy brings it to 0: with a limit of 0 the
    // bullet ends at the first enemy, with 1 at the second.
    _enemiesPierced = -1;
}

void BulletComponentBase::DestroyBullet() {
    ClearTrail();
    // Cancelled before the destruction is requested, so work holding the token is told to stop
    // first.
    if (_destroyCts) _destroyCts->Cancel();
    platform::Object::Destroy(gameObject());
}

void BulletComponentBase::ClearTrail() {
    if (auto* trail = _trailRenderer.Get()) trail->Clear();
}

PLATFORM_REGISTER_TYPE(BulletComponentBase)

}  // namespace quorvex
