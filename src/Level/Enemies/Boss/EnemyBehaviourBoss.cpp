/*
 * Runs the boss's fight as a chain of tasks that meet in _currentState and a few flags.
 * StartBossBehaviour plays the intro and then detaches the step loop, which sets the state, starts
 * that step's action without awaiting it, and waits until time or a flag ends the step. Walks and
 * slashes watch the same state and flags from their own frames, so they stop themselves when the
 * loop moves on. OnUpdate runs beside all this, turning the boss toward or away from its target
 * and starting a slash when the player is in reach. Border, data, configuration and intro height
 * have to be set before StartBossBehaviour.
 */
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Exceptions.h"
#include "platform/compat/FloatMath.h"
#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/BossProjectiles.h"
#include "Level/Enemies/Boss/EnemyBossBorder.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"
#include "Level/Enemies/Boss/EnemyBossTarget.h"
#include "Shared/Templates/TemplatesAudioNames.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Has to match a layer name known to the engine; otherwise OnCreate leaves the slash colliders on
// the layer they had.
constexpr const char* SlashLayerName = "BossSlash";

}  // namespace

// Defined here, where the projectile, target and border types are complete; the header only
// forward-declares them.
EnemyBehaviourBoss::EnemyBehaviourBoss() = default;

// A copy is a new boss: the template's settings, none of the fight's state.
EnemyBehaviourBoss::EnemyBehaviourBoss(const EnemyBehaviourBoss& other)
    : EnemyBehaviourBase(other),
      _enemyBossBorder(other._enemyBossBorder),
      _skyBossTarget(other._skyBossTarget),
      _centerOfProjectiles(other._centerOfProjectiles),
      _projectileSlot(other._projectileSlot),
      _targetStartPosition(other._targetStartPosition),
      _dashPreparationTrail(other._dashPreparationTrail),
      _slashColliderList(other._slashColliderList),
      _bossAnimationData(other._bossAnimationData),
      _baseProjectilesData(other._baseProjectilesData),
      _smallProjectilesData(other._smallProjectilesData),
      _circleLaserProjectiles(other._circleLaserProjectiles),
      _rocketProjectiles(other._rocketProjectiles),
      _skyProjectilesData(other._skyProjectilesData),
      _projectileExplosions(other._projectileExplosions) {}

EnemyBehaviourBoss::~EnemyBehaviourBoss() = default;

// Empties the pools before the first attack, so no handle or in-use flag from earlier is searched.
// Clearing a list drops the handles only and destroys no object.
void EnemyBehaviourBoss::OnCreate() {
    EnemyBehaviourBase::OnCreate();
    _hasLastMessyAngle = false;
    _projectileList.clear();
    _smallProjectilesList.clear();
    _circleLaserProjectileList.clear();
    _rocketsProjectileList.clear();
    _skyProjectilesList.clear();
    _explosionsList.clear();
    _targetsList.clear();
    // A negative index means there is no such layer. Handing it to SetLayer would be invalid, so
    // the colliders are then left alone.
    const int layer = platform::LayerMask::NameToLayer(SlashLayerName);
    if (layer < 0) return;
    for (auto& collider : _slashColliderList) {
        // Entries of the list may be empty or already gone, hence the check on each handle.
        if (auto* slash = collider.Get()) slash->gameObject()->SetLayer(layer);
    }
}

// Facing is updated on every frame, even before the fight starts. The melee check needs a
// _destroyCts that exists and is not cancelled, so a boss that is being torn down starts no new
// slash.
void EnemyBehaviourBoss::OnUpdate() {
    EnemyBehaviourBase::OnUpdate();
    FlipEnemy();
    if (_destroyCts && !_destroyCts->IsCancellationRequested()) OnPlayerNearby();
}

// May replace the data during a run: the step loop works on its own copy of the list and takes up
// the new steps with its next run, while wall limits and melee reach are read from _bossData each
// time and change at once.
void EnemyBehaviourBoss::Inject(BossData bossData, platform::Transform* projectileRoot,
                                platform::ObjectRef<EnemyBossConfiguration> enemyBossConfiguration) {
    _bossData = std::move(bossData);
    _projectileRoot = projectileRoot;
    _enemyBossConfiguration = std::move(enemyBossConfiguration);
}

