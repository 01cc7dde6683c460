/*
 * Runs the boss fights of the active wave as one coroutine. Start waits for each boss's time,
 * clears the field, spawns the boss, settles its arena, places and starts it, then watches it
 * frame by frame until it is gone and closes the fight through OnBossDeath. The arena comes before
 * the placing because the entry point, the boss's limits and the hold on the player are all built
 * from it. Wave state, HUD and enemies belong to the enemy system, which can move to another wave
 * while Start is suspended, so Start compares wave generations while it waits for a boss's time.
 */
#include "Level/Enemies/System/EnemyBossStart.h"

#include <algorithm>
#include <utility>

#include "platform/compat/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossBorder.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Level/Enemies/System/BossPlacement.h"
#include "Level/Enemies/System/EnemySystem.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Scene/PlayerView.h"
#include "Shared/Templates/MapBorderReferencesProvider.h"
#include "Shared/Templates/TemplatesAudioNames.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

constexpr float BossEntryDelay = 0.5f;
constexpr const char* BossBorderName = "Boss border";
constexpr const char* BossBorderLayer = "Wall";
constexpr const char* BossDeathSound = TemplatesAudioNames::BOSS_DEATH;
constexpr const char* BossRewardLoot = "Health";

// Lets a side task run without awaiting it. Cancellation is an expected end for such a task, so it
// is swallowed before Forget receives the task.
void ForgetSuppressed(platform::Task<> task, const char* label) {
    TaskExtensions::Forget(platform::SuppressCancellationThrow(std::move(task)), label);
}

}  // namespace

EnemyBossStart::EnemyBossStart(EnemySystem& enemies) : _enemies(enemies), _deps(enemies._deps) {}

// The trial configuration counts only when the level data marks a trial and that configuration is
// present; otherwise the current chapter's is used. The pointer is borrowed, and Start treats null
// as zero waves.
const EnemySpawnConfiguration* EnemyBossStart::GetWaveSpawnConfig() const {
    if (_enemies._levelState && _enemies._levelState->levelRelatedData &&
        _enemies._levelState->levelRelatedData->isTrial && _enemies._trialConfiguration)
        return _enemies._trialConfiguration.get();
    return _enemies.GetChapterSpawnConfig(_enemies.GetCurrentChapterIndex());
}

