#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/LevelType.h"
#include "Level/Interfaces/IQuorvexBackgroundController.h"

namespace quorvex {

// Keeps copies of the chapter's background tile variants around the camera so that endless maps
// never end: each pass fills in the missing neighbours of the tile nearest to the camera and
// drops the tiles left far behind. Lives for the whole game layer; one map per level.
class QuorvexBackgroundController : public platform::Component, public IQuorvexBackgroundController {
public:
    QuorvexBackgroundController() = default;
    QuorvexBackgroundController(const QuorvexBackgroundController& other) : Component(other) {}

    void SetReferences(std::shared_ptr<CurrentChapterHandler> currentChapter,
                       std::shared_ptr<const IChapterConfiguration> chapterConfiguration) override;
    platform::Task<> InitializeBackgroundController(platform::GameObject* parent, platform::CancellationToken token) override;
    void StopMapUpdate() override;
    void SetCameraTransform(platform::Transform* camera) override { _cameraTransform = camera; }

    platform::Task<> UpdateMap(platform::CancellationToken cancellationToken);
    // Nearest in world x, y; the earlier tile wins a tie.
    platform::GameObject* GetClosestTile(platform::Vector3 cameraPosition) const;
    platform::GameObject* GenerateNewTile(platform::Vector3 localPosition);
    void UpdateCollidersLayer(platform::GameObject* tile, LevelType levelType) const;
    void DestroyAllBackgroundTiles();
    // Releases the loop's source without cancelling it.
    void Dispose();

    const std::vector<platform::ObjectRef<platform::GameObject>>& backgroundTiles() const { return _backgroundTiles; }
    float backgroundHeight() const { return _backgroundHeight; }
    float distanceBetweenChunks() const { return _distanceBetweenChunks; }

    static void DescribeFields(platform::Fields<QuorvexBackgroundController>& fields);

private:
    static platform::Task<> Initialize(std::shared_ptr<QuorvexBackgroundController> self, platform::GameObject* parent,
                                       platform::CancellationToken token);
    static platform::Task<> RunMapUpdate(std::shared_ptr<QuorvexBackgroundController> self, platform::CancellationToken token);
    LevelType CurrentLevelType() const;
    // One tiling pass around the camera at world position C; false when the map does not tile.
    bool UpdatePass(platform::Vector3 camera, LevelType levelType);
    platform::GameObject* CopyVariant(const platform::GameObject* variant);

    std::shared_ptr<CurrentChapterHandler> _getCurrentChapterIndexHandler;
    std::optional<platform::CancellationTokenSource> _mapUpdateCts;
    std::shared_ptr<const IChapterConfiguration> _chapterConfiguration;
    platform::ObjectRef<platform::GameObject> _backgroundNode;
    std::vector<platform::ObjectRef<platform::GameObject>> _backgroundCopyObjects;
    std::vector<platform::ObjectRef<platform::GameObject>> _backgroundTiles;
    bool _hasBackgroundTiles = false;
    platform::ObjectRef<platform::Transform> _cameraTransform;
    platform::ObjectRef<platform::Transform> _chunksParent;
    float _backgroundHeight = 0;
    float _distanceBetweenChunks = 0.1f;
    bool _initialChunksLoaded = false;
    bool _isFirstUpdate = true;
    // Reused by every pass, so a pass allocates only for the tiles it creates.
    std::vector<platform::GameObject*> _newTiles;
    std::vector<platform::ObjectRef<platform::GameObject>> _keptTiles;
};

}  // namespace quorvex
