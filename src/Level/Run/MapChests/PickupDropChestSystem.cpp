/*
 * Places pickups around the camera while a level runs. Initialize starts a loop that compares
 * kills and elapsed time with the chapter's thresholds, and either one can lead to SpawnChest.
 * That method applies the limit on chests, picks a point to suit the chapter's level type and
 * draws the content by weight. Coin content is spawned directly as loot, while other content goes
 * into a chest object whose controller takes over. The level state must be set before Initialize,
 * which dereferences it at once.
 */
#include "Level/Run/MapChests/PickupDropChestSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/compat/Random.h"
#include "platform/render/Camera.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/Texts.h"
#include "Level/Run/MapChests/PickupDropChestController.h"
#include "Shared/Templates/MapBorderReferencesProvider.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Leaves out z, so the camera's distance from the plane of play does not count.
float PlaneDistance(platform::Vector3 a, platform::Vector3 b) {
    return platform::Vector2(a.x - b.x, a.y - b.y).magnitude();
}

}  // namespace

PickupDropChestSystem::PickupDropChestSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

PickupDropChestSystem::~PickupDropChestSystem() { Dispose(); }

void PickupDropChestSystem::Initialize() {
    // Overwrites whatever time the level state carried, so the first timed chest is a full waiting
    // period away.
    _levelState->levelRelatedData->lastTimeDropChestSpawned = NowMilliseconds();
    _enemiesKilledSinceLastChest = 0;
    _rootNode = _deps.sceneSystem->GetSpecificRootNode(Texts::LOOT_ROOT_NAME);
    // A cancelled source cannot be used again, so each start makes a new one.
    _cts.emplace();
    _spawnedChests.clear();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(CheckLoop(_cts->Token())), "DropChestPickupController1");
}

// The destructor comes through here too, so a system that was never initialized must be accepted:
// it has no source to cancel.
void PickupDropChestSystem::Dispose() {
    if (_cts) _cts->Cancel();
}

platform::Task<> PickupDropChestSystem::CheckLoop(platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // The check precedes the delay, so a chest can already appear in the first pass.
        CheckForSpawn();
        _lastKnownEnemyKillCount = _levelState->levelRelatedData->currentEnemyKillCount;
        co_await platform::Delay(CHECK_INTERVAL, token);
    }
}

void PickupDropChestSystem::CheckForSpawn() {
    auto& level = *_levelState->levelRelatedData;
    const int32_t kills = level.currentEnemyKillCount;
    const int64_t now = NowMilliseconds();
    auto chapter = CurrentChapter();
    // With no chapter or no chest configuration neither mark moves, and the same test is simply
    // made again at the next interval.
    if (!chapter) return;
    const auto* pickups = chapter->chapterPickupDropChestConfiguration.Get();
    if (!pickups) return;
    // The field holds the kill total at the last chest, not a count since then. With 50 stored and
    // 20 to kill, a check at 73 kills passes, stores 73 and makes the next chest due at 93. The
    // mark moves even if SpawnChest places nothing, so a spent trigger is not tried again.
    if (kills - _enemiesKilledSinceLastChest >= pickups->enemiesToKill) {
        SpawnChest();
        _enemiesKilledSinceLastChest = level.currentEnemyKillCount;
    }
    // Timestamps are in milliseconds and the setting in seconds, so 30 is compared as 30000. This
    // test does not depend on the one for kills, and one pass may therefore call SpawnChest twice.
    if (static_cast<double>(now - level.lastTimeDropChestSpawned) >= static_cast<double>(pickups->secondsToWait) * 1000.0) {
        SpawnChest();
        level.lastTimeDropChestSpawned = now;
    }
}

