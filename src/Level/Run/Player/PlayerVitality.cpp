/*
 * Turns physics contacts into health changes, death and revival. A contact is resolved to an
 * attacker, whose attack goes through TryToDealDamage, where invincibility, damage halving and the
 * special cases are settled, and then to DealDamage, which hands the loss to the stats system and
 * refreshes the health bar. Spikes and KillPlayer enter at DealDamage directly. Health itself
 * lives in the shared level state, so there is no copy here to keep in step. At zero health
 * StartDeathSequence launches one detached DoPlayerDeath, and RevivePlayer takes back what that
 * sequence switched off.
 */
#include "Level/Run/Player/PlayerVitality.h"

#include <algorithm>

#include "platform/compat/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/LayerMask.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/LayerNames.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourPigManElite.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Level/Enemies/Behaviours/EnemySlimePuddle.h"
#include "Level/Enemies/Behaviours/TetanosSpike.h"
#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"
#include "Level/Enemies/Boss/EnemyBossSlash.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/PlayerWeaponSetup.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// The attack of the boss behind a boss projectile or explosion; 0 without one.
float BossAttackBehind(const platform::GameObject* object) {
    // Each link may be missing: the component, its owner, or the boss behaviour behind the owner.
    // Any gap ends in an attack of 0 and not in a crash.
    IBossProjectileOwner* boss = nullptr;
    if (auto* projectile = object->GetComponent<BaseBossProjectile>()) {
        boss = projectile->GetEnemyBehaviourBoss();
    } else if (auto* explosion = object->GetComponent<EnemyBossExplosion>()) {
        boss = explosion->GetEnemyBehaviourBoss();
    }
    auto* enemy = boss ? boss->GetBossBehaviour() : nullptr;
    return enemy ? enemy->GetEnemyAtk() : 0.0f;
}

// Also the value GetLiveChapter gives when it has no handler, so such a setup follows the rules of
// this chapter.
constexpr int32_t CHAPTER_FTUE = 0;
// In that chapter a draw of 0 from this range lets the hit hurt, and any other draw turns it into
// a hit without damage.
constexpr int32_t PLAYER_DAMAGE_CHANCE_OUT_OF = 3;

}  // namespace

// The run and the weapon are kept as references, so both must outlive this object.
PlayerVitality::PlayerVitality(Dependencies dependencies, const PlayerRun& run, PlayerWeaponSetup& weapon,
                               std::shared_ptr<platform::CancellationTokenSource> systemCts)
    : _deps(std::move(dependencies)), _run(run), _weapon(weapon), _systemCts(std::move(systemCts)) {}

// Needs the level state, so it cannot be called before PlayerSystem::Inject has filled the run.
float PlayerVitality::CurrentHealth() const { return _run.levelState->playerRelatedData->playerCurrentHp; }

// A bare write: it does not clamp, raise the health event or redraw the bar. Callers do what they
// need of that themselves.
void PlayerVitality::SetCurrentHealth(float health) { _run.levelState->playerRelatedData->playerCurrentHp = health; }

// Asks the stats system each time, as passives gained during the run may change the answer.
float PlayerVitality::GetMaxHealth() { return _deps.playerStatsSystem->GetStat(PlayerStats::PlayerMaxHealth); }

// A fraction, such as 0.4 for 60 of 150. Maximum health must be above zero.
float PlayerVitality::GetCurrentHealthPercentage() { return CurrentHealth() / GetMaxHealth(); }

bool PlayerVitality::IsPlayerDeadLogically() { return CurrentHealth() <= 0.0f; }

