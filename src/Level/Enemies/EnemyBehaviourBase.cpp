/*
 * Carries an enemy through its life: setup by the enemy system, per-frame refresh, walking,
 * damage, animation, death and reuse from a pool. Two cancellation sources govern its tasks: one
 * lasts until the enemy is destroyed, the other is linked to it and covers a single stretch in
 * play. Initialize must run before OnUpdate does any work, and OnUpdate takes the player samples
 * that walking and aiming read. Damage only lowers health; dying is a separate step, which drops
 * loot, plays the death effect and then asks the system to remove the enemy.
 */
#include "Level/Enemies/EnemyBehaviourBase.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <span>

#include "platform/compat/FloatMath.h"
#include "platform/compat/Format.h"
#include "platform/math/Vector2.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Shared/Templates/TemplatesAudioNames.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

constexpr const char* EnemiesLayerName = "Enemies";

// Engine time, not gameplay time: it drives the refresh timers and the hit flash, and is the
// fallback when there is no freeze service.
float EngineTime() { return platform::Runtime::Current().time(); }
float EngineDeltaTime() { return platform::Runtime::Current().deltaTime(); }

}  // namespace

EnemyBehaviourBase::EnemyBehaviourBase() = default;

// A copy is a new enemy: it takes the template's settings, none of the life state.
EnemyBehaviourBase::EnemyBehaviourBase(const EnemyBehaviourBase& other)
    : platform::Component(other),
      platform::IVisibilityHandler(other),
      _enemyType(other._enemyType),
      _enemyStyle(other._enemyStyle),
      _playableDirector(other._playableDirector),
      _baseTransform(other._baseTransform),
      _deathParticleSystem(other._deathParticleSystem),
      _shockParticleSystem(other._shockParticleSystem),
      _enemyHitShaderCurve(other._enemyHitShaderCurve),
      _hitShaderCurveDuration(other._hitShaderCurveDuration),
      _enemyShockShaderCurve(other._enemyShockShaderCurve),
      _shockShaderCurveDuration(other._shockShaderCurveDuration),
      _spriteRenderer(other._spriteRenderer),
      _boxCollider2D(other._boxCollider2D),
      _spawnParticleSystem(other._spawnParticleSystem),
      _additionalMovementSpeed(other._additionalMovementSpeed),
      _templateAdditionalMovementSpeed(other._additionalMovementSpeed) {}

EnemyBehaviourBase::~EnemyBehaviourBase() = default;

// The id is looked up on the first call and then shared by all enemies.
int32_t EnemyBehaviourBase::EnemyHitShaderSliderId() {
    static const int32_t id = platform::Material::PropertyId("_DamageSlider");
    return id;
}

int32_t EnemyBehaviourBase::EnemyShockShaderSliderId() {
    static const int32_t id = platform::Material::PropertyId("_ShockSlider");
    return id;
}

void EnemyBehaviourBase::OnCreate() {
    // Must come before RenewLife, which links the life source to this one and leaves the enemy
    // without a life source if it is absent.
    _destroyCts.emplace();
    RenewLife();
    _neighborBuffer.fill(nullptr);
    _enemiesLayer = platform::LayerMask::NameToLayer(EnemiesLayerName);
    _enemyContactFilter = platform::ContactFilter{};
    _enemyContactFilter.useLayerMask = true;
    // The mask has one bit per layer: layer 9 gives 1 << 9, or 512. An unknown layer name gives an
    // empty mask, so the neighbour search finds nobody.
    _enemyContactFilter.layerMask = platform::LayerMask{_enemiesLayer >= 0 ? (1 << _enemiesLayer) : 0};
    _isTargetableByAutoAim = true;
}

void EnemyBehaviourBase::OnStart() {
    SetLayer(EnemiesLayerName);
    UpdateBounds();
}

void EnemyBehaviourBase::OnEnable() {
    // Renews only a missing or ended life, so tasks already started on a live token are not cut
    // off by activation.
    if (!_lifeCts || _lifeCts->IsCancellationRequested()) RenewLife();
}

// Removal deactivates a pooled enemy: that ends its life.
void EnemyBehaviourBase::OnDisable() {
    if (_lifeCts) _lifeCts->Cancel();
}

void EnemyBehaviourBase::OnDestroy() { DestroyEnemy(); }

