#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/ObjectRef.h"

namespace platform {

class FixtureContext;
class GameObject;
class Object;

// The app's content folder: the game's data as JSON documents (configuration assets, templates,
// scenes, chapters), under the runtime's read-only package data folder. Assets are addressed by
// their path relative to it without ".json" ("Resources/GearSpritesConfiguration",
// "Prefabs/MenuScreen"), read once and shared; scenes live under "Scenes/". A missing document
// reads as null; a document that does not read raises InvalidDataException naming its file.
class ContentAssets {
public:
    ContentAssets();

    static ContentAssets& Current();

    const std::filesystem::path& root() const { return _root; }
    void SetRoot(std::filesystem::path root);

    // Null for a missing document or one of another type.
    template <typename T>
    ObjectRef<T> Load(std::string_view path) {
        auto asset = LoadObject(path);
        return asset ? ObjectRef<T>(std::dynamic_pointer_cast<T>(asset)) : ObjectRef<T>();
    }
    std::shared_ptr<Object> LoadObject(std::string_view path);

    bool HasScene(std::string_view name) const;
    // The scene's roots, detached and not yet in the scene; throws when it does not read.
    std::vector<std::shared_ptr<GameObject>> ReadScene(std::string_view name);

    // Reads "Settings/Layers.json" ({"kind": "layers", "names": {"8": "Enemies", ...}}) into the
    // layer table once, when it exists.
    void LoadLayerNames();

    // The lookups content documents use: "$resource" names under "Resources/", "$asset"
    // references "bundle:path" into loaded bundles.
    void PrepareContext(FixtureContext& context);

private:
    std::filesystem::path Resolve(std::string_view path) const;
    nlohmann::ordered_json ReadDocument(const std::filesystem::path& file, const std::string& where) const;

    std::filesystem::path _root;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> _loaded;
    std::vector<std::string> _loading;
    bool _layersRead = false;
};

}  // namespace platform