// The pointer leads into the dictionary, so use it at once and do not keep it. Null means the
// current element has no timelines, which callers treat as nothing to play.
const BossAnimationData* EnemyBehaviourBoss::Animations() const {
    if (!_bossAnimationData.ContainsKey(_elementType)) return nullptr;
    return &_bossAnimationData.At(_elementType);
}

// The pointer to member picks the timeline, so one helper serves each state. If the element's
// entry, the director or the asset is missing, whatever is playing now goes on.
void EnemyBehaviourBoss::StartAnimation(platform::ObjectRef<platform::TimelineAsset> BossAnimationData::* which,
                                        platform::DirectorWrapMode wrapMode) {
    const BossAnimationData* animations = Animations();
    auto* director = _playableDirector.Get();
    if (!animations || !director) return;
    auto* asset = (animations->*which).Get();
    if (!asset) return;
    // The same timeline again starts over rather than running on.
    if (director->playableAsset() == asset) director->SetTime(director->initialTime);
    director->SetPlayableAsset(asset);
    director->extrapolationMode = wrapMode;
    director->Play();
}

// Without timelines for the element the task is complete at once, so a step or slash waiting for
// it goes on instead of hanging.
platform::Task<> EnemyBehaviourBoss::PlayAndWait(
    platform::ObjectRef<platform::TimelineAsset> BossAnimationData::* which, platform::CancellationToken token) {
    const BossAnimationData* animations = Animations();
    if (!animations) return platform::Task<>::Completed();
    return PlayAnimation(animations->*which, platform::DirectorWrapMode::None, std::move(token));
}

platform::Vector3 EnemyBehaviourBoss::LocalPosition() const { return transform()->localPosition(); }

void EnemyBehaviourBoss::SetLocalPosition(platform::Vector3 position) { transform()->SetLocalPosition(position); }

// The player in local coordinates, to compare with the boss's local position and the arena
// borders. Once the player's transform is gone, the last known position stands in.
platform::Vector2 EnemyBehaviourBoss::PlayerLocalPosition() const {
    if (auto* player = _cachedPlayerTransform.Get()) {
        const platform::Vector3 local = player->localPosition();
        return {local.x, local.y};
    }
    return {_currentPlayerPosition.x, _currentPlayerPosition.y};
}

// Midpoint of the two corners: a top left of (-4, 3) and a bottom right of (4, -5) give (0, -1).
platform::Vector3 EnemyBehaviourBoss::GetArenaCenter() const {
    return {(_bossBorderData.xTopLeft + _bossBorderData.xBottomRight) / 2.0f,
            (_bossBorderData.yTopLeft + _bossBorderData.yBottomRight) / 2.0f, 0.0f};
}

// WalkToCenter is left out on purpose: it has its own loop, and counting it here would let
// DoBossWalking and the end of a slash treat it as an ordinary walk.
bool EnemyBehaviourBoss::IsWalkingState() const {
    return _currentState == BossBehaviourState::WalkTowardPlayer ||
           _currentState == BossBehaviourState::WalkFurtherFromPlayer ||
           _currentState == BossBehaviourState::WalkRandom;
}

// Awaiting this covers the intro only; the fight then runs on as a detached task until the given
// token or the destroy token is cancelled.
platform::Task<> EnemyBehaviourBoss::StartBossBehaviour(platform::CancellationToken token) {
    // With no steps, a run of the loop would start the next one without a single wait, so an empty
    // list is refused before anything begins.
    if (_bossData.bossBehaviourStates.empty())
        throw platform::InvalidOperationException(
            "[EnemyBehaviourBoss] : Boss states data is missing! Name of data: BossBehaviourData.");
    if (!_destroyCts) _destroyCts.emplace();
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, _destroyCts->Token()});
    const platform::CancellationToken linkedToken = linked.Token();
    // A cancel during the intro must not surface as an exception here; the check on the next line
    // turns it into a quiet end.
    co_await platform::SuppressCancellationThrow(DoIntro(linkedToken));
    if (linkedToken.IsCancellationRequested()) co_return;
    // Set only after a full intro, because OnPlayerNearby uses it to hold back slashes while the
    // boss is still sliding in.
    _hadIntro = true;
    TaskExtensions::ForgetQuietly(StartLoopableBehaviour(linkedToken, BossContext{}), "EnemyBehaviourBoss2");
}

