/*
 * Creates, replaces and destroys the effect objects of the player's active power-ups. Inject
 * supplies the player and the saved state, Initialize then builds the root and restores the saved
 * power-ups, and InitializePowerup handles each later gain. Every new effect is looked up in two
 * static tables that lead from its id to a base id and on to the controller to search for. The
 * effect and its controller's object are tracked in separate maps, which DestroyEffect and Dispose
 * empty together.
 */
#include "Level/Powerups/PowerupInitializerSystem.h"

#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/math/Quaternion.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Constants/ForgetContexts.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Powerups/ActivePowerupComponent.h"
#include "Level/Powerups/Controllers/PowerupAbductionController.h"
#include "Level/Powerups/Controllers/PowerupBatteryPuddleController.h"
#include "Level/Powerups/Controllers/PowerupEchoBladesController.h"
#include "Level/Powerups/Controllers/PowerupFieldControllers.h"
#include "Level/Powerups/Controllers/PowerupMineController.h"
#include "Level/Powerups/Controllers/PowerupRocketsController.h"
#include "Level/Powerups/Controllers/PowerupSlowDownController.h"
#include "Level/Powerups/Controllers/PowerupSpikesController.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Gives every controller type a finder of the same signature, so that one table can hold them all.
// The result is converted to the common base, and a null stays null for the caller to check.
template <typename Controller>
ActivePowerupComponentCore* FindController(platform::GameObject* object) {
    return object->FindInChildren<Controller>(true);
}

}  // namespace

PowerupInitializerSystem::PowerupInitializerSystem(PowerupControllerServices services,
                                                   std::shared_ptr<PowerupSystemConfiguration> powerupSystemConfiguration,
                                                   std::shared_ptr<PowerupConfiguration> powerupConfiguration,
                                                   std::shared_ptr<IPlayerCameraSystem> playerCameraSystem,
                                                   platform::ObjectRef<platform::GameObject> powerupRootPrefab)
    : _services(std::move(services)),
      _powerupSystemConfiguration(std::move(powerupSystemConfiguration)),
      _powerupConfiguration(std::move(powerupConfiguration)),
      _playerCameraSystem(std::move(playerCameraSystem)),
      _powerupRootPrefab(std::move(powerupRootPrefab)) {}

// Leads an evolution to the base power-up whose controller type it shares, and a base power-up to
// itself. WindWhirl, for example, gives MiniDrone, for which ControllerTypes finds a
// PowerupMiniDronesController. The map is built on the first call and lives on, so the returned
// reference stays valid.
const std::map<PowerupId, PowerupId>& PowerupInitializerSystem::PowerupMapping() {
    static const std::map<PowerupId, PowerupId> mapping = {
        {PowerupId::MiniDrone, PowerupId::MiniDrone},         {PowerupId::WindWhirl, PowerupId::MiniDrone},
        {PowerupId::SpikeTrap, PowerupId::SpikeTrap},         {PowerupId::Impalers, PowerupId::SpikeTrap},
        {PowerupId::PoisonGas, PowerupId::PoisonGas},         {PowerupId::PoisonCloud, PowerupId::PoisonGas},
        {PowerupId::ElectricField, PowerupId::ElectricField}, {PowerupId::Shockwave, PowerupId::ElectricField},
        {PowerupId::Bomb, PowerupId::Bomb},                   {PowerupId::GoldRush, PowerupId::Bomb},
        {PowerupId::EchoGlaive, PowerupId::EchoGlaive},       {PowerupId::RazeWind, PowerupId::EchoGlaive},
        {PowerupId::BatteryPuddle, PowerupId::BatteryPuddle}, {PowerupId::VoltStorm, PowerupId::BatteryPuddle},
        {PowerupId::MotherDrone, PowerupId::MotherDrone},     {PowerupId::MotherShip, PowerupId::MotherDrone},
        {PowerupId::SlowDown, PowerupId::SlowDown},           {PowerupId::WebGlue, PowerupId::SlowDown},
        {PowerupId::Rockets, PowerupId::Rockets},             {PowerupId::TurboRockets, PowerupId::Rockets},
        {PowerupId::Abduction, PowerupId::Abduction},         {PowerupId::Rapture, PowerupId::Abduction},
    };
    return mapping;
}

