#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace platform {

// A pack of assets in one UTF-8 JSON file:
//   {"format": "quorvex-bundle", "version": 1, "name": "...",
//    "assets": [{"path": "...", "type": "...", "data": {asset document}}, ...]}
// "data" is a content document (a template, a config or a kind another module reads) and "type"
// the class it must yield ("GameObject" for a template, the registered type name otherwise). A
// "$asset" reference inside may name an earlier asset of the same bundle. The bytes are
// untrusted: size and nesting are bounded, and any unknown type, bad field or mismatch makes the
// whole load yield null. Nothing in a bundle is ever run.
class AssetBundle : public Object {
public:
    struct Entry {
        std::string path;
        std::string type;
        nlohmann::ordered_json data;
    };
    static constexpr size_t maxBytes = 64u << 20;
    static constexpr int maxDepth = 128;
    static constexpr size_t maxAssets = 100000;

    AssetBundle();
    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;

    const std::string& name() const { return _name; }

    // Both complete at the next frame's Begin step, with null when nothing loads.
    static Task<ObjectRef<AssetBundle>> LoadFromFile(std::filesystem::path path);
    static Task<ObjectRef<AssetBundle>> LoadFromBytes(std::vector<uint8_t> bytes);
    // The same at once (tools and the runner).
    static ObjectRef<AssetBundle> LoadFromFileNow(const std::filesystem::path& path);
    static ObjectRef<AssetBundle> LoadFromBytesNow(std::span<const uint8_t> bytes);

    // Null for a missing path or an asset of another type.
    template <typename T>
    ObjectRef<T> LoadAsset(std::string_view path) const {
        auto asset = Find(path);
        return asset ? ObjectRef<T>(std::dynamic_pointer_cast<T>(asset)) : ObjectRef<T>();
    }
    // Completes at the next frame's Begin step.
    template <typename T>
    Task<ObjectRef<T>> LoadAssetAsync(std::string path) const {
        auto self = std::static_pointer_cast<const AssetBundle>(shared_from_this());
        co_await NextBegin();
        co_return self->IsDestroyed() ? ObjectRef<T>() : self->LoadAsset<T>(path);
    }
    template <typename T>
    std::vector<ObjectRef<T>> LoadAllAssets() const {
        std::vector<ObjectRef<T>> found;
        for (const auto& asset : _assets) {
            if (auto match = std::dynamic_pointer_cast<T>(asset.object)) found.emplace_back(match);
        }
        return found;
    }
    std::vector<std::string> AssetNames() const;

    // Forgets the bundle; with unloadAllLoadedObjects its assets are destroyed too, and their
    // handles read null. Without it they stay for the rest of the run.
    void Unload(bool unloadAllLoadedObjects);
    // Completes at the next frame's Begin step.
    Task<> UnloadAsync(bool unloadAllLoadedObjects);

    static std::vector<ObjectRef<AssetBundle>> GetAllLoadedAssetBundles();
    // An asset of a loaded bundle, for "$asset" references.
    static std::shared_ptr<Object> FindLoadedAsset(std::string_view bundle, std::string_view path);

    // The file form of a bundle, for tools and tests.
    static std::string Pack(const std::string& name, const std::vector<Entry>& entries);

private:
    struct Asset {
        std::string path;
        std::shared_ptr<Object> object;
    };
    std::shared_ptr<Object> Find(std::string_view path) const;
    static Task<> NextBegin();
    // Builds the bundle from the bytes, or throws InvalidDataException saying why not.
    static std::shared_ptr<AssetBundle> Read(std::span<const uint8_t> bytes);
    void DestroyImmediately() override;

    std::string _name;
    std::vector<Asset> _assets;
};

}  // namespace platform