// Slides the boss from where it was placed to _ySpawn, keeping its x, while its sprite fades in.
// The box is a trigger for that time and becomes solid again before listeners hear that the intro
// is over.
platform::Task<> EnemyBehaviourBoss::DoIntro(platform::CancellationToken token) {
    if (auto* box = _boxCollider2D.Get()) box->isTrigger = true;
    PlaySound(TemplatesAudioNames::BOSS_SPAWN, 0.0f, token);
    StartAnimation(&BossAnimationData::introAnimation, platform::DirectorWrapMode::None);
    platform::SpriteRenderer* renderer = nullptr;
    if (auto* visuals = _baseTransform.Get()) renderer = visuals->gameObject()->GetComponent<platform::SpriteRenderer>();
    // The sprite on the visuals object is preferred; the boss's own renderer is the fallback, and
    // with neither the slide runs without a fade.
    if (!renderer) renderer = _spriteRenderer.Get();
    const platform::Vector2 target{LocalPosition().x, _ySpawn};
    const EnemyBossConfiguration* configuration = _enemyBossConfiguration.Get();
    // A missing configuration gives a duration of 0, so the loop that reads from it is never
    // entered and the boss stays where it is.
    const float duration = configuration ? configuration->introDuration : 0.0f;
    float elapsed = 0.0f;
    float introProgress = 0.0f;
    float fadeProgress = 0.0f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        const float d = GetGameplayDeltaTime();
        introProgress += d * configuration->yIntroSpeed;
        fadeProgress += d * configuration->opacityIntroSpeed;
        // The curve's value is the furthest the boss may move in this frame; delta time comes in
        // only through introProgress. MoveTowards stops at the target, so a large value cannot
        // overshoot _ySpawn.
        const float step = configuration->yIntroCurve.Evaluate(introProgress);
        const platform::Vector3 here = LocalPosition();
        const platform::Vector2 next = platform::Vector2::MoveTowards({here.x, here.y}, target, step);
        SetLocalPosition({next.x, next.y, 0.0f});
        if (renderer) {
            // The curve may swing outside 0 to 1, which alpha may not.
            renderer->color.a = std::clamp(configuration->opacityIntroCurve.Evaluate(fadeProgress), 0.0f, 1.0f);
        }
        elapsed += d;
        co_await platform::NextFrame(token);
    }
    if (auto* box = _boxCollider2D.Get()) box->isTrigger = false;
    OnIntroFinished.Invoke(this);
}

// One pass over the step list, which then starts the next pass as a new task. Health is tested
// only on entry, so within a pass it is the token that stops the steps.
platform::Task<> EnemyBehaviourBoss::StartLoopableBehaviour(platform::CancellationToken token, BossContext context) {
    if (_calculatedEnemyHealth <= 0.0f) co_return;
    // Shared ownership, because a ranged attack started in one step writes its result back when it
    // finishes, which may be after this pass has let go of the context.
    auto working = std::make_shared<BossContext>(std::move(context));
    // A copy of the list: the data may be replaced while a run is going on.
    const std::vector<BossBehaviourData> steps = _bossData.bossBehaviourStates;
    for (const BossBehaviourData& step : steps) {
        // _currentState still holds the step just finished, or the last step of the previous pass,
        // so the closing animation plays once on leaving an attack and before the next step takes
        // over.
        if (_currentState == BossBehaviourState::RangedAttack || _currentState == BossBehaviourState::EnemySpawning)
            co_await PlayAndWait(&BossAnimationData::endAttackAnimation, token);
        // Changing the state is also what ends the previous step's walk loop; no token is
        // cancelled for it.
        _currentState = step.bossBehaviourState;
        // Blocks new slashes and lets a running one finish before the action starts. DoBossWalking
        // returns at once during a slash and DoWalkToCenter counts as done, so starting early
        // would lose the step's movement.
        _stopMeleeAttacking = true;
        while (_isMeleeAttacking) co_await platform::NextFrame(token);
        StartStepAction(step, working, token);
        _stopMeleeAttacking = false;
        // Only the wait gets this source's token. The step's action holds the outer one, so
        // cancelling the race does not cut off a dash, walk or attack.
        auto race = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
        co_await platform::SuppressCancellationThrow(
            WaitForStepEnd(step.bossBehaviourState, step.behaviourTimeSpan, race.Token()));
        race.Cancel();
        if (token.IsCancellationRequested()) co_return;
    }
    // The next pass begins with the first ranged attack again, while the list of attacks in the
    // context is carried over.
    working->RangedAttackIndex = 0;
    TaskExtensions::ForgetQuietly(StartLoopableBehaviour(token, *working), "EnemyBehaviourBoss3");
}