// Keyed by base ids only, so an evolution has to pass through PowerupMapping first. A new active
// power-up needs an entry in PowerupMapping, and its base id one here, or InitializePowerup
// throws.
const std::map<PowerupId, PowerupInitializerSystem::ControllerFinder>& PowerupInitializerSystem::ControllerTypes() {
    static const std::map<PowerupId, ControllerFinder> types = {
        {PowerupId::MiniDrone, &FindController<PowerupMiniDronesController>},
        {PowerupId::SpikeTrap, &FindController<PowerupSpikesController>},
        {PowerupId::PoisonGas, &FindController<PowerupPoisonGasController>},
        {PowerupId::ElectricField, &FindController<PowerupElectroFieldController>},
        {PowerupId::Bomb, &FindController<PowerupMineController>},
        {PowerupId::EchoGlaive, &FindController<PowerupEchoBladesController>},
        {PowerupId::BatteryPuddle, &FindController<PowerupBatteryPuddleController>},
        {PowerupId::SlowDown, &FindController<PowerupSlowDownController>},
        {PowerupId::Rockets, &FindController<PowerupRocketsController>},
        {PowerupId::Abduction, &FindController<PowerupAbductionController>},
        {PowerupId::MotherDrone, &FindController<PowerupMamaDroneController>},
    };
    return types;
}

void PowerupInitializerSystem::Inject(platform::ObjectRef<platform::Transform> playerTransform,
                                      std::shared_ptr<LevelState> levelState) {
    _playerTransform = std::move(playerTransform);
    _levelState = std::move(levelState);
}

platform::ObjectRef<platform::Transform> PowerupInitializerSystem::Initialize() {
    _powerupPrefabsDict.clear();
    platform::GameObject* root = platform::Instantiate(_powerupRootPrefab.Get());
    root->transform()->SetParent(_playerTransform.Get(), false);
    _powerupsRootNode = root;
    if (_levelState && _levelState->powerupRelatedData) {
        // Copied: creating an effect must not disturb the walk over the saved list.
        const std::vector<PowerupLevelStateData> saved = _levelState->powerupRelatedData->powerupLevelStateDataList;
        for (const PowerupLevelStateData& entry : saved) {
            // For an evolution the saved level only tells whether it is held: 0 skips it, and any
            // higher number restores it at PowerupLevel::Evolution.
            if (IsEvolutionRange(entry.powerupID)) {
                if (entry.currentLevel > 0) InitializePowerup(entry.powerupID, PowerupLevel::Evolution);
                continue;
            }
            // Saved levels count from 1 and PowerupLevel from 0, so a saved 3 becomes the level
            // with value 2.
            InitializePowerup(entry.powerupID, static_cast<PowerupLevel>(entry.currentLevel - 1));
        }
    }
    return root->transform();
}

// Does nothing for an id that is not held, so callers need not check first. The controller's
// object is destroyed separately because it may have left the effect's hierarchy, where destroying
// the effect would not reach it.
void PowerupInitializerSystem::DestroyEffect(PowerupId powerupId) {
    if (auto controller = _controllerObjects.find(powerupId); controller != _controllerObjects.end()) {
        if (auto* object = controller->second.Get()) platform::Object::Destroy(object);
        _controllerObjects.erase(controller);
    }
    auto it = _powerupPrefabsDict.find(powerupId);
    if (it == _powerupPrefabsDict.end()) return;
    if (auto* object = it->second.Get()) platform::Object::Destroy(object);
    _powerupPrefabsDict.erase(it);
}

void PowerupInitializerSystem::Dispose() {
    // The ids are collected first because DestroyEffect erases from both maps, which would
    // invalidate an iterator walking them. An id found in both maps is listed twice, and its
    // second DestroyEffect finds nothing left to do.
    std::vector<PowerupId> held;
    for (const auto& [id, effect] : _powerupPrefabsDict) held.push_back(id);
    for (const auto& [id, controller] : _controllerObjects) held.push_back(id);
    for (PowerupId id : held) DestroyEffect(id);
    if (auto* root = _powerupsRootNode.Get()) platform::Object::Destroy(root);
    // Cleared so that a repeated Dispose does not destroy the root again.
    _powerupsRootNode = nullptr;
}

