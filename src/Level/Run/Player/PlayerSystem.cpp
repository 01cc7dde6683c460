/*
 * Sets up the player of a level and then moves it frame by frame. Inject puts the level's inputs
 * into the shared PlayerRun, and Initialize creates the player object, adds its view and
 * controller to the same run, and passes them on to the companion systems and parts. After that,
 * controller events flow to PlayerVitality for hits and to the view for facing, while
 * UpdatePlayerMovement turns the joystick into movement, animation and dust. Dispose cuts the
 * event handlers first and then cancels the run's token.
 */
#include "Level/Run/Player/PlayerSystem.h"

#include "platform/Exceptions.h"

#include "Constants/ForgetContexts.h"
#include "Constants/Texts.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/WeaponComponentBase.h"

namespace quorvex {

// The references are taken from the member _parts, since the parameter has been moved from by
// then. This holds because _parts is declared before them in the class. Each part pointer is
// dereferenced here unchecked, so a null one is undefined behaviour.
PlayerSystem::PlayerSystem(Dependencies dependencies, Parts parts)
    : _deps(std::move(dependencies)), _parts(std::move(parts)), _systemCts(_parts.run->cancellation), _run(*_parts.run),
      _targeting(*_parts.targeting), _weapon(*_parts.weapon), _vitality(*_parts.vitality), _buffs(*_parts.buffs) {}

// Harmless after an explicit Dispose, because the second call returns at once.
PlayerSystem::~PlayerSystem() { Dispose(); }

// Stores into the shared run without using anything yet. It has to come before Initialize, which
// dereferences the level state and the HUD screen.
void PlayerSystem::Inject(std::shared_ptr<IJoystick> joystick, std::shared_ptr<LevelState> levelState,
                          const std::string& weaponName, std::shared_ptr<IQuorvexHudScreen> hudScreen) {
    _run.joystick = std::move(joystick);
    _run.levelState = std::move(levelState);
    _run.weaponName = weaponName;
    _run.hudScreen = std::move(hudScreen);
}

void PlayerSystem::Initialize(const std::string& levelContext) {
    auto& stats = *_deps.playerStatsSystem;
    // The stats system needs the level state before it can set the health that is kept in it.
    stats.Inject(_run.levelState);
    stats.SetPlayerHealth(levelContext == Texts::NEW_GAME_LEVEL_CONTEXT);

    // Everything below reads the player, view, controller or sweep component that this call puts
    // into the run, so it cannot move further down.
    InstantiatePlayer();
    _targeting.SetPlayer(_run.player);
    _weapon.Inject(_run.playerView, _run.hudScreen);

    _deps.playerCollectingSystem->Inject(_run.levelState, _run.playerView, _run.hudScreen->GetWaveProgressBar(),
                                         _run.hudScreen->GetPlayerCollectingView());
    _deps.playerCombatSystem->Inject(_run.joystick, _run.playerView, _run.levelState, _run.playerSweepComponent,
                                     _targeting, _run.weaponName);
    // The weapon is passed as a callback that looks it up at each call, so a weapon equipped after
    // this point is still found.
    _deps.playerPowerupSystem->InjectFromPlayerSystem(_run.levelState, _deps.powerupInitializerSystem,
                                                      [this] { return _weapon.GetCurrentWeapon(); }, _systemCts->Token());
    _deps.playerCameraSystem->InjectPlayerTransform(GetPlayerTransform());
    _deps.powerupInitializerSystem->Inject(GetPlayerTransform(), _run.levelState);
    // The returned root holds on to what PlayerVitality switches off at death and on again at
    // revive.
    _run.powerupRoot = _deps.powerupInitializerSystem->Initialize();
    _deps.pickupDropChestSystem->InjectLevelState(_run.levelState);
    _deps.pickupDropChestSystem->Initialize();

    auto* controller = _run.playerController.Get();
    controller->SetPlayerBase(_run.playerView->GetPlayerBase());
    controller->SetPlayerStatsSystem(_deps.playerStatsSystem);
    controller->SetSpeedMultiplier(1.0f);
    // The handlers capture this, so their subscriptions are kept in a list that Dispose clears.
    _controllerSubscriptions.push_back(controller->OnPlayerUpdateMovement.Subscribe(
        [this](PlayerDirection direction, platform::Vector2 position, bool left) {
            OnPlayerUpdateMovement(direction, position, left);
        }));

    // Needs both the view and the health set by SetPlayerHealth above.
    _run.playerView->UpdateHealthBar(_vitality.CurrentHealth(), stats.GetStat(PlayerStats::PlayerMaxHealth));

    _controllerSubscriptions.push_back(controller->OnPlayerCollisionEnter.Subscribe(
        [this](const platform::Collision& collision) { _vitality.OnPlayerGetHit(collision); }));
    _controllerSubscriptions.push_back(
        controller->OnPlayerTriggerEnter.Subscribe([this](platform::Collider2D* other) { _vitality.OnPlayerTriggerEnter(other); }));
    _controllerSubscriptions.push_back(
        controller->OnPlayerTriggerExit.Subscribe([this](platform::Collider2D* other) { _vitality.OnPlayerTriggerExit(other); }));

    // A level can start with the health already at zero. Both hit handlers return early for a dead
    // player, so no later contact would start the death sequence, and it has to be started here.
    if (_vitality.IsPlayerDeadLogically()) _vitality.StartDeathSequence(ForgetContexts::PlayerSystem2);
}

// Creates the player under the scene's root node and fills the run with its object, view,
// controller and sweep component. It throws when the template or its PlayerView is missing, so the
// code after it can use the view unchecked.
void PlayerSystem::InstantiatePlayer() {
    auto* prefab = _deps.playerPrefab.Get();
    if (!prefab) throw platform::NullReferenceException("[PlayerSystem]: the player template is missing");
    auto* player = platform::Instantiate(prefab, _deps.sceneSystem->GetRootNode().Get());
    player->name = PLAYER_PREFAB_NAME;
    _run.player = player;
    auto* view = player->GetComponent<PlayerView>();
    if (!view) throw platform::NullReferenceException("[PlayerSystem]: the player template has no PlayerView");
    _run.playerView = view;
    _run.playerController = view->GetPlayerController();
    _run.playerSweepComponent = view->GetSweepComponent();
    const auto& level = _run.levelState->levelRelatedData;
    // The vignette needs all three: level data present, a trial level, and its raid flag set.
    if (level && level->isTrial && level->raidVignette) view->ActivateVignetteEffect();
    _deps.sceneSystem->SetPlayerView(_run.playerView);
}

platform::Task<> PlayerSystem::StartPlayerCombat(std::shared_ptr<const BaseWeaponData> weaponData,
                                                 platform::ObjectRef<platform::GameObject> weaponPrefab,
                                                 platform::ObjectRef<platform::Sprite> weaponSprite,
                                                 const std::string& weaponName, const std::string& weaponRarity,
                                                 platform::CancellationToken cancellationToken) {
    return _weapon.StartPlayerCombat(std::move(weaponData), weaponPrefab, weaponSprite, weaponName, weaponRarity,
                                     std::move(cancellationToken));
}

// Returns null while the run refers to no player object, for example before Initialize.
platform::Transform* PlayerSystem::GetPlayerTransform() const {
    auto* player = _run.player.Get();
    return player ? player->transform() : nullptr;
}

// The per-frame step. A squared length below 1e-10, which is a length below 0.00001, counts as a
// joystick at rest; the controller then gets no movement call at all, and only the animation and
// dust are updated.
void PlayerSystem::UpdatePlayerMovement() {
    auto direction = _run.joystick ? _run.joystick->Direction() : platform::Vector2::zero();
    if (direction.sqrMagnitude() < 1e-10f) {
        TrySetAnimatorSpeedParam(PlayerAnimation::Idle);
    } else {
        DoJoystickMovement(direction);
        TrySetAnimatorSpeedParam(PlayerAnimation::Run);
    }
    HandleWalkingDustParticle();
}

// The direction travels in the vector alone; the enum argument is None for joystick and keyboard
// alike.
void PlayerSystem::DoJoystickMovement(platform::Vector2 direction) {
    if (auto* controller = _run.playerController.Get()) controller->UpdatePlayerMovement(PlayerDirection::None, direction);
}

void PlayerSystem::DoKeyboardMovement(PlayerDirection direction) {
    // Indexed by the enum's numeric value, so the order must match PlayerDirection: 0 gives (-1,
    // 0), 2 gives (0, 1), and each step turns by 45 degrees. Diagonals are not normalized: (1, 1)
    // has a length of about 1.41. A value outside 0 to 7 gives the zero vector.
    static constexpr platform::Vector2 vectors[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    auto index = static_cast<int32_t>(direction);
    platform::Vector2 vector = index >= 0 && index < 8 ? vectors[index] : platform::Vector2::zero();
    if (auto* controller = _run.playerController.Get()) controller->UpdatePlayerMovement(PlayerDirection::None, vector);
}

void PlayerSystem::HandleWalkingDustParticle() {
    auto* controller = _run.playerController.Get();
    auto* dust = controller ? controller->GetDustWalkingParticle() : nullptr;
    if (!dust) return;
    auto direction = _run.joystick ? _run.joystick->Direction() : platform::Vector2::zero();
    // Same threshold as in UpdatePlayerMovement, so the dust and the run animation start and stop
    // together.
    if (direction.sqrMagnitude() < 1e-10f) dust->Stop();
    else dust->Play();
}

void PlayerSystem::TrySetAnimatorSpeedParam(PlayerAnimation animation) {
    // Called on each frame, so the animator is touched only when the state changes. The cache
    // starts as Idle, which means the first Run is the first value sent.
    if (animation == _cachedPlayerAnimation) return;
    _cachedPlayerAnimation = animation;
    if (auto* view = _run.playerView.Get()) {
        view->SetAnimatorSpeedParam(animation == PlayerAnimation::Run ? PlayerController::RUN_ANIMATOR_SPEED_VALUE
                                                                      : PlayerController::IDLE_ANIMATOR_SPEED_VALUE);
    }
}

void PlayerSystem::OnPlayerUpdateMovement(PlayerDirection /*direction*/, platform::Vector2 /*position*/, bool isTurnedLeft) {
    if (auto* view = _run.playerView.Get()) view->UpdatePlayerDirection(isTurnedLeft);
}

void PlayerSystem::Dispose() {
    if (_isDisposed) return;
    // Set before the teardown, so a repeated call does nothing.
    _isDisposed = true;
    // Goes first, so that no contact reaches the vitality during the rest of the teardown.
    _controllerSubscriptions.clear();
    // Lifts the slowdown of a puddle the player still stands in, because no exit event will arrive
    // any more.
    _vitality.ForgetSlimePuddle();
    _buffs.StopListening();
    // Ends the work that waits on the run's token, including what the powerup system received in
    // Initialize.
    _systemCts->Cancel();
    _buffs.DestroyFreezeParticles();
}

}  // namespace quorvex