// Gameplay time as the delays count it: the first delta is added after one frame.
platform::Task<> EnemyBehaviourBoss::WaitForStepEnd(BossBehaviourState state, float timeSpan,
                                                    platform::CancellationToken token) {
    // The limit is tested before the first frame, so a span of 0 ends at once. With a span of 0.05
    // and frames of 0.02 the sum goes 0.02, 0.04, 0.06 and the step ends after the third frame.
    float accrued = 0.0f;
    while (true) {
        // The walk to the center ignores the time span and ends only by its flag, which
        // DoWalkToCenter therefore also sets when it gives up early.
        if (state == BossBehaviourState::WalkToCenter) {
            if (_walkToCenterComplete) co_return;
        } else {
            if (accrued >= timeSpan) co_return;
            // A dash may end before its time, once _dashShouldEnd has been raised, for instance by
            // OnDashHitPlayer.
            if (state == BossBehaviourState::Dash && _dashShouldEnd) co_return;
        }
        co_await platform::NextFrame(token);
        const float dt = GetGameplayDeltaTime();
        // While gameplay time stands still nothing is added, so a pause stretches the step by its
        // own length.
        if (dt > 0.0f) accrued += dt;
    }
}

// Starts the action and returns without waiting; how long the step lasts is up to WaitForStepEnd.
void EnemyBehaviourBoss::StartStepAction(const BossBehaviourData& step, const std::shared_ptr<BossContext>& working,
                                         platform::CancellationToken token) {
    switch (step.bossBehaviourState) {
        case BossBehaviourState::Idle:
            StartAnimation(&BossAnimationData::idleAnimation, platform::DirectorWrapMode::Loop);
            break;
        case BossBehaviourState::WalkTowardPlayer:
            _shouldChangeBossDirection = false;
            TaskExtensions::ForgetQuietly(DoBossWalking(token), "EnemyBehaviourBoss5");
            break;
        case BossBehaviourState::WalkFurtherFromPlayer:
            _shouldChangeBossDirection = true;
            TaskExtensions::ForgetQuietly(DoBossWalking(token), "EnemyBehaviourBoss15");
            break;
        case BossBehaviourState::WalkRandom:
            // A draw above 0.5 turns the walk away from the player; exactly 0.5 or less goes
            // toward the player.
            _shouldChangeBossDirection = (_randomValue ? _randomValue() : platform::Random::value()) > 0.5f;
            TaskExtensions::ForgetQuietly(DoBossWalking(token), "EnemyBehaviourBoss16");
            break;
        case BossBehaviourState::WalkToCenter:
            // Cleared before the walk starts, as a true left from an earlier center step would end
            // this one at once.
            _walkToCenterComplete = false;
            TaskExtensions::ForgetQuietly(DoWalkToCenter(token), "EnemyBehaviourBoss17");
            break;
        case BossBehaviourState::PrepareToRangedAttack:
            PlaySound(TemplatesAudioNames::BOSS_PREPARE_TO_RANGED_ATTACK, 0.0f, token);
            StartAnimation(&BossAnimationData::prepareRangedAttackAnimation, platform::DirectorWrapMode::None);
            break;
        case BossBehaviourState::RangedAttack:
            // The context is copied before the index goes up on the next line, so the first ranged
            // step of a pass is handed index 0.
            TaskExtensions::ForgetQuietly(RunRangedAttackStep(working, *working, token), "EnemyBehaviourBoss6");
            working->RangedAttackIndex += 1;
            break;
        case BossBehaviourState::PrepareToDash:
            TaskExtensions::ForgetQuietly(PrepareToDash(step.behaviourTimeSpan, token), "EnemyBehaviourBoss20");
            break;
        case BossBehaviourState::Dash:
            TaskExtensions::ForgetQuietly(DoDash(token, step.behaviourTimeSpan), "EnemyBehaviourBoss22");
            break;
        case BossBehaviourState::EnemySpawning:
            DoEnemySpawning();
            break;
    }
}