void EnemyBehaviourBase::RenewLife() {
    // The old life is cancelled before it is replaced, otherwise its tasks would run on into the
    // next one.
    if (_lifeCts) _lifeCts->Cancel();
    if (_destroyCts) _lifeCts = platform::CancellationTokenSource::CreateLinkedTokenSource({_destroyCts->Token()});
    else _lifeCts.reset();
}

// Without a life source the token is None, and work given it is not stopped by the enemy's life
// ending.
platform::CancellationToken EnemyBehaviourBase::GetLifeToken() const {
    return _lifeCts ? _lifeCts->Token() : platform::CancellationToken::None();
}

void EnemyBehaviourBase::StartDying() {
    // Lets loot and removal happen once per life, however often this is called; ResetForReuse
    // clears the flag.
    if (_isDyingStarted) return;
    _isDyingStarted = true;
    TaskExtensions::ForgetQuietly(DoEnemyDying(GetLifeToken()), "EnemyBehaviourBase5");
}

void EnemyBehaviourBase::SetLayer(const char* layerName) {
    const int layer = platform::LayerMask::NameToLayer(layerName);
    // An unknown layer name leaves the object on the layer it has.
    if (layer >= 0) gameObject()->SetLayer(layer);
}

// Stores what the enemy system provides. The camera and the freeze service are kept as raw
// pointers, so they must stay alive for as long as this enemy uses them.
void EnemyBehaviourBase::Initialize(GetPlayerTransform getPlayerTransform, RemoveEnemy removeEnemy,
                                    EnemyAction tryDropLoot, EnemyAction despawnEnemy, SpawnFlyText spawnFlyTextFunc,
                                    PlaySoundAction playSound, StopSoundAction stopSound, platform::Camera* camera,
                                    platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration,
                                    SpawnMultipleEnemies spawnMultipleEnemies, SpawnSingleEnemy spawnSingleEnemy,
                                    platform::ObjectRef<EnemyConfiguration> enemyConfiguration,
                                    platform::CancellationToken enemySystemCt,
                                    IGameplayFreezeService* gameplayFreezeService) {
    _getPlayerTransform = std::move(getPlayerTransform);
    _removeEnemy = std::move(removeEnemy);
    _tryDropLoot = std::move(tryDropLoot);
    _despawnEnemy = std::move(despawnEnemy);
    _spawnFlyTextFunc = std::move(spawnFlyTextFunc);
    _playSoundAction = std::move(playSound);
    _stopSoundAction = std::move(stopSound);
    _mainCamera = camera;
    _slowDownConfiguration = std::move(slowDownConfiguration);
    _spawnMultipleEnemies = std::move(spawnMultipleEnemies);
    _spawnSingleEnemy = std::move(spawnSingleEnemy);
    _enemyConfiguration = std::move(enemyConfiguration);
    _enemySystemCt = std::move(enemySystemCt);
    _gameplayFreezeService = gameplayFreezeService;
    if (_getPlayerTransform) _cachedPlayerTransform = _getPlayerTransform();
    // Zeroed timers make the next OnUpdate refresh the bounds and the player position at once
    // instead of waiting out an interval left from an earlier use.
    _nextPlayerPositionUpdateTime = 0.0f;
    _nextBoundsUpdateTime = 0.0f;
    _areBoundsValid = false;
}

void EnemyBehaviourBase::OnUpdate() {
    // The despawn callback doubles as the sign that Initialize has run; until then the update does
    // nothing.
    if (!_despawnEnemy) return;
    // Called on each update without a condition, so whether the enemy should leave is up to the
    // callback.
    _despawnEnemy(this);
    const float now = EngineTime();
    if (now >= _nextBoundsUpdateTime) {
        UpdateBounds();
        _nextBoundsUpdateTime = now + BoundsRefreshInterval;
    }
    UpdateVisibility();
    // Between samples, walking and aiming use the last stored position, so they may trail the
    // player by up to one interval. ForcePlayerPositionUpdate is the way round that.
    if (now >= _nextPlayerPositionUpdateTime) {
        _currentPlayerPosition = GetPlayerPosition();
        _nextPlayerPositionUpdateTime = now + PlayerSampleInterval;
    }
    UpdateOrderLayer();
}

