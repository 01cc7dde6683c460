/*
 * Shares loaded assets between callers by running one monitor coroutine per asset and requested
 * type. Acquire looks the key up in the shared map, starts MonitorAssetRequest for a new entry or
 * raises the count of an existing one, then waits until the reference settles. Free and Reset
 * merely lower counts; the monitor notices a count of 0 by itself, releases the render textures,
 * drops the entry and gives the bundle back. Nothing locks the map or the counts, so callers and
 * monitors have to run on one thread.
 */
#include "AssetManagement/AssetService.h"

#include <set>
#include <tuple>
#include <vector>

#include "Profiling/TimingSampleScope.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/assets/DataAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RawImage.h"

namespace quorvex {

using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;
using State = AsyncResourceReferenceState;

// The requested type is compared last, so the same location asked for as two types makes two
// entries with separate counts and loads.
bool AssetKeyLess::operator()(const AssetKey& a, const AssetKey& b) const {
    const auto& l = a.location;
    const auto& r = b.location;
    return std::tie(l.assetLocationGroup, l.assetName, l.type, l.extraNames, a.requestedType) <
           std::tie(r.assetLocationGroup, r.assetName, r.type, r.extraNames, b.requestedType);
}

namespace {

// Erases by identity as well as by key, so a monitor that ends late leaves another reference under
// the same key alone.
void RemoveEntry(AssetMap& assets, const AssetKey& key, const std::shared_ptr<AssetReference>& reference) {
    auto it = assets.find(key);
    if (it != assets.end() && it->second == reference) assets.erase(it);
}

// Keeps the count from going below 0. After Reset has set it to 0, a late free from an earlier
// holder leaves it at 0 instead of -1, which would swallow the next caller's reference.
void GiveBack(AssetReference& reference, const AssetLocation& location) {
    if (reference.referenceCount <= 0) {
        GameLogger::LogWarning("[AssetService] Asset " + location.ToString() +
                               " freed more often than loaded; its count stays at 0");
        reference.referenceCount = 0;
        return;
    }
    --reference.referenceCount;
}

std::string TypeName(std::type_index type) { return type.name(); }

}  // namespace

AssetService::AssetService(std::shared_ptr<IAssetBundleService> assetBundleService,
                           std::shared_ptr<ITimingService> timingService)
    : _core(std::make_shared<Core>()) {
    _core->assetBundleService = std::move(assetBundleService);
    _core->timingService = std::move(timingService);
}

AssetService::~AssetService() { Dispose(); }

// Cancels the token the monitors wait on. They hold the core by shared pointer, so they can finish
// their cleanup after the service is gone.
void AssetService::Dispose() { _disposeCancellation.Cancel(); }

bool AssetService::IsAvailableLocally(const AssetLocation& location) {
    return _core->assetBundleService->IsAvailableLocally(AssetLocationResolver::GetBundleForAsset(location));
}

void AssetService::Preload(const AssetLocation& location) {
    _core->assetBundleService->Preload(AssetLocationResolver::GetBundleForAsset(location));
}

// The reference is held by shared pointer across the wait, so a caller still gets its result when
// the monitor drops the entry meanwhile. After the wait nothing touches the service itself.
Task<std::shared_ptr<AssetReference>> AssetService::Acquire(AssetKey key, Loader loader, CancellationToken token) {
    auto core = _core;
    auto it = core->assets.find(key);
    const bool existed = it != core->assets.end();
    std::shared_ptr<AssetReference> reference = existed ? it->second : std::make_shared<AssetReference>(key.requestedType);
    if (!existed) {
        // The monitor may settle, and even drop the entry, before it first waits.
        TaskExtensions::Forget(platform::SuppressCancellationThrow(
                                   MonitorAssetRequest(core, key, loader, reference, _disposeCancellation.Token())),
                               "AssetService1");
    }
    if (!reference) co_return nullptr;
    // A new entry already counts its first caller, since the monitor starts it at 1; a second
    // caller makes it 2.
    if (existed) ++reference->referenceCount;
    bool canceled = false;
    try {
        auto settled = platform::WaitUntil([reference] { return reference->IsComplete(); }, token);
        if (!reference->IsComplete()) co_await settled;
    } catch (const platform::OperationCanceledException&) {
        canceled = true;
    }
    if (canceled) {
        // Without this the abandoned wait would keep the count above 0 and the monitor would hold
        // on to the asset.
        GiveBack(*reference, key.location);
        throw platform::OperationCanceledException();
    }
    co_return reference;
}

void AssetService::Free(const AssetKey& key) {
    auto it = _core->assets.find(key);
    if (it == _core->assets.end() || !it->second) return;
    GiveBack(*it->second, key.location);
}

// Sets the counts to 0 and leaves the removal to the monitors, so it can take several frames: an
// entry that is still loading finishes first and is released afterwards. An asset acquired while
// this waits keeps the map from emptying until it is freed.
Task<> AssetService::Reset(CancellationToken token) {
    auto core = _core;
    for (auto& [key, reference] : core->assets) {
        if (reference) reference->referenceCount = 0;
    }
    if (!core->assets.empty()) {
        auto empty = platform::WaitUntil([core] { return core->assets.empty(); }, token);
        co_await empty;
    }
    co_await platform::NextFrame(token);
}

// Drives one entry from Pending through Loading to Available or Faulted, and back to Pending once
// its count is seen at 0. Pending then decides: a count still at 0 removes the entry and ends the
// coroutine, while a caller who has raised it to 1 before the next frame causes a second load.
Task<> AssetService::MonitorAssetRequest(std::shared_ptr<Core> core, AssetKey key, Loader loader,
                                         std::shared_ptr<AssetReference> reference, CancellationToken token) {
    reference->referenceCount = 1;
    reference->state = State::Pending;
    const auto bundleLocation = AssetLocationResolver::GetBundleForAsset(key.location);
    // Registered before the first wait, so a second Acquire for the key finds this entry instead
    // of starting another monitor.
    core->assets.emplace(key, reference);
    bool holdsBundle = false;

    std::exception_ptr failure;
    try {
        while (!token.IsCancellationRequested()) {
            bool ended = false;
            switch (reference->state) {
            case State::Pending:
                if (reference->referenceCount > 0) {
                    reference->state = State::Loading;
                    TimingSampleScope sample(core->timingService.get(), "Asset",
                                             "Load: " + key.location.ToString() + "," + TypeName(key.requestedType));
                    auto bundle = co_await core->assetBundleService->LoadBundle(bundleLocation, token);
                    // One bundle reference per entry, however often it reloads.
                    if (holdsBundle) core->assetBundleService->FreeBundle(bundleLocation);
                    // Set before the success check, because a LoadBundle that returns owes a
                    // FreeBundle even when its result is an error.
                    holdsBundle = true;
                    if (!bundle.IsSuccess()) {
                        auto error = bundle.exception ? bundle.exception
                                                      : std::make_exception_ptr(platform::NullReferenceException(
                                                            "Asset bundle reference null"));
                        reference->result = Result<ObjectRef<platform::Object>>::FromException(error);
                        reference->state = State::Faulted;
                        // Leaves the switch, not the loop: the faulted entry stays until its
                        // holders free it, and a caller arriving before then gets the same error.
                        break;
                    }
                    const auto path = AssetLocationResolver::GetFullPathForAsset(key.location);
                    auto asset = co_await loader(bundle.value, path);
                    if (!asset) {
                        const std::string bundleName = bundle.value->name();
                        reference->result = Result<ObjectRef<platform::Object>>::FromException(std::make_exception_ptr(
                            platform::FileNotFoundException("Could not load asset '" + path + "' from asset bundle '" +
                                                                bundleName + "'.",
                                                            key.location.assetName)));
                        reference->state = State::Faulted;
                    } else {
                        reference->result = Result<ObjectRef<platform::Object>>::FromValue(asset);
                        reference->state = State::Available;
                    }
                } else {
                    // The asset is walked while its bundle is still held; the bundle reference
                    // goes back last.
                    if (auto* asset = reference->result.value.Get()) TryReleaseRenderTextures(asset);
                    RemoveEntry(core->assets, key, reference);
                    if (holdsBundle) core->assetBundleService->FreeBundle(bundleLocation);
                    holdsBundle = false;
                    reference->state = State::Removed;
                    ended = true;
                }
                break;
            case State::Available: {
                auto released = platform::WaitUntil([reference] { return reference->referenceCount < 1; }, token);
                co_await released;
                reference->state = State::Pending;
                break;
            }
            case State::Faulted:
                if (reference->referenceCount < 1) reference->state = State::Pending;
                break;
            case State::Loading:
            case State::Unloading:
            case State::Removed:
                break;
            }
            if (ended) co_return;
            co_await platform::NextFrame(token);
        }
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached when a wait is cancelled or a load throws. The asset has to be read before result is
    // overwritten below, where the failure is stored for callers that still hold the reference.
    if (auto* asset = reference->result.value.Get()) TryReleaseRenderTextures(asset);
    RemoveEntry(core->assets, key, reference);
    if (holdsBundle) core->assetBundleService->FreeBundle(bundleLocation);
    reference->state = State::Faulted;
    reference->result = Result<ObjectRef<platform::Object>>::FromException(failure);
}

// Gathers the game objects and render textures reachable from the asset, clears camera targets and
// images, and releases the textures last, when those cameras no longer point at them. A null
// asset, or one of a type that collect does not test for, is left as it is.
void AssetService::TryReleaseRenderTextures(platform::Object* asset) {
    std::vector<platform::GameObject*> gameObjects;
    std::vector<platform::RenderTexture*> renderTextures;
    auto addObject = [&](platform::GameObject* object) {
        if (object && std::find(gameObjects.begin(), gameObjects.end(), object) == gameObjects.end()) {
            gameObjects.push_back(object);
        }
    };
    auto addTexture = [&](platform::RenderTexture* texture) {
        if (texture && std::find(renderTextures.begin(), renderTextures.end(), texture) == renderTextures.end()) {
            renderTextures.push_back(texture);
        }
    };
    std::set<const platform::DataAsset*> visited;
    std::function<void(platform::Object*)> collect = [&](platform::Object* item) {
        if (!item) return;
        if (auto* texture = dynamic_cast<platform::RenderTexture*>(item)) {
            addTexture(texture);
        } else if (auto* object = dynamic_cast<platform::GameObject*>(item)) {
            addObject(object);
        } else if (auto* data = dynamic_cast<platform::DataAsset*>(item)) {
            // Data assets may refer to each other; each is walked once.
            if (!visited.insert(data).second) return;
            data->ForEachObjectField([&](const std::string&, platform::GameObject* field) { addObject(field); });
            data->ForEachDataAssetField([&](const std::string&, platform::DataAsset* field) { collect(field); });
        } else if (auto* component = dynamic_cast<platform::Component*>(item)) {
            addObject(component->gameObject());
        }
    };
    collect(asset);

    for (auto* object : gameObjects) {
        if (object->IsDestroyed()) continue;
        int cleared = 0;
        for (auto* camera : object->FindAllInChildren<platform::Camera>(true)) {
            if (auto* texture = camera->targetTexture.Get()) {
                addTexture(texture);
                camera->targetTexture = {};
                ++cleared;
            }
        }
        // Images are blanked only in objects where a camera had a target, but there whatever
        // texture they show is cleared.
        if (cleared == 0) continue;
        for (auto* image : object->FindAllInChildren<platform::RawImage>(true)) {
            if (image->texture) image->texture = {};
        }
    }
    for (auto* texture : renderTextures) {
        texture->DiscardContents();
        texture->Release();
    }
}

}  // namespace quorvex