platform::Task<> EnemyBehaviourBoss::RunRangedAttackStep(std::shared_ptr<BossContext> working, BossContext given,
                                                         platform::CancellationToken token) {
    BossContext result = co_await DoRangedAttack(std::move(given), token);
    *working = std::move(result);
}

// Moves the boss once per frame until the state is no longer a walking one, a slash starts, health
// runs out or a newer walk takes over. A slash ends this loop for good; DoMeleeAttackAnimation
// starts a fresh one afterwards.
platform::Task<> EnemyBehaviourBoss::DoBossWalking(platform::CancellationToken token) {
    if (_isMeleeAttacking) co_return;
    // A slash that ends after the loop has already moved to a walking step starts a walk, and the
    // step's action then starts another. The higher number makes the first one quit at its next
    // check.
    const int32_t generation = ++_walkGeneration;
    StartAnimation(&BossAnimationData::walkAnimation, platform::DirectorWrapMode::Loop);
    while (!token.IsCancellationRequested() && IsWalkingState() && !_isMeleeAttacking &&
           _calculatedEnemyHealth > 0.0f && generation == _walkGeneration) {
        PushAwayFromWalls(_bossBorderData, _bossData.limitsFromBorder, PlayerLocalPosition());
        UpdateWalkingLogic();
        co_await platform::NextFrame(token);
    }
}

platform::Task<> EnemyBehaviourBoss::DoWalkToCenter(platform::CancellationToken token) {
    // Reports the walk as done rather than returning silently, since WaitForStepEnd has no time
    // limit for this state and would wait forever.
    if (_isMeleeAttacking) {
        _walkToCenterComplete = true;
        co_return;
    }
    StartAnimation(&BossAnimationData::walkAnimation, platform::DirectorWrapMode::Loop);
    const platform::Vector3 center = GetArenaCenter();
    while (!token.IsCancellationRequested() && _currentState == BossBehaviourState::WalkToCenter &&
           !_isMeleeAttacking && _calculatedEnemyHealth > 0.0f) {
        const platform::Vector3 here = LocalPosition();
        if (platform::Vector2{here.x - center.x, here.y - center.y}.magnitude() <= CenterArrivalDistance) break;
        PushAwayFromWalls(_bossBorderData, _bossData.limitsFromBorder, PlayerLocalPosition());
        const platform::Vector3 pushed = LocalPosition();
        // The bonus is a percentage: a base speed of 2 with 50 added gives 3 units per second.
        const float speed = _baseSpeed * (1.0f + _additionalMovementSpeed / 100.0f);
        const platform::Vector2 next =
            platform::Vector2::MoveTowards({pushed.x, pushed.y}, {center.x, center.y}, speed * GetGameplayDeltaTime());
        SetLocalPosition({next.x, next.y, 0.0f});
        co_await platform::NextFrame(token);
    }
    _walkToCenterComplete = true;
}