platform::Vector3 EnemyBehaviourBase::GetPosition() const { return transform()->position(); }

platform::CancellationToken EnemyBehaviourBase::GetDestroyToken() const {
    return _destroyCts ? _destroyCts->Token() : platform::CancellationToken::None();
}

platform::ParticleSystem* EnemyBehaviourBase::GetDeathParticleSystem() const { return _deathParticleSystem.Get(); }

void EnemyBehaviourBase::SetEnemyData(float atk, float health) {
    _calculatedEnemyHealth = health;
    _calculatedEnemyAtk = atk;
    // The maximum is cut to a whole number while current health keeps its fraction: 120.9 gives a
    // maximum of 120 and a current value of 120.9.
    _maxEnemyHealth = platform::Math::TruncateTo<int32_t>(health);
    // Runs last, so that it finds health, attack and maximum already set.
    OnEnemyDataSet();
}

void EnemyBehaviourBase::SetEnemySpeed(float speed) {
    _baseSpeed = speed;
    _speedCached = speed;
}

// Asks for the player again only when the stored handle is dead. If there is still no player, the
// last sampled position is returned, so callers get a usable point.
platform::Vector3 EnemyBehaviourBase::GetPlayerPosition() {
    if (!_cachedPlayerTransform && _getPlayerTransform) _cachedPlayerTransform = _getPlayerTransform();
    if (auto* player = _cachedPlayerTransform.Get()) return player->position();
    return _currentPlayerPosition;
}

// Fetches the player anew even when the stored handle is alive, then puts the next regular sample
// a full interval away.
void EnemyBehaviourBase::ForcePlayerPositionUpdate() {
    if (_getPlayerTransform) _cachedPlayerTransform = _getPlayerTransform();
    if (auto* player = _cachedPlayerTransform.Get()) _currentPlayerPosition = player->position();
    _nextPlayerPositionUpdateTime = EngineTime() + PlayerSampleInterval;
}

void EnemyBehaviourBase::UpdateBounds() {
    auto* renderer = _spriteRenderer.Get();
    if (!renderer) {
        _areBoundsValid = false;
        return;
    }
    try {
        _rendererBounds = renderer->bounds();
        // Compares squared size, so bounds whose diagonal is 0.01 units or less count as invalid.
        _areBoundsValid = _rendererBounds.size().sqrMagnitude() > 0.0001f;
    } catch (const std::exception&) {
        // A renderer that throws is treated like one without bounds, so the update carries on.
        _areBoundsValid = false;
    }
}

void EnemyBehaviourBase::UpdateVisibility() {
    // With no camera or no valid bounds visibility cannot be judged, so the enemy counts as
    // visible; otherwise the current value is left alone.
    if (!_mainCamera || !_areBoundsValid) _isVisible = true;
}

void EnemyBehaviourBase::UpdateOrderLayer() {
    auto* own = transform();
    platform::Vector3 local = own->localPosition();
    // Depth follows height, so an enemy at local y 2 gets local z 2. It is redone on each update
    // because walking towards the player writes z as 0.
    local.z = local.y;
    own->SetLocalPosition(local);
}

std::optional<platform::Vector3> EnemyBehaviourBase::DirectionToPlayerOffVertical() const {
    const platform::Vector3 d = _currentPlayerPosition - GetPosition();
    const float length = d.magnitude();
    const platform::Vector3 n = length > 0.00001f ? d / length : platform::Vector3::zero();
    // Nearly straight above or below the player, within about 3 degrees, left and right are not
    // clear and no direction is given. An offset of (3, 4, 0) gives (0.6, 0.8, 0) and passes;
    // (0.1, 4, 0) has x near 0.025 and is refused. Standing exactly on the player is refused as
    // well.
    if (std::fabs(n.x) <= 0.05f) return std::nullopt;
    return n;
}

// The angle is in degrees, counted from the positive x axis: a direction of (0.6, 0.8) gives about
// 53. Test the flag and not the number, since -1 can also be a real angle.
std::pair<float, bool> EnemyBehaviourBase::TryGetAngle() {
    const std::optional<platform::Vector3> n = DirectionToPlayerOffVertical();
    if (!n) return {-1.0f, false};
    return {platform::FloatMath::Atan2(n->y, n->x) * 180.0f / std::numbers::pi_v<float>, true};
}

