#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class DataAsset;
class FixtureContext;
class GameObject;
class Object;

// Builds objects from the content schema.
//   Template: {"kind": "prefab", "name", "root": Node}
//   Scene:    {"kind": "scene", "name"?, "roots": [Node, ...]}
//   Config:   {"kind": "config", "type", "name", "fields": {...}}
//   Node:     {"name", "id"?, "active"?, "layer"? (name or number), "tag"?,
//              "transform"? {"position", "rotation", "scale"} or
//              "rect"? {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "z",
//                       "rotation", "scale"},
//              "components"? [{"type", "id"?, "enabled"?, field: value, ...}],
//              "children"? [Node, ...]}
// Component and config types are found by their registered names; every member must be known,
// so a misspelt field fails the read, naming where it is (InvalidDataException). The objects come
// out detached: templates stay outside the scene, scene roots are added by the scene loader.
class FixtureReader {
public:
    static std::shared_ptr<GameObject> ReadPrefab(const nlohmann::ordered_json& document, FixtureContext& context);
    static std::vector<std::shared_ptr<GameObject>> ReadSceneRoots(const nlohmann::ordered_json& document,
                                                                   FixtureContext& context);
    static std::shared_ptr<DataAsset> ReadConfig(const nlohmann::ordered_json& document, FixtureContext& context);
    // A check that ReadConfig runs on every config of the type once its fields are read: content
    // that reads but cannot work is refused through context.Fail, which names the file.
    using ConfigCheck = std::function<void(const DataAsset& asset, FixtureContext& context)>;
    static bool AddConfigCheck(std::string typeName, ConfigCheck check);
    // Any asset document by its "kind": the three above (a scene is not an asset) and the kinds
    // other modules add with AssetKinds.
    static std::shared_ptr<Object> ReadAsset(const nlohmann::ordered_json& document, FixtureContext& context);

    static std::shared_ptr<GameObject> ReadNode(const nlohmann::ordered_json& node, FixtureContext& context);
};

}  // namespace platform