// Measures the body's four edges around its local position and moves it back inside where an edge
// is past the border. With the top border at 5, yTop of 1 and the boss at y 4.5, the top edge is
// at 5.5 and the boss is set to y 3.999.
void EnemyBehaviourBoss::PushAwayFromWalls(const BossBorderData& border, const BossLimitsData& limits,
                                           platform::Vector2 player) {
    const platform::Vector3 here = LocalPosition();
    const float top = here.y + limits.yTop;
    const float bottom = here.y - limits.yBottom;
    const float left = here.x - limits.xLeft;
    const float right = here.x + limits.xRight;
    const bool horizontalOverlap = right > player.x - 0.05f && left < player.x + 0.05f;
    const bool verticalOverlap = bottom < player.y + 0.1f && top > player.y - 0.05f;
    // The wall above gets the margin only when the body lines up with the player horizontally and
    // the player is not below it, the case in which the player could be squeezed between the two.
    // In the example above the result is then y 3.749. The other three sides work the same way.
    const float topMargin = horizontalOverlap && bottom < player.y + 0.1f ? WallMargin : 0.0f;
    const float bottomMargin = horizontalOverlap && top > player.y - 0.05f ? WallMargin : 0.0f;
    const float leftMargin = verticalOverlap && right > player.x - 0.05f ? WallMargin : 0.0f;
    const float rightMargin = verticalOverlap && left < player.x + 0.05f ? WallMargin : 0.0f;
    // The edges are those measured on entry and are not updated by a correction, so if both
    // opposite sides are crossed, the later test decides: bottom over top, right over left.
    platform::Vector3 p = here;
    if (top > border.yTopLeft - topMargin) p = {p.x, border.yTopLeft - topMargin - limits.yTop - 0.001f, 0.0f};
    if (bottom < border.yBottomRight + bottomMargin)
        p = {p.x, border.yBottomRight + bottomMargin + limits.yBottom + 0.001f, 0.0f};
    if (left < border.xTopLeft + leftMargin) p = {border.xTopLeft + leftMargin + limits.xLeft + 0.001f, p.y, 0.0f};
    if (right > border.xBottomRight - rightMargin)
        p = {border.xBottomRight - rightMargin - limits.xRight - 0.001f, p.y, 0.0f};
    // Writes the position only when something changed, so a boss well inside the arena is left
    // untouched.
    if (p != here) SetLocalPosition(p);
}

// Angle in degrees toward the arena center during WalkToCenter, otherwise toward the player; a
// target up and to the right by equal amounts gives 45.
std::pair<float, bool> EnemyBehaviourBoss::TryGetAngle() {
    platform::Vector3 d;
    if (_currentState == BossBehaviourState::WalkToCenter) {
        const platform::Vector3 here = LocalPosition();
        const platform::Vector3 center = GetArenaCenter();
        d = {center.x - here.x, center.y - here.y, 0.0f};
    } else {
        d = _currentPlayerPosition - GetPosition();
    }
    const float length = d.magnitude();
    // At nearly zero distance the direction becomes zero instead of a division by a tiny length,
    // and the test below then reports no angle.
    const platform::Vector3 n = length > 0.00001f ? d / length : platform::Vector3::zero();
    // Almost straight above or below there is no clear left or right. Reporting no angle makes
    // FlipEnemy keep its facing instead of flickering from side to side.
    if (std::fabs(n.x) <= 0.05f) return {-1.0f, false};
    return {platform::FloatMath::Atan2(n.y, n.x) * 180.0f / std::numbers::pi_v<float>, true};
}

// Mirrors the boss through the sign of its x scale: a target on the right gives 1, or -1 when
// _shouldChangeBossDirection is set. The x scale is overwritten with 1 or -1, so another width set
// on this transform is not kept.
void EnemyBehaviourBoss::FlipEnemy() {
    if (_shouldStopFlipping) return;
    const auto [angle, valid] = TryGetAngle();
    if (!valid) return;
    const bool targetOnRight = angle > -90.0f && angle < 90.0f;
    const float x = targetOnRight == _shouldChangeBossDirection ? -1.0f : 1.0f;
    auto* own = transform();
    platform::Vector3 scale = own->localScale();
    scale.x = x;
    own->SetLocalScale(scale);
}