// Three outcomes: right, left, or empty when the player is almost in line vertically, which lets a
// caller keep its present facing.
std::optional<bool> EnemyBehaviourBase::TryGetPlayerOnRight() const {
    const std::optional<platform::Vector3> n = DirectionToPlayerOffVertical();
    if (!n) return std::nullopt;
    return n->x > 0.0f;
}

// Computes one step from the pull towards the player, a push away from close neighbours and a
// slowdown in crowds. With _shouldChangeBossDirection set the enemy walks away from the player
// instead.
void EnemyBehaviourBase::UpdateWalkingLogic() {
    auto* own = transform();
    const platform::Vector3 position = own->position();
    const platform::Vector3 d =
        _shouldChangeBossDirection ? position - _currentPlayerPosition : _currentPlayerPosition - position;
    const float length = d.magnitude();
    const platform::Vector2 dir = length > 0.00001f ? platform::Vector2{d.x / length, d.y / length} : platform::Vector2::zero();

    platform::Vector2 sep = platform::Vector2::zero();
    int neighbours = 0;
    // An enemy without a collider skips the neighbour search and walks without separation or crowd
    // slowdown.
    if (_boxCollider2D) {
        const platform::Vector2 here{position.x, position.y};
        // The search writes into a fixed buffer, whose size caps how many neighbours can count.
        const int count = platform::Physics2D::OverlapCircle(here, NeighborRadius, _enemyContactFilter,
                                                             std::span<platform::Collider2D*>(_neighborBuffer));
        for (int i = 0; i < count; ++i) {
            platform::Collider2D* hit = _neighborBuffer[static_cast<size_t>(i)];
            if (!hit || hit->IsDestroyed()) continue;
            platform::Transform* other = hit->transform();
            // The search covers the enemies' own layer and can return this enemy too, which must
            // not push itself.
            if (other == own) continue;
            const platform::Vector3 otherPosition = other->position();
            const platform::Vector2 diff{position.x - otherPosition.x, position.y - otherPosition.y};
            const float dist = diff.magnitude();
            // Two enemies on the same spot have no direction between them; skipping the pair also
            // avoids a division by zero.
            if (dist <= 0.0001f) continue;
            // The push fades with distance: close to 0.5 when almost touching, 0.25 at half the
            // radius and 0 at its edge.
            const float weight = (1.0f - std::clamp(dist / NeighborRadius, 0.0f, 1.0f)) * 0.5f;
            sep = sep + diff / dist * weight;
            ++neighbours;
        }
    }

    // The additional speed is a percentage: base 2 with 50 gives 3.
    const float speed = _baseSpeed + _baseSpeed * (_additionalMovementSpeed / 100.0f);
    if (sep.sqrMagnitude() > 0.0f) {
        // The push is held to 0.6 and to 35% of the speed, whichever is less: 0.35 at speed 1, 0.6
        // at speed 3. As the crowd slowdown leaves at least 40% of the speed, the push stays below
        // the walk for a unit direction.
        sep = platform::Vector2::ClampMagnitude(sep, 0.6f);
        sep = platform::Vector2::ClampMagnitude(sep, speed * 0.35f);
    }
    // Each neighbour takes 8% off the speed, up to 60%: three leave 76%, and eight or more leave
    // 40%.
    const float crowd = neighbours == 0 ? 0.0f : std::min(std::clamp(neighbours * 0.08f, 0.0f, 1.0f), 0.6f);

    const float dt = GetGameplayDeltaTime();
    // No gameplay time has passed, as in a freeze, so the position is left untouched.
    if (dt <= 0.0f) return;
    const float effective = speed * (1.0f - crowd);
    const platform::Vector2 step = (sep + dir * effective) * dt;
    if (_shouldChangeBossDirection) {
        // Walking away has no end point to overshoot, so the step is applied as it is and z is
        // kept.
        own->SetPosition({position.x + step.x, position.y + step.y, position.z});
        return;
    }
    // Only the length of the step is used here: the enemy heads straight for the sampled player
    // position and stops on it instead of passing it. Separation therefore changes the pace, not
    // the heading.
    const platform::Vector2 next = platform::Vector2::MoveTowards(
        {position.x, position.y}, {_currentPlayerPosition.x, _currentPlayerPosition.y}, step.magnitude());
    own->SetPosition({next.x, next.y, 0.0f});
}