void PickupDropChestSystem::SpawnChest() {
    auto chapter = CurrentChapter();
    const auto* pickups = chapter ? chapter->chapterPickupDropChestConfiguration.Get() : nullptr;
    auto camera = _deps.playerCameraSystem ? _deps.playerCameraSystem->GetCamera() : nullptr;
    if (!pickups || !camera) return;
    const auto cameraPosition = camera->transform()->position();

    // The count only holds back chests while one of them is still near the view.
    const bool anyNearCamera = std::any_of(_spawnedChests.begin(), _spawnedChests.end(), [&](const auto& chest) {
        // SpawnChest does not remove entries from the list, so null ones have to be passed over
        // here.
        return chest && PlaneDistance(chest->transform()->position(), cameraPosition) < NEAR_CAMERA_DISTANCE;
    });
    // With a maximum of 3 reached, further chests wait until none of the listed ones is within the
    // near distance; the count then starts again from 0.
    if (!anyNearCamera) _spawnedChestCount = 0;
    if (_spawnedChestCount >= pickups->maximumChests) return;
    ++_spawnedChestCount;

    std::vector<platform::Vector3> borders;
    auto* background = platform::GameObject::FindByName("QuorvexBackground");
    _backgroundNode = background ? background->transform() : nullptr;
    const auto* provider = background ? background->FindInChildren<MapBorderReferencesProvider>(true) : nullptr;
    if (provider) {
        for (const auto& border : provider->_mapBorderReferences) {
            if (border) borders.push_back(border->position());
        }
    }
    const float cx = cameraPosition.x;
    const float cy = cameraPosition.y;
    // Half the view's height, which makes w half its width: a size of 5 with an aspect of 2 gives
    // w = 10 and a view 20 wide and 10 high.
    const float h = camera->orthographicSize;
    const float w = h * camera->aspect();
    const auto shape = chapter->levelType;
    // Only an Infinite level can be filled without borders; the other shapes take their limits
    // from them.
    if (shape != LevelType::Infinite && !provider) return;
    const auto offset = _spawnOffsets[static_cast<size_t>(platform::Random::Range(0, 4))];

    platform::Vector3 point;
    switch (shape) {
        case LevelType::Infinite:
            if (!borders.empty()) return;
            // The offset scales half the view plus the margin. If w were 10 and the margin 1, an
            // offset of 1 would put x at 11 from the camera, just past the edge.
            point = {cx + (w + OUTSIDE_VIEW_MARGIN) * offset.x, cy + (h + OUTSIDE_VIEW_MARGIN) * offset.y, 0};
            break;
        case LevelType::VerticalInfinite:
            if (borders.size() < 2) return;
            // The first border is taken as the left one and the second as the right, so their
            // order in the provider matters. Only y depends on the drawn offset.
            point = {platform::Random::Range(borders[0].x + BORDER_MARGIN, borders[1].x - BORDER_MARGIN),
                     cy + (h + OUTSIDE_VIEW_MARGIN) * offset.y, 0};
            break;
        case LevelType::Contained: {
            if (borders.size() < 4) return;
            // The extremes are taken over the first four borders, so here their order does not
            // matter.
            float minX = borders[0].x, maxX = borders[0].x, minY = borders[0].y, maxY = borders[0].y;
            for (size_t i = 1; i < 4; ++i) {
                minX = std::min(minX, borders[i].x);
                maxX = std::max(maxX, borders[i].x);
                minY = std::min(minY, borders[i].y);
                maxY = std::max(maxY, borders[i].y);
            }
            // One candidate lies beyond the middle of each side of the view.
            const std::array<platform::Vector3, 4> candidates{{{cx - w - OUTSIDE_VIEW_MARGIN, cy, 0},
                                                               {cx + w + OUTSIDE_VIEW_MARGIN, cy, 0},
                                                               {cx, cy + h + OUTSIDE_VIEW_MARGIN, 0},
                                                               {cx, cy - h - OUTSIDE_VIEW_MARGIN, 0}}};
            std::vector<platform::Vector3> free;
            for (const auto& candidate : candidates) {
                // The border margin shrinks the map on all sides. If the right border were at 12
                // and the margin 2, a candidate at x = 11 would fail because the limit is 10.
                const bool insideMap = candidate.x >= minX + BORDER_MARGIN && candidate.x <= maxX - BORDER_MARGIN &&
                                       candidate.y >= minY + BORDER_MARGIN && candidate.y <= maxY - BORDER_MARGIN;
                const bool insideView = candidate.x >= cx - w && candidate.x <= cx + w && candidate.y >= cy - h &&
                                        candidate.y <= cy + h;
                if (insideMap && !insideView && !IsNearAChest(candidate)) free.push_back(candidate);
            }
            // Near a corner of the map, or with chests close by, all four candidates can drop out,
            // and then nothing is placed.
            if (free.empty()) return;
            // The integer Range excludes its upper bound, so three free points give index 0, 1 or
            // 2.
            point = free[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(free.size())))];
            break;
        }
        default:
            point = {0, 0, 0};
            break;
    }
    // Contained levels have already tested each candidate for nearby chests, so only the two
    // endless shapes are tested here.
    if ((shape == LevelType::Infinite || shape == LevelType::VerticalInfinite) && IsNearAChest(point)) return;

    const auto content = DetermineDropType(pickups->dropChances);
    // Coins lie on the map without a chest around them. They still join the list, so they count
    // for spacing and for the test near the camera.
    if (content == BakedDropType::Coins || content == BakedDropType::CoinChest || content == BakedDropType::CoinPurse) {
        auto drop = _deps.playerDropSystem->SpawnLoot(ToString(content), {point.x, point.y}, true);
        if (drop) _spawnedChests.push_back(drop);
        return;
    }
    auto* prefab = _deps.pickupItemsConfiguration ? _deps.pickupItemsConfiguration->pickupDropChestPrefab.Get() : nullptr;
    if (!prefab) return;
    auto* chest = platform::Instantiate(prefab, point, platform::Quaternion::identity(), _rootNode.Get());
    _spawnedChests.push_back(chest);
    if (auto* controller = chest->GetComponent<PickupDropChestController>()) {
        // Inject comes first because Initialize enables the collider, and a touch after that
        // relies on the drop system, level state and content being there.
        controller->Inject(_deps.playerDropSystem, _rootNode, _deps.playSoundRequestHandler, _levelState, content);
        controller->Initialize();
    }
}