// Starts a slash when the player is inside the reach box. The offsets count outward from the boss,
// so at (0, 0) with top 2 and right 1 a player at (0.8, 1.5) is reached.
void EnemyBehaviourBoss::OnPlayerNearby() {
    if (!_hadIntro) return;
    const platform::Vector3 here = LocalPosition();
    const AttackBoundsOffset& box = _bossData.attackBoundsOffset;
    const float px = _currentPlayerPosition.x;
    const float py = _currentPlayerPosition.y;
    const bool inBox = py <= here.y + box.top && py >= here.y - box.bottom && px >= here.x - box.left &&
                       px <= here.x + box.right;
    if (!inBox || _isMeleeAttacking || _stopMeleeAttacking) return;
    // Only these states may be interrupted by a slash; dashes, ranged attacks, retreats and the
    // walk to the center run on undisturbed.
    if (_currentState != BossBehaviourState::Idle && _currentState != BossBehaviourState::WalkTowardPlayer &&
        _currentState != BossBehaviourState::WalkRandom)
        return;
    // Raised before the task starts, so the next frame cannot begin a second slash and the running
    // walk loop stops.
    _isMeleeAttacking = true;
    const platform::CancellationToken token = GetDestroyToken();
    PlaySound(TemplatesAudioNames::BOSS_MELEE_HIT, 0.0f, token);
    TaskExtensions::ForgetQuietly(DoMeleeAttackAnimation(token), "EnemyBehaviourBoss4");
}

// Makes the slash colliders solid, plays the slash to its end and then gives control back to the
// current step.
platform::Task<> EnemyBehaviourBoss::DoMeleeAttackAnimation(platform::CancellationToken token) {
    for (auto& collider : _slashColliderList) {
        if (auto* slash = collider.Get()) slash->isTrigger = false;
    }
    co_await PlayAndWait(&BossAnimationData::meleeAttackAnimation, token);
    _isMeleeAttacking = false;
    // The state is read after the wait, so this resumes whatever step is current by then. The
    // slash replaced the timeline, so Idle has to start its own again.
    if (IsWalkingState()) TaskExtensions::ForgetQuietly(DoBossWalking(token), "EnemyBehaviourBoss7");
    else if (_currentState == BossBehaviourState::Idle)
        StartAnimation(&BossAnimationData::idleAnimation, platform::DirectorWrapMode::Loop);
}

void EnemyBehaviourBoss::DoEnemySpawning() {
    const platform::CancellationToken token = GetDestroyToken();
    PlaySound(TemplatesAudioNames::BOSS_ENEMY_SPAWN, 0.0f, token);
    StartAnimation(&BossAnimationData::rangedAttackAnimation, platform::DirectorWrapMode::Loop);
    const auto& steps = _bossData.bossBehaviourStates;
    // Enemy id and counts come from the first EnemySpawning step in the list.
    const auto entry = std::find_if(steps.begin(), steps.end(), [](const BossBehaviourData& step) {
        return step.bossBehaviourState == BossBehaviourState::EnemySpawning;
    });
    if (entry == steps.end() || !_spawnMultipleEnemies) return;
    // The integer range leaves out its upper bound, hence the + 1: a minimum of 2 and a maximum of
    // 4 draw 2, 3 or 4.
    const int32_t count = platform::Random::Range(entry->minEnemiesSpawn, entry->maxEnemiesSpawn + 1);
    InstantiatedEnemyData data;
    data.enemyId = entry->enemySpawnId;
    data.isFromWave = false;
    data.enemySpawnType = EnemySpawnType::Random;
    data.shouldAddInWave = true;
    TaskExtensions::Forget(_spawnMultipleEnemies(count, std::move(data), true), "EnemyBehaviourBoss23");
}

// Ignored unless a dash is really moving in the Dash state, so a touch during the preparation does
// not cut the dash short.
void EnemyBehaviourBoss::OnDashHitPlayer() {
    if (_isDashing && _currentState == BossBehaviourState::Dash) _dashShouldEnd = true;
}

void EnemyBehaviourBoss::DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                                         platform::CancellationToken token) {
    EnemyBehaviourBase::DealEnemyDamage(damage, isCriticalHit, isElectricalHit, token);
    if (_calculatedEnemyHealth <= 0.0f) {
        // Death particles already playing mean the boss is dying: further hits neither start a
        // second death nor reach the health report.
        if (auto* particles = _deathParticleSystem.Get(); particles && particles->isPlaying()) return;
        if (_destroyCts && !_destroyCts->IsCancellationRequested()) StartDying();
        // Set to exactly 0 before the report, so a hit that leaves -3 shows as 0.
        _calculatedEnemyHealth = 0.0f;
    }
    if (OnBossGetHit) OnBossGetHit(_calculatedEnemyHealth, _maxEnemyHealth);
}