// Replaces whatever effect the id has with a new one at the given level and starts it. An id that
// powerupsDict lacks is ignored before anything is destroyed, so such a call changes nothing.
void PowerupInitializerSystem::InitializePowerup(PowerupId powerupId, PowerupLevel powerupLevel) {
    if (!_powerupSystemConfiguration->powerupsDict.ContainsKey(powerupId)) return;
    DestroyEffect(powerupId);
    if (_powerupConfiguration) {
        // An evolution also takes the place of the active power-up it grew from. If the rule keyed
        // WindWhirl names MiniDrone as its active, initializing WindWhirl destroys the MiniDrone
        // effect too. The rule's passive is left alone.
        const auto& rules = _powerupConfiguration->powerupRulesDict;
        for (size_t i = 0; i < rules.Count(); ++i) {
            if (rules.Keys()[i] == powerupId) DestroyEffect(rules.Values()[i].activePowerupId);
        }
    }

    const PowerupLevelData& levelData =
        _powerupSystemConfiguration->powerupsDict.At(powerupId).powerupPrefabsDict.At(powerupLevel);
    const platform::Vector3 position = _playerTransform ? _playerTransform->position() : platform::Vector3{};
    platform::GameObject* effect =
        platform::Instantiate(levelData.powerupTemplate.Get(), position, platform::Quaternion::identity());
    effect->transform()->SetParent(_powerupsRootNode ? _powerupsRootNode->transform() : nullptr, true);
    // Recorded before the controller is looked up, so that DestroyEffect and Dispose can still
    // find the new object if one of the checks below throws.
    _powerupPrefabsDict[powerupId] = effect;

    auto mapped = PowerupMapping().find(powerupId);
    if (mapped == PowerupMapping().end()) {
        throw platform::KeyNotFoundException(platform::Format("PowerupId not found in mapping: {0}", ToString(powerupId)));
    }
    const PowerupId basePowerupId = mapped->second;
    auto type = ControllerTypes().find(basePowerupId);
    if (type == ControllerTypes().end()) {
        throw platform::InvalidOperationException(
            platform::Format("Controller type not found for {0}", ToString(basePowerupId)));
    }
    ActivePowerupComponentCore* controller = type->second(effect);
    if (!controller) {
        throw platform::InvalidOperationException(platform::Format("Controller not found for {0}", ToString(basePowerupId)));
    }

    // Remembered before the effect starts, while the controller is still known to sit within the
    // effect's hierarchy.
    _controllerObjects[powerupId] = controller->gameObject();
    // Services and parameters have to be in place before DisplayPowerUpEffect, because the damage
    // and cooldown calculations read both.
    controller->Inject(powerupLevel, _services);
    controller->SetParameters(MakePowerupParameters(levelData.parameters));
    // The effect is not awaited, so this method returns while it may still be running. It gets an
    // empty token, which leaves stopping it to the controller, and a cancellation is suppressed so
    // that Forget does not receive it as a failure.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(controller->DisplayPowerUpEffect({})),
                           ForgetContexts::PowerupControllerBase);
    // Only the echo blades take a camera. For other controllers the cast gives null, and without a
    // camera system the step is skipped.
    if (auto* blades = dynamic_cast<PowerupEchoBladesController*>(controller); blades && _playerCameraSystem) {
        blades->SetCamera(_playerCameraSystem->GetCamera());
    }
}

// Gives nullptr both for an id that is not held and for a held one whose object reference yields
// nothing.
platform::GameObject* PowerupInitializerSystem::GetPowerupObject(PowerupId powerupId) const {
    auto it = _powerupPrefabsDict.find(powerupId);
    return it == _powerupPrefabsDict.end() ? nullptr : it->second.Get();
}

// Builds a new map from the configuration on each call, separate from the one a running controller
// holds. The power-up does not have to be held.
PowerupParametersPtr PowerupInitializerSystem::GetPowerupParameters(PowerupId powerupId, PowerupLevel powerupLevel) const {
    return MakePowerupParameters(
        _powerupSystemConfiguration->powerupsDict.At(powerupId).powerupPrefabsDict.At(powerupLevel).parameters);
}

}  // namespace quorvex