// Bosses of a wave come one after the other, each after the one before died: while one lives the
// timeline is stopped and the wave cannot complete.
platform::Task<> EnemyBossStart::Start(platform::CancellationToken cancellationToken) {
    // Holds the enemy system, and this object with it, while the coroutine is suspended.
    auto self = _enemies.shared_from_this();
    auto linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _enemies._systemCts.Token()});
    const platform::CancellationToken token = linked.Token();
    if (!_enemies._isWaveActive) co_return;
    // The active flag alone cannot tell this wave from a later one begun during a wait; the
    // remembered generation can.
    const int32_t flowGeneration = _enemies._waveGeneration;
    const auto waveGone = [this, flowGeneration] {
        return !_enemies._isWaveActive || _enemies._waveGeneration != flowGeneration;
    };
    const level::ChapterData chapterData = _enemies.GetCurrentChapterData();
    // Only the two sizes are taken from the configuration, so the borrowed pointer is not used
    // after the first suspension.
    const EnemySpawnConfiguration* config = GetWaveSpawnConfig();
    const size_t totalWaves = config ? config->chapterWaves.size() : 0;
    const size_t lastWaveBosses = totalWaves > 0 ? config->chapterWaves.back().bossSpawnList.size() : 0;

    // A copy is sorted, so the wave's own list keeps its order and a wave change during a wait
    // cannot disturb the loop. The stable sort keeps list order for bosses with equal times.
    std::vector<BossSpawnData> entries = _enemies._activeWaveData.bossSpawnList;
    std::stable_sort(entries.begin(), entries.end(), [](const BossSpawnData& a, const BossSpawnData& b) {
        return a.spawnTime.seconds < b.spawnTime.seconds;
    });
    size_t bossCount = 0;
    for (const BossSpawnData& entry : entries) {
        if (waveGone()) co_return;
        // A boss whose time has already passed when the fight before it ends skips this wait and
        // comes at once.
        while (_enemies.GetElapsedWaveSeconds() < entry.spawnTime.seconds) {
            co_await platform::NextFrame(token);
            if (waveGone()) co_return;
        }
        _isBossFightActive = true;
        if (_enemies._quorvexHudScreen) {
            const std::string name =
                _deps.localization
                    ? _deps.localization->Invoke(LocalizedStringRequest(entry.bossData.localizationBossNameKey))
                          .localizedText
                    : std::string();
            ForgetSuppressed(_enemies._quorvexHudScreen->ShowBossFightTextAnimation(token, name),
                             ForgetContexts::EnemySystemBoss1);
        }
        _enemies._values.DoAdaptiveInstinctBigSkill();
        // Spawning stops before the kill so that the field is not refilled, and both come before
        // SpawnBoss so that the sweep cannot take the boss.
        _enemies.StopEnemySpawning();
        _enemies.KillAllEnemies(false);
        co_await platform::Delay(BossEntryDelay, token);

        // True for the final boss of the final wave, which drops no reward. With 10 waves and 2
        // bosses in the last, that is wave 10 with bossCount 1. Without a configuration
        // lastWaveBosses is 0 and bossCount + 1 cannot match it.
        const bool last = static_cast<size_t>(_enemies.CurrentWave()) == totalWaves && bossCount + 1 == lastWaveBosses;
        EnemyBehaviourBoss* boss = co_await SpawnBoss(entry.bossId);
        if (!boss) {
            GameLogger::LogError("[EnemySystem] Boss " + entry.bossId +
                                 " could not be spawned: the fight ends without it");
            // The fight is closed the same way without a boss, so spawning resumes and the defeat
            // event still fires. The boss is counted too, or the last one of the wave would not be
            // recognised.
            OnBossDeath({}, token, platform::Vector3::zero(), false);
            ++bossCount;
            continue;
        }
        platform::ObjectRef<EnemyBossBorder> border;
        BossBorderData arena;
        if (entry.bossData.shouldSpawnBorder)
            border = CreateBossBorder(chapterData.levelType, chapterData.elementType, *boss, token);
        if (EnemyBossBorder* built = border.Get()) {
            const BorderCornerData corners = built->GetBorderCornerData();
            arena = {corners.yTopLeft, corners.yBottomRight, corners.xTopLeft, corners.xBottomRight};
        } else {
            arena = GetMapArena();
        }
        boss->InjectBorderData(arena);
        boss->SetYTargetSpawn(ChangeBossSpawnLocation(arena, *boss, chapterData.levelType, entry.bossData.spawnData));
        boss->Inject(entry.bossData, _enemies._instantiatedProjectilesRoot.Get(), _deps.enemyBossConfiguration);
        ConfigureBoss(*boss);
        std::weak_ptr<EnemySystem> weak = _enemies.weak_from_this();
        // Subscribed before the behaviour starts, so that the end of the intro cannot be missed.
        // The weak pointer keeps the subscription from holding the enemy system alive.
        _bossIntroSubscription = boss->OnIntroFinished.Subscribe([weak](EnemyBehaviourBoss* introduced) {
            if (auto system = weak.lock()) system->_bossStart->OnBossIntroFinished(introduced);
        });
        ForgetSuppressed(boss->StartBossBehaviour(token), ForgetContexts::EnemySystemBoss1);

        // The loop ends when this reference no longer yields the boss. The position is saved each
        // frame because it cannot be read from the boss afterwards, and the reward drops there.
        const platform::ObjectRef<EnemyBehaviourBoss> tracked(boss);
        platform::Vector3 position = boss->transform()->localPosition();
        while (EnemyBehaviourBoss* alive = tracked.Get()) {
            position = alive->transform()->localPosition();
            HoldPlayerInsideArena(arena, chapterData.levelType);
            co_await platform::NextFrame(token);
        }
        OnBossDeath(border, token, position, !last);
        ++bossCount;
    }
}

// The id is taken by value so that the coroutine owns its text. The result is null both for a
// failed spawn and for an enemy of another class, so Start has one case to test.
platform::Task<EnemyBehaviourBoss*> EnemyBossStart::SpawnBoss(std::string bossId) {
    auto self = _enemies.shared_from_this();
    InstantiatedEnemyData request;
    request.enemyId = std::move(bossId);
    request.isFromWave = false;
    request.enemySpawnType = EnemySpawnType::Random;
    // The wave's total holds its bosses from the start, so a boss that cannot come is a kill.
    request.isCountedInWave = true;
    EnemyBehaviourBase* added = co_await _enemies.AddSingleEnemy(std::move(request));
    auto* boss = dynamic_cast<EnemyBehaviourBoss*>(added);
    _enemyBehaviourBoss = boss;
    co_return boss;
}