// The weights are relative and need not add up to 1. With armor 1, speed 3 and the rest 0, the
// total is 4; a draw of 2.5 falls to 1.5 after armor and to -1.5 after speed, so Speed is
// returned.
BakedDropType PickupDropChestSystem::DetermineDropType(const DropChances& chances) const {
    const std::array<std::pair<float, BakedDropType>, 9> entries{{
        {chances.armorWeight, BakedDropType::Armor},
        {chances.speedWeight, BakedDropType::Speed},
        {chances.coinsWeight, BakedDropType::Coins},
        {chances.coinChestWeight, BakedDropType::CoinChest},
        {chances.coinPurseWeight, BakedDropType::CoinPurse},
        {chances.healthWeight, BakedDropType::Health},
        {chances.freezeWeight, BakedDropType::Freeze},
        {chances.invincibilityWeight, BakedDropType::Invincibility},
        {chances.attackWeight, BakedDropType::Attack},
    }};
    float total = 0;
    for (const auto& entry : entries) total += entry.first;
    // With no positive total there is nothing to draw from, so the answer is fixed.
    if (total <= 0.0f) return BakedDropType::Coins;
    float r = platform::Random::Range(0.0f, total);
    for (const auto& [weight, type] : entries) {
        r -= weight;
        if (r <= 0.0f) return type;
    }
    // Reached only if rounding leaves a trace of r above zero after the last weight.
    return BakedDropType::Coins;
}

int64_t PickupDropChestSystem::NowMilliseconds() const {
    return _deps.getTimeRequestHandler->Invoke({platform::DateTimeKind::Local}).time.ToUnixMilliseconds();
}

// Each failure, from a missing handler to an index out of range, gives nullopt, so callers need
// just one test. On success they get their own ChapterData object.
std::optional<level::ChapterData> PickupDropChestSystem::CurrentChapter() const {
    if (!_deps.chapterConfiguration || !_deps.getCurrentChapterIndexHandler) return std::nullopt;
    const int32_t index = _deps.getCurrentChapterIndexHandler->Invoke({}).currentChapterIndex;
    if (index < 0 || static_cast<size_t>(index) >= _deps.chapterConfiguration->chapters.Count()) return std::nullopt;
    level::ChapterData chapter;
    if (!_deps.chapterConfiguration->TryGetChapterByZeroBasedIndex(index, chapter)) return std::nullopt;
    return chapter;
}

// A point at exactly the minimum distance is accepted, since only a smaller distance counts as
// near.
bool PickupDropChestSystem::IsNearAChest(platform::Vector3 point) const {
    return std::any_of(_spawnedChests.begin(), _spawnedChests.end(), [&](const auto& chest) {
        return chest && PlaneDistance(chest->transform()->position(), point) < MINIMUM_CHEST_DISTANCE;
    });
}

}  // namespace quorvex