// Handles solid contacts. The layer decides first whether the contact counts at all, then the
// attacker is looked up, and damage, sound and death follow in that order. A player who is already
// dead is not hit again.
void PlayerVitality::OnPlayerGetHit(const platform::Collision& collision) {
    auto* other = collision.gameObject;
    if (IsPlayerDeadLogically() || !other) return;
    const std::string layer = platform::LayerMask::LayerToName(other->layer());
    if (layer == LayerNames::LAYER_ENEMY_PROJECTILES) {
        // Boss projectiles and explosions are the only solid projectiles: anything else on this
        // layer is a content error.
        if (auto* bossProjectile = other->GetComponent<BaseBossProjectile>()) {
            bossProjectile->DespawnWithScaleOut();
        } else if (!other->GetComponent<EnemyBossExplosion>()) {
            GameLogger::LogError(other->name +
                                 " doesn't have BaseBossProjectile or EnemyBossExplosion attached. Maybe bad layering");
            return;
        }
    } else if (layer == LayerNames::LAYER_SLASH) {
        // The slash must stop blocking the player once it has landed.
        if (collision.collider) collision.collider->isTrigger = true;
    } else if (layer != LayerNames::LAYER_ENEMIES && layer != LayerNames::LAYER_SKY_ENEMIES) {
        return;
    }
    // For a body the attacker sits on the object itself; for a slash it is the enemy that made it.
    // It stays null for boss projectiles and explosions.
    auto* attacker = other->GetComponent<EnemyBehaviourBase>();
    if (auto* slash = other->GetComponent<EnemyBossSlash>()) attacker = slash->GetEnemyBehaviorBase();
    // A boss that rams the player ends its dash.
    if (auto* boss = dynamic_cast<EnemyBehaviourBoss*>(attacker)) boss->OnDashHitPlayer();
    // Without an attacker the damage comes from the boss behind the object, and the buffed flag is
    // false, so such a hit cannot kill outright by that rule.
    TryToDealDamage(attacker ? attacker->GetEnemyAtk() : BossAttackBehind(other), attacker && attacker->IsFtueBuffed());
    PlayHitSound();
    // Checked after the damage, since the hit may have been reduced, absorbed or fatal. The
    // context argument only tells which caller started the sequence.
    if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem1);
}

// Handles contacts that do not block the player: puddles and spikes on the enemy layer, and shots
// on the projectile layer. Anything else is ignored.
void PlayerVitality::OnPlayerTriggerEnter(platform::Collider2D* other) {
    if (IsPlayerDeadLogically() || !other) return;
    auto* object = other->gameObject();
    const std::string layer = platform::LayerMask::LayerToName(object->layer());
    if (layer == LayerNames::LAYER_ENEMIES) {
        if (auto* puddle = object->GetComponent<EnemySlimePuddle>()) {
            // An inactive puddle neither slows the player nor is remembered.
            if (puddle->IsActive()) {
                _currentSlimePuddle = puddle;
                // The puddle gives a fraction and the stats take percents: 0.25 becomes 25.
                // Stepping into a second puddle overwrites both the slowdown and the remembered
                // puddle.
                ApplySpeedSlowdown(puddle->GetSpeedReductionPercentage() * 100.0f);
            }
            return;
        }
        // Spikes hurt past every rule of TryToDealDamage and make no hit sound.
        if (auto* spike = object->GetComponent<TetanosSpike>()) {
            DealDamage(spike->GetAtkValue());
            // Runs detached under the spike's own destroy token, so the animation stops quietly if
            // the spike is destroyed first.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(spike->DoTriggerOutAnimation(spike->DestroyToken())),
                                   "TetanosSpike4");
            if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem6);
            return;
        }
        if (auto* spike = object->GetComponent<PigManSpike>()) {
            DealDamage(spike->GetDmgValue());
            if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem6);
        }
        // Other enemies touching the trigger do no harm here; their bodies hurt through
        // OnPlayerGetHit.
        return;
    }
    if (layer != LayerNames::LAYER_ENEMY_PROJECTILES) return;
    EnemyBehaviourBase* attacker = nullptr;
    if (auto* projectile = object->GetComponent<EnemyProjectile>()) {
        // The owner is read before Despawn, after which the projectile should no longer be asked
        // for anything.
        attacker = projectile->GetEnemyBehaviourRange();
        projectile->Despawn();
    } else if (auto* bossProjectile = object->GetComponent<BaseBossProjectile>()) {
        auto* boss = bossProjectile->GetEnemyBehaviourBoss();
        attacker = boss ? boss->GetBossBehaviour() : nullptr;
        bossProjectile->Despawn();
    }
    // A shot whose owner is gone has been despawned by now, but it deals no damage and makes no
    // sound.
    if (!attacker) return;
    TryToDealDamage(attacker->GetEnemyAtk(), attacker->IsFtueBuffed());
    PlayHitSound();
    if (IsPlayerDeadLogically()) StartDeathSequence(ForgetContexts::PlayerSystem6);
}

void PlayerVitality::OnPlayerTriggerExit(platform::Collider2D* other) {
    // A collected drop leaves through its destruction: nothing of it can be read then.
    if (!other || other->IsDestroyed()) return;
    auto* object = other->gameObject();
    if (platform::LayerMask::LayerToName(object->layer()) != LayerNames::LAYER_ENEMIES) return;
    auto* puddle = object->GetComponent<EnemySlimePuddle>();
    // Leaving a puddle other than the one that slows the player changes nothing.
    if (!puddle || _currentSlimePuddle != puddle) return;
    ForgetSlimePuddle();
}