BossBorderData EnemyBossStart::GetMapArena() const {
    const MapBorderReferencesProvider* map = _enemies._mapBorderRef.Get();
    // Marks 0 and 3 are the top-left and bottom-right corners. A map that has only the top pair
    // lacks mark 3 and takes the camera branch.
    if (map && map->_mapBorderReferences.size() >= 4 && map->_mapBorderReferences[0] && map->_mapBorderReferences[3]) {
        const platform::Vector3 topLeft = map->_mapBorderReferences[0]->position();
        const platform::Vector3 bottomRight = map->_mapBorderReferences[3]->position();
        return {topLeft.y, bottomRight.y, topLeft.x, bottomRight.x};
    }
    // Without the map's marks the boss keeps to the screen.
    GameLogger::LogError("[EnemySystem] : MapBorderReferencesProvider is null");
    platform::Camera* camera = _deps.cameraSystem ? _deps.cameraSystem->GetCamera().Get() : nullptr;
    if (!camera) return {};
    const platform::Vector3 c = camera->transform()->position();
    // orthographicSize is half the visible height. Centre (0, 10), size 5 and aspect 0.5 give top
    // 15, bottom 5, left -2.5 and right 2.5.
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    return {c.y + halfHeight, c.y - halfHeight, c.x - halfWidth, c.x + halfWidth};
}

float EnemyBossStart::ChangeBossSpawnLocation(const BossBorderData& arena, EnemyBehaviourBoss& boss,
                                              LevelType levelType, const SpawnData& spawnData) {
    platform::Camera* camera = _deps.cameraSystem ? _deps.cameraSystem->GetCamera().Get() : nullptr;
    const platform::Vector3 player = _enemies.GetPlayerTransform()->localPosition();
    BossPlacement::EntryInput input;
    input.arena = arena;
    input.spawnData = spawnData;
    input.levelType = levelType;
    // Read before the boss is moved, since a vertically endless level keeps this x unless the boss
    // spawns on the player.
    input.bossLocalX = boss.transform()->localPosition().x;
    input.player = {player.x, player.y};
    input.cameraY = camera ? camera->transform()->position().y : 0.0f;
    input.orthographicSize = camera ? camera->orthographicSize : 0.0f;
    const BossPlacement::Entry entry =
        BossPlacement::ChooseEntry(input, [](float min, float max) { return platform::Random::Range(min, max); });
    boss.transform()->SetLocalPosition(entry.position);
    return entry.targetY;
}

EnemyBossBorder* EnemyBossStart::CreateBossBorder(LevelType levelType, ElementType element, EnemyBehaviourBoss& boss,
                                                  platform::CancellationToken token) {
    // The boss carries its border as a template, and a copy of it is placed in the scene.
    // Returning null makes Start fall back to GetMapArena.
    const EnemyBossBorder* original = boss.GetEnemyBossBorder().Get();
    if (!original) {
        GameLogger::LogError("[EnemySystem] Boss " + boss.GetEnemyId() + " has no border: the map is its arena");
        return nullptr;
    }
    platform::Transform* root = _deps.sceneSystem ? _deps.sceneSystem->GetRootNode().Get() : nullptr;
    EnemyBossBorder* border = platform::Instantiate(original, root);
    border->gameObject()->name = BossBorderName;
    const bool vertical = levelType == LevelType::VerticalInfinite;
    if (vertical) {
        const EnemyBorderData& parts = border->GetEnemyBorderData();
        if (auto* left = parts.leftBorder.Get()) left->gameObject()->SetActive(false);
        if (auto* right = parts.rightBorder.Get()) right->gameObject()->SetActive(false);
    }
    if (const int layer = platform::LayerMask::NameToLayer(BossBorderLayer); layer >= 0) {
        for (platform::Transform* part : border->FindAllInChildren<platform::Transform>(true))
            part->gameObject()->SetLayer(layer);
    }
    SetBorderPosition(*border, levelType);
    // SetBorderPosition can move the border after the corners were last computed. Start builds the
    // arena from them, so they are computed again at the final place.
    border->UpdateBorderCornerData();
    ForgetSuppressed(border->SetupEnemyBorder(element, vertical, token), ForgetContexts::EnemySystem4);
    return border;
}

