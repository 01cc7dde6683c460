/*
 * Declares a level-long service that ties a kill and time trigger to the placing of chests. Its
 * collaborators come through the constructor, while the level state arrives separately through
 * InjectLevelState and is null until then. A cancellable loop task is declared next to the single
 * check, and the kill counters, the chest count and the references to the chests live side by side
 * in one object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/di/EntryPoints.h"
#include "platform/math/Vector3.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/BakedDropType.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/Chapter/PickupItemsConfiguration.h"
#include "Level/Interfaces/IPickupDropChestSystem.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Game/Time.h"
#include "Messages/PlayerState/Chapter.h"

namespace quorvex {

// Places chests just outside the camera's view after every so many kills and seconds, as the
// level's chapter sets them.
class PickupDropChestSystem final : public IPickupDropChestSystem, public platform::IDisposable {
public:
    using GetTimeHandler = platform::IRequestHandler<GetTimeRequest, GetTimeResponse>;
    using ChapterIndexHandler = platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    static constexpr float CHECK_INTERVAL = 3.0f;
    static constexpr float OUTSIDE_VIEW_MARGIN = 0.3f;
    static constexpr float BORDER_MARGIN = 0.1f;
    static constexpr float NEAR_CAMERA_DISTANCE = 10.0f;
    static constexpr float MINIMUM_CHEST_DISTANCE = 1.0f;

    // Taken by value and kept whole in _deps; the shared pointers keep the collaborators alive as
    // long as this object holds them.
    struct Dependencies {
        std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
        // Its map chest template is the one read.
        std::shared_ptr<const PickupItemsConfiguration> pickupItemsConfiguration;
        std::shared_ptr<IPlayerCameraSystem> playerCameraSystem;
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
        std::shared_ptr<IPlayerDropSystem> playerDropSystem;
        std::shared_ptr<GetTimeHandler> getTimeRequestHandler;
        std::shared_ptr<ChapterIndexHandler> getCurrentChapterIndexHandler;
        std::shared_ptr<PlaySoundHandler> playSoundRequestHandler;
    };

    explicit PickupDropChestSystem(Dependencies dependencies);
    ~PickupDropChestSystem() override;
    // A copy would carry a second list of the same chests and its own counters. Declaring these
    // also suppresses the implicit moves, so the object stays where it was built.
    PickupDropChestSystem(const PickupDropChestSystem&) = delete;
    PickupDropChestSystem& operator=(const PickupDropChestSystem&) = delete;

    // Keeps the shared state itself, so later changes made to it elsewhere are seen here. A second
    // call swaps the state but leaves the counters and the chest list as they are.
    void InjectLevelState(std::shared_ptr<LevelState> levelState) override { _levelState = std::move(levelState); }
    void Initialize() override;
    void SpawnChest() override;
    void Dispose() override;

    void CheckForSpawn();
    // The chapter's weighted choice of what a chest holds.
    BakedDropType DetermineDropType(const DropChances& chances) const;
    // A reference to the live list and not a snapshot, so a change to the list can invalidate
    // iterators taken from it.
    const std::vector<platform::ObjectRef<platform::GameObject>>& GetSpawnedChests() const { return _spawnedChests; }

private:
    platform::Task<> CheckLoop(platform::CancellationToken token);
    int64_t NowMilliseconds() const;
    // The result can be empty, so test it before reading the chapter.
    std::optional<level::ChapterData> CurrentChapter() const;
    bool IsNearAChest(platform::Vector3 point) const;

    Dependencies _deps;
    std::shared_ptr<LevelState> _levelState;
    std::vector<platform::ObjectRef<platform::GameObject>> _spawnedChests;
    int32_t _enemiesKilledSinceLastChest = 0;
    int32_t _lastKnownEnemyKillCount = 0;
    int32_t _spawnedChestCount = 0;
    // Holds no source at first, so no token can be taken from it until one is put in.
    std::optional<platform::CancellationTokenSource> _cts;
    platform::ObjectRef<platform::Transform> _rootNode;
    platform::ObjectRef<platform::Transform> _backgroundNode;
    // Four diagonal directions in the x-y plane. Each is about 1.41 long, not 1, so scaling one by
    // 2 shifts a point by 2 on both axes and by about 2.83 overall.
    std::vector<platform::Vector3> _spawnOffsets{{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
};

}  // namespace quorvex