// Timing that should stop with the game goes through this method and the next one; without a
// freeze service both fall back to engine time.
float EnemyBehaviourBase::GetGameplayDeltaTime() const {
    return _gameplayFreezeService ? _gameplayFreezeService->GetGameplayDeltaTime() : EngineDeltaTime();
}

float EnemyBehaviourBase::GetGameplayTime() const {
    return _gameplayFreezeService ? _gameplayFreezeService->GetGameplayTime() : EngineTime();
}

bool EnemyBehaviourBase::IsGameplayFrozen() const {
    return _gameplayFreezeService && _gameplayFreezeService->IsFrozen();
}

platform::Task<> EnemyBehaviourBase::DelayGameplaySeconds(float seconds, platform::CancellationToken token) {
    return DelayGameplaySecondsOn(seconds, std::move(token));
}

// Adds up gameplay time frame by frame, so frames with no gameplay time do not count. A wait of
// 0.5 seconds at 0.2 per frame ends on the third frame, at 0.6. Zero or negative seconds finish at
// once.
platform::Task<> EnemyBehaviourBase::DelayGameplaySecondsOn(float seconds, platform::CancellationToken token) {
    if (seconds <= 0.0f) co_return;
    float accrued = 0.0f;
    while (accrued < seconds) {
        co_await platform::NextFrame(token);
        const float dt = GetGameplayDeltaTime();
        if (dt > 0.0f) accrued += dt;
    }
}

void EnemyBehaviourBase::DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                                         platform::CancellationToken token) {
    // DestroyEnemy drops this source, so an enemy already torn down takes no further hits.
    if (!_destroyCts) return;
    // Flash and sound end with the caller's token or with this life, whichever is cancelled first.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetLifeToken()});
    const platform::Vector3 position = GetPosition();
    if (_spawnFlyTextFunc) _spawnFlyTextFunc(position, std::to_string(damage), isCriticalHit);
    StartEnemyShaderAnimation(isElectricalHit, linked.Token());
    // The damage number and the flash have already been shown, so an invincible or dead enemy
    // still reacts to the hit but loses no health and makes no sound.
    if (_isInvincibleTemporary || _calculatedEnemyHealth <= 0.0f) return;
    if (_playSoundAction) {
        // Decided before health is reduced, to choose the sound: 10 damage against 10 health
        // leaves 0 and counts as a kill.
        const bool kills = _calculatedEnemyHealth - static_cast<float>(damage) <= 0.0f;
        _playSoundAction(kills ? TemplatesAudioNames::ENEMY_DEATH : TemplatesAudioNames::ENEMY_HIT, 0.3f, linked.Token());
    }
    _calculatedEnemyHealth -= static_cast<float>(damage);
    if (isElectricalHit) {
        if (auto* shock = _shockParticleSystem.Get()) shock->Play();
    }
}

void EnemyBehaviourBase::StartEnemyShaderAnimation(bool isElectricalHit, platform::CancellationToken token) {
    // The flash is skipped for an enemy that cannot be seen.
    if (!_spriteRenderer || !_isVisible) return;
    TaskExtensions::ForgetQuietly(DoEnemyShaderAnimation(std::move(token), isElectricalHit), "EnemyBehaviourBase4");
}

// Plays the curve for the kind of hit into the matching material slider, one value per frame. It
// advances on engine time, so the flash does not follow the gameplay clock.
platform::Task<> EnemyBehaviourBase::DoEnemyShaderAnimation(platform::CancellationToken token, bool isElectricalHit) {
    const int32_t property = isElectricalHit ? EnemyShockShaderSliderId() : EnemyHitShaderSliderId();
    const platform::AnimationCurve& curve = isElectricalHit ? _enemyShockShaderCurve : _enemyHitShaderCurve;
    const float duration = isElectricalHit ? _shockShaderCurveDuration : _hitShaderCurveDuration;
    float elapsed = 0.0f;
    // The token is tested before the curve is read, because the curve is a reference into the
    // enemy and not a copy.
    while (!token.IsCancellationRequested() && elapsed <= duration) {
        const float value = curve.Evaluate(duration > 0.0f ? elapsed / duration : 1.0f);
        if (auto* renderer = _spriteRenderer.Get()) {
            if (auto* material = renderer->material()) material->SetFloat(property, value);
        }
        elapsed += EngineDeltaTime();
        co_await platform::NextFrame(token);
    }
}