// Ends the slowdown only if a puddle is remembered, so one set through ApplySpeedSlowdown by
// another caller is left alone. Leaving the puddle, death and disposal all come through here.
void PlayerVitality::ForgetSlimePuddle() {
    if (!_currentSlimePuddle) return;
    RemoveSpeedSlowdown();
    _currentSlimePuddle = nullptr;
}

void PlayerVitality::ApplySpeedSlowdown(float percentage) { _deps.playerStatsSystem->ApplySpeedModifier(percentage); }

void PlayerVitality::RemoveSpeedSlowdown() { _deps.playerStatsSystem->RemoveSpeedModifier(); }

// The order of the checks is the rule. The debug switch stops everything; a buffed enemy then
// kills even through timed invincibility; after that come timed invincibility, the health floor,
// Last Hope, the chance rule and finally plain damage.
void PlayerVitality::TryToDealDamage(float attack, bool isFtueBuffed) {
    if (_isDebugInvincible) return;
    if (isFtueBuffed) {
        KillPlayer();
        return;
    }
    if (_isInvincible) return;
    // Halves the attack while the armor effect lasts: 30 becomes 15, and the checks below work
    // with 15.
    float damage = _hasArmorDamageReduction ? attack * 0.5f : attack;
    if (_isFtueInvincibilityEnabled) {
        float health = CurrentHealth();
        float floor = _ftueMinHealthPercentage * GetMaxHealth();
        // Cuts the damage so that health stops at the floor. With a maximum of 100, a minimum of
        // 0.3, health 40 and damage 25, the floor is 30, the loss is limited to 10, and health
        // ends at 30.
        DealDamage(health - std::max(floor, health - std::min(damage, health - floor)));
        return;
    }
    if (ShouldDoLastHope(damage)) {
        // Zero damage still gives the hit visual and haptics, but does not mark the run as one
        // with damage taken. The fatal hit itself is swallowed and the invincibility starts after
        // it.
        DealDamage(0.0f);
        TaskExtensions::Forget(platform::SuppressCancellationThrow(DoLastHopeBigSkill(_systemCts->Token())),
                               ForgetContexts::PlayerSystem5);
        return;
    }
    if (GetLiveChapter() == CHAPTER_FTUE && platform::Random::Range(0, PLAYER_DAMAGE_CHANCE_OUT_OF) != 0) {
        DealDamage(0.0f);
        return;
    }
    DealDamage(damage);
}

// True when the hit would leave at most 1 health, the skill is unlocked and it has not been used
// in this run. At health 30, damage 29 leaves 1 and triggers it, while damage 28 leaves 2 and does
// not. The flag is tested first, so once the skill is spent no request is sent.
bool PlayerVitality::ShouldDoLastHope(float damage) {
    if (_run.levelState->playerRelatedData->hasBeenInvincibleThisRun) return false;
    const auto& handler = _deps.getCurrentEvolveUnlockedBigSkillHandler;
    // Skill values are compared by order, so a later unlock than LAST_HOPE includes it. Without a
    // handler the skill counts as locked.
    if (!handler || handler->Invoke({}).newEvolveUnlockedBigSkill < LAST_HOPE) return false;
    return CurrentHealth() - damage <= 1.0f;
}

void PlayerVitality::DealDamage(float damage) {
    // Repeats the debug check because spikes and KillPlayer do not pass through TryToDealDamage.
    // Hits of 0 go on, for their visuals.
    if (damage > 0.0f && _isDebugInvincible) return;
    _deps.playerStatsSystem->DealDamageToPlayer(damage);
    if (damage > 0.0f) _run.levelState->playerRelatedData->hasTakenDamageThisRun = true;
    SendHaptics(HapticFeedbackData::ActionsUsingHaptic::PlayerHit);
    auto* view = _run.playerView.Get();
    if (view) {
        view->DoPlayerHitVisual();
        // Reads the health again after the stats system has taken the hit, since the amount lost
        // may differ from the damage passed in.
        view->UpdateHealthBar(CurrentHealth(), GetMaxHealth());
    }
    if (!_isFtueInvincibilityEnabled) return;
    // A second guard for the floor, needed for damage that skips TryToDealDamage. With a maximum
    // of 100 and a minimum of 0.3, a spike that brings health from 35 to 15 is corrected to 30,
    // and the bar is drawn again.
    float floor = _ftueMinHealthPercentage * GetMaxHealth();
    if (CurrentHealth() < floor) {
        SetCurrentHealth(floor);
        if (view) view->UpdateHealthBar(CurrentHealth(), GetMaxHealth());
    }
}

