/*
 * Gives typed, counted access to single assets. LoadAsset turns its type into a key and a loader
 * function, hands both to the untyped Acquire, and casts the settled reference back to that type.
 * FreeAsset builds the key again, so it has to be called with the same type and location as the
 * load. AssetService keeps the entries in a core that it shares with its monitor coroutines, and
 * Dispose cancels those.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "AssetManagement/AssetLocationResolver.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Data/Assets/AssetLocation.h"
#include "Profiling/ITimingService.h"
#include "platform/Exceptions.h"
#include "platform/di/EntryPoints.h"
#include "platform/scene/Object.h"

namespace quorvex {

// The type is part of the identity: a location loaded as one type and freed as another names two
// entries, and the first stays counted.
struct AssetKey {
    AssetLocation location;
    std::type_index requestedType;
};

struct AssetKeyLess {
    bool operator()(const AssetKey& a, const AssetKey& b) const;
};

// One map entry: the untyped result plus the type it was loaded for. Callers that hold it keep it
// alive after the entry has left the map.
class AssetReference : public AsyncResourceReference<platform::ObjectRef<platform::Object>> {
public:
    explicit AssetReference(std::type_index type) : requestedType(type) {}

    std::type_index requestedType;

    // A stored error is passed on first, then a type other than the requested one is refused even
    // if a cast would work, and an empty value or a failed cast gets an error of its own. These
    // errors come back inside the Result rather than being thrown.
    template <typename T>
    Result<platform::ObjectRef<T>> ToTypedResult() const {
        using Typed = Result<platform::ObjectRef<T>>;
        if (result.exception) return Typed::FromException(result.exception);
        if (std::type_index(typeid(T)) != requestedType) {
            return Typed::FromException(std::make_exception_ptr(
                platform::InvalidCastException("Extracted type does not match requested type")));
        }
        auto* value = result.value.Get();
        if (!value) return Typed::FromException(std::make_exception_ptr(platform::NullReferenceException("Did not load asset.")));
        if (auto* typed = dynamic_cast<T*>(value)) {
            // The aliasing constructor shares the owner of the loaded object and merely points at
            // it as the derived type, so no second owner arises.
            return Typed::FromValue(platform::ObjectRef<T>(std::shared_ptr<T>(result.value.weak().lock(), typed)));
        }
        return Typed::FromException(std::make_exception_ptr(
            platform::InvalidCastException("Cannot convert loaded type to requested type")));
    }
};

using AssetMap = std::map<AssetKey, std::shared_ptr<AssetReference>, AssetKeyLess>;

// Single assets out of their bundles, shared with a reference count. The reference contract of
// IAssetBundleService holds here too: a LoadAsset that returns owes one FreeAsset, one that
// throws (a cancelled wait included) holds nothing.
class IAssetService {
public:
    virtual ~IAssetService() = default;
    virtual bool IsAvailableLocally(const AssetLocation& location) = 0;
    virtual void Preload(const AssetLocation& location) = 0;
    template <typename T>
    platform::Task<Result<platform::ObjectRef<T>>> LoadAsset(AssetLocation location, platform::CancellationToken token);
    template <typename T>
    void FreeAsset(const AssetLocation& location) {
        Free(AssetKey{location, typeid(T)});
    }
    virtual platform::Task<> Reset(platform::CancellationToken token) = 0;
    virtual const AssetMap& GetAllAssets() const = 0;

protected:
    using Loader = platform::Task<platform::ObjectRef<platform::Object>> (*)(platform::ObjectRef<platform::AssetBundle>,
                                                                            std::string);
    // The settled reference, or null when the entry vanished. Throws when the caller's wait is
    // cancelled, after giving its reference back.
    virtual platform::Task<std::shared_ptr<AssetReference>> Acquire(AssetKey key, Loader loader,
                                                                    platform::CancellationToken token) = 0;
    virtual void Free(const AssetKey& key) = 0;

    // A virtual function cannot be a template, so the type travels into Acquire as a pointer to
    // the matching instance of this function.
    template <typename T>
    static platform::Task<platform::ObjectRef<platform::Object>> LoadTyped(platform::ObjectRef<platform::AssetBundle> bundle,
                                                                           std::string path) {
        auto asset = co_await bundle->LoadAssetAsync<T>(std::move(path));
        // An asset that was not found comes back as an empty reference, which the monitor turns
        // into a FileNotFoundException.
        std::shared_ptr<platform::Object> strong = asset.weak().lock();
        co_return strong && asset ? platform::ObjectRef<platform::Object>(strong) : platform::ObjectRef<platform::Object>();
    }
};

template <typename T>
platform::Task<Result<platform::ObjectRef<T>>> IAssetService::LoadAsset(AssetLocation location,
                                                                       platform::CancellationToken token) {
    AssetKey key{std::move(location), typeid(T)};
    auto acquiring = Acquire(std::move(key), &IAssetService::LoadTyped<T>, std::move(token));
    auto reference = co_await acquiring;
    if (!reference) co_return Result<platform::ObjectRef<T>>{};
    co_return reference->template ToTypedResult<T>();
}

class AssetService final : public IAssetService, public platform::IDisposable {
public:
    AssetService(std::shared_ptr<IAssetBundleService> assetBundleService, std::shared_ptr<ITimingService> timingService);
    ~AssetService() override;
    AssetService(const AssetService&) = delete;
    AssetService& operator=(const AssetService&) = delete;

    bool IsAvailableLocally(const AssetLocation& location) override;
    void Preload(const AssetLocation& location) override;
    platform::Task<> Reset(platform::CancellationToken token) override;
    // Refers to the live map, which loads and monitors change, so an iterator must not be kept
    // across a wait.
    const AssetMap& GetAllAssets() const override { return _core->assets; }
    void Dispose() override;

    // Frees the render textures that the cameras of the asset draw into.
    static void TryReleaseRenderTextures(platform::Object* asset);

protected:
    platform::Task<std::shared_ptr<AssetReference>> Acquire(AssetKey key, Loader loader,
                                                            platform::CancellationToken token) override;
    void Free(const AssetKey& key) override;

private:
    // Held by the service and by each running monitor, so the map and both services last until the
    // final monitor has ended.
    struct Core {
        AssetMap assets;
        std::shared_ptr<IAssetBundleService> assetBundleService;
        std::shared_ptr<ITimingService> timingService;
    };
    static platform::Task<> MonitorAssetRequest(std::shared_ptr<Core> core, AssetKey key, Loader loader,
                                                std::shared_ptr<AssetReference> reference,
                                                platform::CancellationToken token);

    std::shared_ptr<Core> _core;
    // Its token goes to each monitor at the start, whereas the token passed to a load ends just
    // that caller's wait.
    platform::CancellationTokenSource _disposeCancellation;
};

}  // namespace quorvex
