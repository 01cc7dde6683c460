/*
 * Tiles an endless background by copying a few variant objects around the camera. Initialize reads
 * the variants, tile height and spacing from the parent's children, places one copy of each
 * variant and then awaits RunMapUpdate, which calls UpdatePass at intervals until its token is
 * cancelled. Contained levels only get their walls put on the Wall layer. _backgroundTiles is the
 * shared list of placed tiles; destroyed objects can remain in it as empty references, so its
 * readers here test each one. SetReferences must come before Initialize, and the loop idles until
 * a camera transform is set.
 */
#include "Level/Run/Background/QuorvexBackgroundController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Waits.h"

#include "Shared/Templates/ObjectReferencesProvider.h"

namespace quorvex {

namespace {

// Two local positions closer than this in x, y count as one tile, so small rounding errors in
// summed offsets do not place a second tile on the first.
constexpr float kSameTileDistance = 0.1f;
// When the list first holds this many tiles, the loop waits one frame instead of the interval,
// once only.
constexpr size_t kInitialChunkCount = 9;
constexpr double kPassIntervalSeconds = 0.3;

float DistanceXY(platform::Vector3 a, platform::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Null when the object has no provider. The list belongs to the provider, so a caller that needs
// it for longer copies it.
const std::vector<platform::ObjectRef<platform::GameObject>>* ReferencesOf(const platform::GameObject& object) {
    const auto* provider = object.GetComponent<ObjectReferencesProvider>();
    return provider ? &provider->ObjectReferences() : nullptr;
}

void PutOnWallLayer(const std::vector<platform::ObjectRef<platform::GameObject>>& objects) {
    const int wall = platform::LayerMask::NameToLayer("Wall");
    for (const auto& object : objects)
        if (platform::GameObject* o = object.Get()) o->SetLayer(wall);
}

}  // namespace

void QuorvexBackgroundController::SetReferences(std::shared_ptr<CurrentChapterHandler> currentChapter,
                                                std::shared_ptr<const IChapterConfiguration> chapterConfiguration) {
    _getCurrentChapterIndexHandler = std::move(currentChapter);
    _chapterConfiguration = std::move(chapterConfiguration);
}

// Goes from the zero-based chapter index to a chapter id and from there to its level type. Throws
// when SetReferences has not supplied both sources.
LevelType QuorvexBackgroundController::CurrentLevelType() const {
    if (!_getCurrentChapterIndexHandler || !_chapterConfiguration)
        throw platform::InvalidOperationException("The background controller has no chapter configuration");
    const int32_t index = _getCurrentChapterIndexHandler->Invoke({}).currentChapterIndex;
    return _chapterConfiguration->GetLevelType(_chapterConfiguration->GetChapterIdFromZeroBasedIndex(index));
}

platform::Task<> QuorvexBackgroundController::InitializeBackgroundController(platform::GameObject* parent,
                                                                             platform::CancellationToken token) {
    return Initialize(std::static_pointer_cast<QuorvexBackgroundController>(shared_from_this()), parent, std::move(token));
}

// Static with self by value: the coroutine frame holds a share of the controller, which therefore
// outlives every suspension.
platform::Task<> QuorvexBackgroundController::Initialize(std::shared_ptr<QuorvexBackgroundController> self,
                                                         platform::GameObject* parent, platform::CancellationToken token) {
    // An earlier source is left as it is: the level state stops the map before the next level.
    self->_mapUpdateCts.emplace();
    const LevelType levelType = self->CurrentLevelType();
    self->_backgroundNode = parent;
    self->_backgroundCopyObjects.clear();
    if (!parent) co_return;

    // The last child's list is the variants; a contained arena lists its walls instead.
    platform::Transform* node = parent->transform();
    for (int i = 0; i < node->childCount(); ++i) {
        const auto* references = ReferencesOf(*node->GetChild(i)->gameObject());
        // Each child replaces the list of the one before, and a child without a provider leaves it
        // empty: with two children where only the first has a provider, an endless level gets no
        // tiles.
        self->_backgroundCopyObjects = references ? *references : std::vector<platform::ObjectRef<platform::GameObject>>{};
        if (levelType == LevelType::Contained) {
            PutOnWallLayer(self->_backgroundCopyObjects);
            co_return;
        }
    }

    auto& variants = self->_backgroundCopyObjects;
    if (variants.empty()) co_return;
    if (platform::GameObject* first = variants[0].Get()) {
        // A first variant without a RectTransform leaves the earlier height. UpdatePass uses the
        // height as its step in both x and y, so neighbours meet edge to edge in both directions
        // only when tiles are square.
        if (const auto* rect = dynamic_cast<const platform::RectTransform*>(first->transform()))
            self->_backgroundHeight = rect->rect().height;
        if (platform::Transform* chunksParent = first->transform()->parent()) self->_chunksParent = chunksParent;
    }
    if (variants.size() < 2) co_return;
    // World distance between the first two variants; UpdatePass drops tiles beyond twice this.
    // With variants at (0, 0) and (0, 20) it is 20, and the limit is 40.
    if (variants[0].Get() && variants[1].Get())
        self->_distanceBetweenChunks = DistanceXY(variants[0]->transform()->position(), variants[1]->transform()->position());
    if (self->_chunksParent.IsNull()) co_return;

    self->_backgroundTiles.clear();
    self->_hasBackgroundTiles = true;
    for (const auto& variant : variants) {
        if (variant.IsNull()) continue;
        platform::GameObject* copy = self->CopyVariant(variant.Get());
        // The copy takes the variant's local position under _chunksParent, so it covers the same
        // spot when the variant has that parent too.
        copy->transform()->SetLocalPosition(variant->transform()->localPosition());
        self->_backgroundTiles.emplace_back(copy);
        copy->SetActive(true);
    }
    // The variants stay as hidden templates for later tiles, while their copies show in their
    // place.
    for (const auto& variant : variants)
        if (platform::GameObject* v = variant.Get()) v->SetActive(false);

    // Either the caller's token or StopMapUpdate can end the loop. The linked source is a local of
    // this coroutine, so it lives until the awaited loop is done.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, self->_mapUpdateCts->Token()});
    const platform::CancellationToken loopToken = linked.Token();
    co_await RunMapUpdate(self, loopToken);
}

// Runs the loop on the caller's token alone; StopMapUpdate does not cancel a loop started here.
platform::Task<> QuorvexBackgroundController::UpdateMap(platform::CancellationToken cancellationToken) {
    return RunMapUpdate(std::static_pointer_cast<QuorvexBackgroundController>(shared_from_this()), std::move(cancellationToken));
}

platform::Task<> QuorvexBackgroundController::RunMapUpdate(std::shared_ptr<QuorvexBackgroundController> self,
                                                           platform::CancellationToken token) {
    const LevelType levelType = self->CurrentLevelType();
    while (self->_cameraTransform.IsNull() && !token.IsCancellationRequested()) co_await platform::NextFrame(token);

    while (!token.IsCancellationRequested()) {
        // Read anew on each turn, because the camera can be destroyed or replaced between passes.
        const platform::Transform* camera = self->_cameraTransform.Get();
        if (!camera) {
            co_await platform::NextFrame(token);
            continue;
        }
        if (!self->UpdatePass(camera->position(), levelType)) co_return;
        if (!self->_initialChunksLoaded && self->_backgroundTiles.size() >= kInitialChunkCount) {
            self->_initialChunksLoaded = true;
            co_await platform::NextFrame(token);
        } else {
            // Scaled time: a paused game changes nothing.
            co_await platform::Delay(kPassIntervalSeconds, platform::DelayType::Scaled, token);
        }
    }
}

bool QuorvexBackgroundController::UpdatePass(platform::Vector3 camera, LevelType levelType) {
    platform::GameObject* nearest = GetClosestTile(camera);
    // No live tile is left to extend: the live variants are copied to the camera's x, y, and the
    // next pass grows from them.
    if (!nearest) {
        for (const auto& variant : _backgroundCopyObjects) {
            if (variant.IsNull()) continue;
            platform::GameObject* copy = CopyVariant(variant.Get());
            copy->transform()->SetPosition(platform::Vector3(camera.x, camera.y, 0));
            _backgroundTiles.emplace_back(copy);
            copy->SetActive(true);
        }
        _hasBackgroundTiles = true;
        return true;
    }

    const float h = _backgroundHeight;
    const std::array<platform::Vector3, 8> infinite{platform::Vector3(h, 0), platform::Vector3(-h, 0), platform::Vector3(0, h),
                                                    platform::Vector3(0, -h), platform::Vector3(h, h), platform::Vector3(-h, h),
                                                    platform::Vector3(h, -h), platform::Vector3(-h, -h)};
    const std::array<platform::Vector3, 2> vertical{platform::Vector3(0, h), platform::Vector3(0, -h)};
    const platform::Vector3* offsets = nullptr;
    size_t offsetCount = 0;
    switch (levelType) {
        case LevelType::Infinite:
            offsets = infinite.data();
            offsetCount = infinite.size();
            break;
        case LevelType::VerticalInfinite:
            offsets = vertical.data();
            offsetCount = vertical.size();
            break;
        case LevelType::Contained:
            // RunMapUpdate ends its loop on false.
            return false;
    }

    const platform::Vector3 origin = nearest->transform()->localPosition();
    _newTiles.clear();
    for (size_t i = 0; i < offsetCount; ++i) {
        // On a vertical map with h = 10 and tiles at y = -10, 0 and 10, a camera nearest to the
        // tile at 10 gives the candidates 20 and 0; 0 is present, so only 20 is created.
        const platform::Vector3 candidate(origin.x + offsets[i].x, origin.y + offsets[i].y, origin.z);
        // Tiles made in this pass are not compared with each other.
        const bool present = std::any_of(_backgroundTiles.begin(), _backgroundTiles.end(), [&](const auto& tile) {
            const platform::GameObject* t = tile.Get();
            return t && DistanceXY(t->transform()->localPosition(), candidate) < kSameTileDistance;
        });
        if (present) continue;
        platform::GameObject* tile = GenerateNewTile(candidate);
        _newTiles.push_back(tile);
        UpdateCollidersLayer(tile, levelType);
    }
    for (platform::GameObject* tile : _newTiles) _backgroundTiles.emplace_back(tile);

    // The first pass drops nothing. After that a tile goes when it is strictly farther than reach:
    // with reach 40, one at 40 stays and one at 41 goes. An empty reference counts as near and
    // stays in the list.
    if (!_isFirstUpdate) {
        const float reach = 2 * _distanceBetweenChunks;
        _keptTiles.clear();
        for (auto& tile : _backgroundTiles) {
            platform::GameObject* t = tile.Get();
            const bool distant = t && DistanceXY(t->transform()->position(), camera) > reach;
            UpdateCollidersLayer(t, levelType);
            if (distant) platform::Object::Destroy(t);
            else _keptTiles.push_back(std::move(tile));
        }
        // _keptTiles now holds the old entries until the next pass clears it.
        _backgroundTiles.swap(_keptTiles);
    }
    _isFirstUpdate = false;
    return true;
}

platform::GameObject* QuorvexBackgroundController::GetClosestTile(platform::Vector3 cameraPosition) const {
    platform::GameObject* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& tile : _backgroundTiles) {
        platform::GameObject* t = tile.Get();
        if (!t) continue;
        const float distance = DistanceXY(t->transform()->position(), cameraPosition);
        if (!nearest || distance < nearestDistance) {
            nearest = t;
            nearestDistance = distance;
        }
    }
    return nearest;
}

platform::GameObject* QuorvexBackgroundController::CopyVariant(const platform::GameObject* variant) {
    return platform::Instantiate(variant, _chunksParent.Get(), false);
}

// Needs at least one variant, as the index is drawn from the list's size. Initialize has switched
// the variants off, so the copy is placed first and then activated explicitly.
platform::GameObject* QuorvexBackgroundController::GenerateNewTile(platform::Vector3 localPosition) {
    const auto count = static_cast<int32_t>(_backgroundCopyObjects.size());
    const platform::GameObject* variant = _backgroundCopyObjects[static_cast<size_t>(platform::Random::Range(0, count))].Get();
    if (!variant) throw platform::InvalidOperationException("A background tile variant was destroyed");
    platform::GameObject* tile = CopyVariant(variant);
    tile->transform()->SetLocalPosition(localPosition);
    tile->SetActive(true);
    return tile;
}

// Acts only on vertical maps, where the objects in the tile's reference list go to the Wall layer.
// A null tile is accepted, which the dropping loop in UpdatePass relies on.
void QuorvexBackgroundController::UpdateCollidersLayer(platform::GameObject* tile, LevelType levelType) const {
    if (levelType != LevelType::VerticalInfinite || !tile) return;
    if (const auto* sides = ReferencesOf(*tile)) PutOnWallLayer(*sides);
}

// Cancelling matters as much as destroying: a pass that found no tile would place new copies at
// the camera. Resetting the flag lets the next map's first pass keep all its tiles.
void QuorvexBackgroundController::StopMapUpdate() {
    if (_mapUpdateCts) _mapUpdateCts->Cancel();
    DestroyAllBackgroundTiles();
    _isFirstUpdate = true;
}

// Does nothing until a map has first been tiled. The variants themselves are left alone.
void QuorvexBackgroundController::DestroyAllBackgroundTiles() {
    if (!_hasBackgroundTiles) return;
    for (const auto& tile : _backgroundTiles)
        if (platform::GameObject* t = tile.Get()) platform::Object::Destroy(t);
    _backgroundTiles.clear();
}

void QuorvexBackgroundController::Dispose() {
    if (_mapUpdateCts) _mapUpdateCts->Dispose();
    DestroyAllBackgroundTiles();
}

// No fields are described: the references arrive through SetReferences and the rest is state built
// while running.
void QuorvexBackgroundController::DescribeFields(platform::Fields<QuorvexBackgroundController>&) {}

PLATFORM_REGISTER_TYPE(QuorvexBackgroundController)

}  // namespace quorvex