// Counts overlapping sources, so the first to end does not cut off the others. With 3 seconds
// started at 0 and 5 seconds started at 2, the count drops to 1 at second 3 and protection lasts
// until second 7. A duration of zero or less changes nothing.
platform::Task<> PlayerVitality::ApplyInvincibilityForDuration(float seconds, bool playParticle, bool isBigSkill,
                                                             platform::CancellationToken cancellationToken) {
    if (seconds <= 0.0f) co_return;
    _isInvincible = true;
    ++_activeInvincibilitySources;
    // Marks Last Hope as used before the wait, so another near-fatal hit cannot start it again.
    // Invincibility from other sources leaves it available.
    if (isBigSkill) _run.levelState->playerRelatedData->hasBeenInvincibleThisRun = true;
    if (auto* view = _run.playerView.Get(); view && playParticle) view->PlayInvincibleParticle();
    co_await platform::Delay(seconds, cancellationToken);
    if (--_activeInvincibilitySources <= 0) {
        _activeInvincibilitySources = 0;
        _isInvincible = false;
    }
}

// While the flag is set, TryToDealDamage halves each attack. A duration of zero or less returns
// without touching it.
platform::Task<> PlayerVitality::ApplyArmorDamageReductionForDuration(float seconds,
                                                                    platform::CancellationToken cancellationToken) {
    if (seconds <= 0.0f) co_return;
    _hasArmorDamageReduction = true;
    co_await platform::Delay(seconds, cancellationToken);
    _hasArmorDamageReduction = false;
}

platform::Task<> PlayerVitality::DoLastHopeBigSkill(platform::CancellationToken cancellationToken) {
    co_await ApplyInvincibilityForDuration(INVINCIBLE_DELAY, true, true, std::move(cancellationToken));
}

// Uses its own flag, apart from the timed invincibility, so neither ends the other. It also holds
// against buffed enemies and spikes. The particle plays only when it is switched on.
void PlayerVitality::ToggleInvincibility() {
    _isDebugInvincible = !_isDebugInvincible;
    if (!_isDebugInvincible) return;
    if (auto* view = _run.playerView.Get()) view->PlayInvincibleParticle();
}

// Several contacts may report the same death, and only the first gets through. The flag stays set
// until RevivePlayer clears it, so a dead player cannot die twice.
void PlayerVitality::StartDeathSequence(const char* context) {
    if (_isDeathSequenceRunning) return;
    _isDeathSequenceRunning = true;
    TaskExtensions::Forget(platform::SuppressCancellationThrow(DoPlayerDeath(_systemCts->Token())), context);
}

// Does all the switching off before its first wait, so the player is disarmed and hidden at once,
// and only then plays the visuals. The finished flag is set last.
platform::Task<> PlayerVitality::DoPlayerDeath(platform::CancellationToken cancellationToken) {
    // Kept in the coroutine's frame, so the cancellation source stays alive across the waits.
    auto systemCts = _systemCts;
    int32_t liveChapter = GetLiveChapter();
    StoreLevelState();
    _deps.playerCollectingSystem->DisableGlomiteProgress(true);
    _deps.playerCollectingSystem->ClearQueue();
    // The player may die inside a puddle, and the slowdown must not carry over into a revive.
    ForgetSlimePuddle();
    _weapon.SetWeaponState(false);
    auto view = _run.playerView;
    if (auto* live = view.Get()) live->SetGearVisibility(false);
    if (auto* root = _run.powerupRoot.Get()) root->gameObject()->SetActive(false);
    PlaySound(PLAYER_DEATH, cancellationToken);
    ToggleOverrider(false);
    SendHaptics(HapticFeedbackData::ActionsUsingHaptic::PlayerDead);
    // Chapters above 0 add the death screen and the camera shake. The shake is launched detached,
    // so it runs alongside the screen animation, which is awaited; chapter 0 goes straight to the
    // death visual.
    if (liveChapter > CHAPTER_FTUE) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(DoDeathCameraShake(cancellationToken)),
                               ForgetContexts::PlayerSystem9);
        co_await _run.hudScreen->ShowDeathScreenAnimation(cancellationToken);
    }
    // Looked up again, because the view may have been destroyed during the wait above.
    if (auto* live = view.Get()) co_await live->DoDeathVisual(cancellationToken);
    // Stops a cancelled sequence from reporting a finished animation, even if the visual returned
    // normally or was skipped.
    cancellationToken.ThrowIfCancellationRequested();
    _didPlayerDeathAnimationFinished = true;
}