void EnemyBossStart::SetBorderPosition(EnemyBossBorder& border, LevelType levelType) {
    const platform::Vector3 player = _enemies.GetPlayerTransform()->localPosition();
    platform::Transform* placed = border.transform();
    switch (levelType) {
        case LevelType::VerticalInfinite: placed->SetLocalPosition({0, player.y, 0}); return;
        case LevelType::Contained: {
            // The border is first put on the player and its corners refreshed there, because
            // ContainedBorderPosition measures the overlap with the map from that place. If the
            // map has too few marks, the border stays on the player.
            placed->SetLocalPosition(player);
            border.UpdateBorderCornerData();
            const MapBorderReferencesProvider* map = _enemies._mapBorderRef.Get();
            if (!map || map->_mapBorderReferences.size() < 4) {
                GameLogger::LogError("[EnemySystem] : MapBorderReferencesProvider is null");
                return;
            }
            placed->SetLocalPosition(BossPlacement::ContainedBorderPosition(
                player, placed->localPosition(), border.GetBorderCornerData(), map->_mapBorderReferences[0]->position(),
                map->_mapBorderReferences[3]->position()));
            return;
        }
        default: placed->SetLocalPosition(player); return;
    }
}

void EnemyBossStart::HoldPlayerInsideArena(const BossBorderData& arena, LevelType levelType) {
    PlayerView* view = _deps.sceneSystem ? _deps.sceneSystem->GetPlayerView().Get() : nullptr;
    if (!view) return;
    platform::Transform* player = view->transform();
    const platform::Vector3 at = player->localPosition();
    const platform::Vector2 held =
        BossPlacement::HoldInsideArena({at.x, at.y}, arena, levelType != LevelType::VerticalInfinite);
    // Written only on a change, so a player already inside the lines is left alone; z is kept.
    if (held.x != at.x || held.y != at.y) player->SetLocalPosition({held.x, held.y, at.z});
}

void EnemyBossStart::ConfigureBoss(EnemyBehaviourBoss& boss) {
    if (!_enemies._quorvexHudScreen) return;
    // The handler lives with the boss and may outlast the HUD screen, so it holds the screen
    // weakly and does nothing once it is gone.
    std::weak_ptr<IQuorvexHudScreen> hud = _enemies._quorvexHudScreen;
    boss.OnBossGetHit = [hud](float health, int32_t maxHealth) {
        if (auto screen = hud.lock()) screen->SetBossHealthProgressBar(health, static_cast<float>(maxHealth));
    };
    const auto maxHealth = static_cast<float>(boss.GetEnemyMaxHealth());
    _enemies._quorvexHudScreen->SetBossHealthProgressBar(maxHealth, maxHealth);
}

void EnemyBossStart::OnBossIntroFinished(EnemyBehaviourBoss* boss) {
    if (boss && !boss->IsDestroyed() && _deps.introSystem)
        _deps.introSystem->IntroduceEnemy(boss->GetEnemyId(), boss->GetEnemyStyle(), boss->GetEnemyType(),
                                          boss->GetElementType());
    // Dropped even when the boss is already gone, so a subscription handles one intro at most.
    _bossIntroSubscription.Dispose();
}

void EnemyBossStart::OnBossDeath(platform::ObjectRef<EnemyBossBorder> border, platform::CancellationToken token,
                                 platform::Vector3 bossPosition, bool dropsReward) {
    if (_deps.playSound) (void)_deps.playSound->Invoke({BossDeathSound, 0.0f, 0.0f, token});
    _enemies.RestartEnemySpawning(token);
    if (EnemyBossBorder* built = border.Get()) platform::Object::Destroy(built->gameObject());
    // With a cancelled token nothing drops, though the rest of the closing steps still run.
    if (!token.IsCancellationRequested() && dropsReward && _deps.dropSystem) {
        const platform::Vector2 at{bossPosition.x, bossPosition.y};
        _deps.dropSystem->SpawnLuckyChest(at, 0);
        (void)_deps.dropSystem->SpawnLoot(BossRewardLoot, at, false);
    }
    // Cleared before OnBossDefeated is raised, so a listener that asks IsBossFightActive gets
    // false.
    _isBossFightActive = false;
    if (_enemies._quorvexHudScreen)
        ForgetSuppressed(_enemies._quorvexHudScreen->HideBossFightTextAnimation(token),
                         ForgetContexts::EnemySystemBoss1);
    _enemies.OnBossDefeated.Invoke();
}

}  // namespace quorvex