platform::Task<> EnemyBehaviourBase::PlayAnimation(platform::ObjectRef<platform::TimelineAsset> asset,
                                                   platform::DirectorWrapMode wrapMode,
                                                   platform::CancellationToken token) {
    auto* director = _playableDirector.Get();
    // Without a director or a timeline the task completes at once, so a caller awaiting it simply
    // goes on.
    if (!director || !asset) co_return;
    director->SetPlayableAsset(asset.Get());
    director->extrapolationMode = wrapMode;
    director->Play();
    // The enemy may be freed while its timeline plays (the level torn down around it): the wait
    // holds its own handle of the director and reads nothing of the enemy.
    auto playing = platform::WaitWhilePlayingEachFrame(_playableDirector, token);
    co_await playing;
}

void EnemyBehaviourBase::CancelAnimation() {
    auto* director = _playableDirector.Get();
    if (!director || !director->playableAsset()) return;
    // Jumping to the end and evaluating there applies the final pose before the stop; stopping
    // first would leave the enemy in mid-movement.
    director->SetTime(director->duration());
    director->Evaluate();
    director->Stop();
}

// The time check makes a timeline that has reached its end count as finished even if its state
// still says playing.
bool EnemyBehaviourBase::IfAnimationIsPlaying() const {
    auto* director = _playableDirector.Get();
    return director && director->IsGraphValid() && director->state() == platform::PlayState::Playing &&
           director->time() < director->duration();
}

void EnemyBehaviourBase::PlaySound(const std::string& soundId, float pitchRandomVariation,
                                   platform::CancellationToken token) {
    if (_playSoundAction && !soundId.empty()) _playSoundAction(soundId, pitchRandomVariation, std::move(token));
}

void EnemyBehaviourBase::StopSound(const std::string& soundId) {
    if (_stopSoundAction && !soundId.empty()) _stopSoundAction(soundId);
}

void EnemyBehaviourBase::PlaySpawnParticle() {
    auto* particles = _spawnParticleSystem.Get();
    if (!particles) return;
    // The effect's object may be inactive, so it is switched on before playing.
    particles->gameObject()->SetActive(true);
    particles->Play();
}

// Uses the index held now, unlike DoEnemyDying, which keeps the one it started with.
void EnemyBehaviourBase::RemoveFromSystem() {
    if (_removeEnemy) _removeEnemy(_enemyIndex);
}

void EnemyBehaviourBase::DestroyEnemy() {
    if (_destroyCts && !_destroyCts->IsCancellationRequested()) {
        // Cancelled before being dropped, so tokens handed out earlier do fire; the linked life
        // token ends with it.
        _destroyCts->Cancel();
        _destroyCts.reset();
    }
    // OnDestroy also leads here, so both the component and its object are checked to avoid
    // destroying either twice.
    if (_shouldDestroyObject && !IsDestroyed()) {
        auto* object = gameObject();
        if (!object->IsDestroyed()) platform::Object::Destroy(object);
    }
}

// This and the four methods after it ignore their arguments and return a finished task, so a
// caller can await the effect on an enemy that has no reaction to it.
platform::Task<> EnemyBehaviourBase::DealDamageOverTime(int32_t, float, float, bool, platform::CancellationToken) {
    return platform::Task<>::Completed();
}

platform::Task<> EnemyBehaviourBase::DoEnemyStun(float, platform::CancellationToken) {
    return platform::Task<>::Completed();
}

platform::Task<> EnemyBehaviourBase::DoEnemySlowdown(float, platform::CancellationToken, SlowdownData) {
    return platform::Task<>::Completed();
}

platform::Task<> EnemyBehaviourBase::UndoEnemySlowdown(platform::CancellationToken, SlowdownData) {
    return platform::Task<>::Completed();
}

platform::Task<> EnemyBehaviourBase::DoEnemyPushBack(platform::AnimationCurve, float, float, platform::Vector3,
                                                     platform::CancellationToken) {
    return platform::Task<>::Completed();
}