platform::Task<> PlayerVitality::DoDeathCameraShake(platform::CancellationToken cancellationToken) {
    // Copied into the coroutine's frame, so nothing of this object is read after the waits.
    auto handler = _deps.cameraShakeServiceActivateHandler;
    co_await platform::Delay(PLAYER_DEATH_CAMERA_SHAKE_1_DELAY, cancellationToken);
    if (handler) handler->Invoke({CameraShakeData::ActionsUsingCameraShake::PlayerDeathAnimation});
    // Counted from the first shake, so the second comes after the sum of both delays.
    co_await platform::Delay(PLAYER_DEATH_CAMERA_SHAKE_2_DELAY, cancellationToken);
    if (handler) handler->Invoke({CameraShakeData::ActionsUsingCameraShake::PlayerDeathAnimation});
}

// Clears the flag as it is read, so each finished animation is reported once.
bool PlayerVitality::DidPlayerDeathAnimationFinish() {
    bool finished = _didPlayerDeathAnimationFinished;
    _didPlayerDeathAnimationFinished = false;
    return finished;
}

// Deals a full bar of damage directly through DealDamage, so armor halving, timed invincibility
// and Last Hope have no say.
void PlayerVitality::KillPlayer() {
    DealDamage(GetMaxHealth());
    StartDeathSequence(ForgetContexts::PlayerSystem4);
}

// Undoes DoPlayerDeath: powerups, weapon, gear, overrider and collecting come back, and the death
// screen goes. The argument is in percents of maximum health: 40 with a maximum of 150 gives 60.
void PlayerVitality::RevivePlayer(float healthPercentage) {
    _isGameLost = false;
    // A run with a revive counts as one in which damage was taken.
    _run.levelState->playerRelatedData->hasTakenDamageThisRun = true;
    float maxHealth = GetMaxHealth();
    if (auto* root = _run.powerupRoot.Get()) root->gameObject()->SetActive(true);
    _weapon.ResumePlayerCombat();
    ToggleOverrider(true);
    float health = healthPercentage / 100.0f * maxHealth;
    // Written directly, so there is no hit reaction; the health event and the bar therefore have
    // to be updated by hand below.
    SetCurrentHealth(health);
    _deps.playerStatsSystem->TriggerHealthChanged(health, maxHealth);
    if (auto* view = _run.playerView.Get()) {
        view->UpdateHealthBar(health, maxHealth);
        view->ResetPlayerCharacterAfterRevive();
        view->SetGearVisibility(true);
    }
    _weapon.SetWeaponState(true);
    if (_run.joystick) _run.joystick->SetActive(true);
    _deps.playerCollectingSystem->DisableGlomiteProgress(false);
    _run.hudScreen->HideDeathScreen();
    // Lets the next death start its sequence. The state is stored after this, so it holds the
    // restored health.
    _isDeathSequenceRunning = false;
    StoreLevelState();
}

void PlayerVitality::PlaySound(const std::string& soundId, platform::CancellationToken cancellationToken) {
    if (!_deps.playSoundHandler) return;
    PlaySoundRequest request;
    request.id = soundId;
    request.cancellationToken = std::move(cancellationToken);
    _deps.playSoundHandler->Invoke(request);
}

// Falls back to 0 without a handler, which is the value of CHAPTER_FTUE.
int32_t PlayerVitality::GetLiveChapter() {
    return _deps.getLiveChapterHandler ? _deps.getLiveChapterHandler->Invoke({}).currentLiveChapter : 0;
}

void PlayerVitality::StoreLevelState() {
    if (_deps.stateStorage) _deps.stateStorage->Store(*_run.levelState);
}

void PlayerVitality::SendHaptics(HapticFeedbackData::ActionsUsingHaptic action) {
    if (_deps.hapticServiceActivateHandler) _deps.hapticServiceActivateHandler->Invoke({action, 0.0f, {}});
}

void PlayerVitality::ToggleOverrider(bool shouldEnable) {
    if (_deps.parentOverriderHandler) _deps.parentOverriderHandler->Invoke({shouldEnable});
}

// Differs from PlaySound in adding a random pitch variation, so that repeated hits do not sound
// alike, and in passing no cancellation token.
void PlayerVitality::PlayHitSound() {
    if (!_deps.playSoundHandler) return;
    PlaySoundRequest request;
    request.id = PLAYER_HIT;
    request.randomPitchVariation = PLAYER_HIT_PITCH_VARIATION;
    _deps.playSoundHandler->Invoke(request);
}

}  // namespace quorvex
