#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/messaging/IPublisher.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearRarityType.h"
#include "Data/Weapons/BulletData.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "Level/Weapons/WeaponQueries.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "Messages/Level/Combat.h"

namespace quorvex {

// A pooled bullet of a ranged weapon. It needs a body to hear contacts: a dynamic body with no
// gravity, moved by its transform, since kinematic bodies never touch each other. Every contact
// publishes BulletHitMessage; the combat system turns it into damage.
class BulletComponentBase : public platform::Component, public platform::ITriggerHandler {
public:
    BulletComponentBase() = default;
    BulletComponentBase(const BulletComponentBase& other);

    platform::ObjectRef<platform::TrailRenderer> _trailRenderer;

    void Inject(std::shared_ptr<const BulletData> bulletData, platform::ObjectRef<platform::Camera> camera,
                FindTheNearestEnemiesWithinDistanceCallback getNearestEnemiesWithinDistance,
                std::function<float()> getPlayerBaseDamage, std::shared_ptr<const RangedLevelTable> weaponParameters);
    void SetupBullet(platform::Vector3 direction, PresentationWeaponLevel weaponLevel, GearRarityType weaponRarity,
                     bool isEvolution, platform::ObjectRef<platform::Transform> bulletRoot,
                     platform::CancellationToken token,
                     std::shared_ptr<platform::IPublisher<BulletHitMessage>> bulletHitPublisher);

    bool IsAvailableToReuse() const { return _readyToReUse; }
    void UpdatePrefab();
    void DespawnBullet();
    void DestroyBullet();

    const BulletData* GetBulletData() const { return _bulletData.get(); }
    platform::Camera* GetMainCamera() const { return _mainCamera.Get(); }
    int32_t GetEnemiesPierced() const { return _enemiesPierced; }
    bool GetIsBulletPrefabUpdated() const { return _isBulletPrefabUpdated; }
    platform::TrailRenderer* GetTrailRenderer() const { return _trailRenderer.Get(); }
    platform::Vector3 GetDirection() const { return _bulletDirection; }

    void OnTriggerEnter(platform::Collider2D* other) override;

    static void DescribeFields(platform::Fields<BulletComponentBase>& fields);

protected:
    // Runs on every enemy contact before the hit is published.
    virtual void OnBulletEvolution(platform::GameObject* enemy, GearRarityType rarity, PresentationWeaponLevel level,
                                   platform::Transform* bulletRoot, platform::CancellationToken token);

    void OnCreate() override;
    void OnDestroy() override;

    void DoBulletRicochet(platform::Vector2 normal);
    platform::Vector2 HasCameraEdgeRicochetOccurred(platform::Camera* camera, platform::Vector2 oldNormal);

    GearRarityType _currentGearRarity = GearRarityType::Common;
    PresentationWeaponLevel _currentWeaponLevel = PresentationWeaponLevel::Level1;
    platform::ObjectRef<platform::Transform> _bulletRoot;

private:
    static platform::Task<> DoBulletUpdate(std::shared_ptr<BulletComponentBase> self, PresentationWeaponLevel level,
                                           platform::CancellationToken token);
    // Looked up again only when the data or the level changed: a bullet reads it every frame.
    const BulletDataByLevel& Row() const {
        if (!_row || _rowData != _bulletData || _rowLevel != _currentWeaponLevel) {
            _row = &_bulletData->dataByLevel.At(_currentWeaponLevel);
            _rowData = _bulletData;
            _rowLevel = _currentWeaponLevel;
        }
        return *_row;
    }
    void ClearTrail();

    std::shared_ptr<platform::IPublisher<BulletHitMessage>> _bulletHitPublisher;
    std::shared_ptr<const BulletData> _bulletData;
    // The row, and the data it lies in, held so that the row cannot outlive it.
    mutable const BulletDataByLevel* _row = nullptr;
    mutable std::shared_ptr<const BulletData> _rowData;
    mutable PresentationWeaponLevel _rowLevel{};
    platform::ObjectRef<platform::Camera> _mainCamera;
    FindTheNearestEnemiesWithinDistanceCallback _getNearestEnemiesWithinDistance;
    std::function<float()> _getPlayerBaseDamage;
    std::shared_ptr<const RangedLevelTable> _weaponParameters;
    platform::Vector3 _bulletDirection;
    int32_t _enemiesPierced = -1;
    bool _readyToReUse = false;
    bool _isBulletPrefabUpdated = false;
    std::unique_ptr<platform::CancellationTokenSource> _destroyCts;
};

}  // namespace quorvex