platform::Task<> EnemyBehaviourBase::DoEnemyDying(platform::CancellationToken token) {
    // The index of this life: a reuse during the animation must not remove the next one.
    const int32_t index = _enemyIndex;
    // Loot comes before the animation, so cutting the animation short does not cost the player the
    // drop.
    if (_tryDropLoot) _tryDropLoot(this);
    _didDropLoot = true;
    // Switched off for the length of the death animation, so the dying enemy no longer collides;
    // ResetForReuse switches it on again.
    if (auto* collider = _boxCollider2D.Get()) collider->SetEnabled(false);
    co_await DoEnemyDyingAnimation(token);
    if (_removeEnemy) _removeEnemy(index);
}

platform::Task<> EnemyBehaviourBase::DoEnemyDyingAnimation(platform::CancellationToken token) {
    // The visuals are hidden before the particles start, so only the effect is seen. With no
    // particle system the animation ends here and removal follows directly.
    if (auto* visuals = _baseTransform.Get()) visuals->gameObject()->SetActive(false);
    auto* particles = _deathParticleSystem.Get();
    if (!particles) co_return;
    particles->Play();
    // A local handle keeps the wait independent of the enemy, which may be freed in the meantime.
    const platform::ObjectRef<platform::ParticleSystem> effect = _deathParticleSystem;
    auto playing =
        platform::WaitWhilePlayingEachFrame(effect, [effect] { return effect && effect.Get()->isPlaying(); }, token);
    co_await playing;
}

// Brings a pooled enemy back to its starting state, undoing what dying and hits have changed.
// Health, attack and base speed are not touched here; they come from SetEnemyData and
// SetEnemySpeed.
void EnemyBehaviourBase::ResetForReuse(ElementType elementType) {
    _didDropLoot = false;
    _elementType = elementType;
    // Restores the percentage recorded when the enemy was copied from its template, dropping
    // changes made during the last life.
    _additionalMovementSpeed = _templateAdditionalMovementSpeed;
    _isInvincibleTemporary = false;
    _isTargetableByAutoAim = true;
    // A cancelled source cannot be used again, so a new one must be in place before RenewLife
    // links to it.
    if (!_destroyCts || _destroyCts->IsCancellationRequested()) _destroyCts.emplace();
    _isDyingStarted = false;
    RenewLife();
    if (auto* visuals = _baseTransform.Get()) visuals->gameObject()->SetActive(true);
    if (auto* collider = _boxCollider2D.Get()) collider->SetEnabled(true);
    SetLayer(EnemiesLayerName);
    if (auto* renderer = _spriteRenderer.Get()) {
        if (auto* material = renderer->material()) {
            // A flash cut off by cancellation leaves its last value on the material, so both
            // sliders are cleared.
            material->SetFloat(EnemyHitShaderSliderId(), 0.0f);
            material->SetFloat(EnemyShockShaderSliderId(), 0.0f);
        }
    }
}

// Lists the same settings the copy constructor takes over. A new setting belongs in both places,
// or copied enemies will start with its default.
void EnemyBehaviourBase::DescribeFields(platform::Fields<EnemyBehaviourBase>& fields) {
    using C = EnemyBehaviourBase;
    fields.Add("_enemyType", &C::_enemyType)
        .Add("_enemyStyle", &C::_enemyStyle)
        .Add("_playableDirector", &C::_playableDirector)
        .Add("_baseTransform", &C::_baseTransform)
        .Add("_deathParticleSystem", &C::_deathParticleSystem)
        .Add("_shockParticleSystem", &C::_shockParticleSystem)
        .Add("_enemyHitShaderCurve", &C::_enemyHitShaderCurve)
        .Add("_hitShaderCurveDuration", &C::_hitShaderCurveDuration)
        .Add("_enemyShockShaderCurve", &C::_enemyShockShaderCurve)
        .Add("_shockShaderCurveDuration", &C::_shockShaderCurveDuration)
        .Add("_spriteRenderer", &C::_spriteRenderer)
        .Add("_boxCollider2D", &C::_boxCollider2D)
        .Add("_spawnParticleSystem", &C::_spawnParticleSystem)
        .Add("_additionalMovementSpeed", &C::_additionalMovementSpeed);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourBase)

}  // namespace quorvex