// Wraps the ticking task so that a cancel ends it quietly for whoever awaits it.
platform::Task<> EnemyBehaviourBoss::DealDamageOverTime(int32_t damageValue, float dotDelay, float timeSpan,
                                                        bool isElectricalHit, platform::CancellationToken token) {
    return platform::SuppressCancellationThrow(
        DoDamageOverTime(damageValue, dotDelay, timeSpan, isElectricalHit, std::move(token)));
}

// Hits at once, waits dotDelay and hands the rest of the span to a new task. Damage 3 with a delay
// of 1 and a span of 3 hits at 0, 1 and 2 seconds for 9 in all. Awaiting it covers only the first
// hit and its delay. The delay has to be above 0, since nothing else shortens the span.
platform::Task<> EnemyBehaviourBoss::DoDamageOverTime(int32_t damageValue, float dotDelay, float timeSpan,
                                                      bool isElectricalHit, platform::CancellationToken token) {
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetDestroyToken()});
    const platform::CancellationToken linkedToken = linked.Token();
    DealEnemyDamage(damageValue, false, isElectricalHit, linkedToken);
    if (_calculatedEnemyHealth <= 0.0f) co_return;
    co_await DelayGameplaySeconds(dotDelay, linkedToken);
    // The next tick gets the caller's token, not the linked one, because each tick links it to the
    // destroy token again.
    if (!token.IsCancellationRequested() && timeSpan - dotDelay > 0.0f) {
        TaskExtensions::ForgetQuietly(DealDamageOverTime(damageValue, dotDelay, timeSpan - dotDelay, isElectricalHit, token),
                      "EnemyBehaviourBoss8");
    }
}

void BossAnimationData::DescribeFields(platform::Fields<BossAnimationData>& fields) {
    using C = BossAnimationData;
    fields.Add("introAnimation", &C::introAnimation)
        .Add("idleAnimation", &C::idleAnimation)
        .Add("walkAnimation", &C::walkAnimation)
        .Add("meleeAttackAnimation", &C::meleeAttackAnimation)
        .Add("prepareRangedAttackAnimation", &C::prepareRangedAttackAnimation)
        .Add("rangedAttackAnimation", &C::rangedAttackAnimation)
        .Add("endAttackAnimation", &C::endAttackAnimation)
        .Add("prepareToDashAnimation", &C::prepareToDashAnimation)
        .Add("dashAnimation", &C::dashAnimation);
}

// Lists the same settings that the copy constructor carries over, so a new template setting
// belongs in both places.
void EnemyBehaviourBoss::DescribeFields(platform::Fields<EnemyBehaviourBoss>& fields) {
    using C = EnemyBehaviourBoss;
    fields.Inherit<EnemyBehaviourBase>()
        .Add("_enemyBossBorder", &C::_enemyBossBorder)
        .Add("_skyBossTarget", &C::_skyBossTarget)
        .Add("_centerOfProjectiles", &C::_centerOfProjectiles)
        .Add("_projectileSlot", &C::_projectileSlot)
        .Add("_targetStartPosition", &C::_targetStartPosition)
        .Add("_dashPreparationTrail", &C::_dashPreparationTrail)
        .Add("_slashColliderList", &C::_slashColliderList)
        .Add("_bossAnimationData", &C::_bossAnimationData)
        .Add("_baseProjectilesData", &C::_baseProjectilesData)
        .Add("_smallProjectilesData", &C::_smallProjectilesData)
        .Add("_circleLaserProjectiles", &C::_circleLaserProjectiles)
        .Add("_rocketProjectiles", &C::_rocketProjectiles)
        .Add("_skyProjectilesData", &C::_skyProjectilesData)
        .Add("_projectileExplosions", &C::_projectileExplosions);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourBoss)

}  // namespace quorvex
