/*
 * Maps content paths to JSON files under a root folder and builds objects from them through
 * FixtureReader. LoadObject caches each finished asset by path, while ReadScene builds fresh roots
 * on every call. Both load the layer names first and give the reader a context whose resource
 * lookup leads back into LoadObject, so one load can nest others. The cache, the stack of paths
 * being read and the layer flag have no lock; Current() therefore insists on the main thread.
 */
#include "platform/assets/ContentAssets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/ContentJson.h"
#include "platform/assets/FixtureReader.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

namespace platform {
namespace {

// Relative, without "..", NUL or backslashes: a content path never leaves the content folder.
bool IsContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second pass starts
    // at 2, the size of the path, finds an empty part and refuses it.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

ContentAssets::ContentAssets() {
    Runtime* runtime = Runtime::TryCurrent();
    // Without a current runtime the root is empty, and paths resolve against the working directory
    // until SetRoot is called.
    _root = runtime ? runtime->packageDataFolder() : std::filesystem::path();
}

ContentAssets& ContentAssets::Current() {
    RequireMainThread("Content assets");
    return Runtime::Current().Module<ContentAssets>();
}

// Cached assets and the layer flag belong to the old root, so both are reset and later loads read
// from the new one.
void ContentAssets::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _loaded.clear();
    _layersRead = false;
}

std::filesystem::path ContentAssets::Resolve(std::string_view path) const {
    if (!IsContentPath(path)) throw ArgumentException("Not a content path: \"" + std::string(path) + "\"", "path");
    // The extension is appended as text, so a dot in the name survives: "a.b" becomes "a.b.json".
    return _root / (std::string(path) + ".json");
}

nlohmann::ordered_json ContentAssets::ReadDocument(const std::filesystem::path& file, const std::string& where) const {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw InvalidDataException(where + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return ContentJson::Parse(text.str(), where);
}

std::shared_ptr<Object> ContentAssets::LoadObject(std::string_view path) {
    if (auto it = _loaded.find(path); it != _loaded.end()) return it->second;
    auto file = Resolve(path);
    std::error_code error;
    // A missing document is not cached, so a file that appears later is found by the next call.
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    std::string key(path);
    // Finished assets were returned from the cache above, so a key found here is still being read
    // further up the call stack. If A needs B and B needs A, the second request for A stops here
    // instead of recursing without end.
    if (std::find(_loading.begin(), _loading.end(), key) != _loading.end()) {
        throw InvalidDataException(key + ": refers to itself through its resources");
    }
    // Nodes may give their layer by name, so the table has to be filled before the document is
    // read.
    LoadLayerNames();
    _loading.push_back(key);
    try {
        FixtureContext context(key);
        PrepareContext(context);
        auto asset = FixtureReader::ReadAsset(ReadDocument(file, key), context);
        _loading.pop_back();
        _loaded.emplace(key, asset);
        return asset;
    } catch (...) {
        // A key left on the stack would make a later load of the same path look like a cycle.
        _loading.pop_back();
        throw;
    }
}

bool ContentAssets::HasScene(std::string_view name) const {
    std::error_code error;
    // The path check comes first because Resolve throws on a bad name, while this query just
    // answers false.
    return IsContentPath(name) && std::filesystem::is_regular_file(Resolve("Scenes/" + std::string(name)), error);
}

std::vector<std::shared_ptr<GameObject>> ContentAssets::ReadScene(std::string_view name) {
    std::string where = "Scenes/" + std::string(name);
    LoadLayerNames();
    FixtureContext context(where);
    PrepareContext(context);
    return FixtureReader::ReadSceneRoots(ReadDocument(Resolve(where), where), context);
}

void ContentAssets::LoadLayerNames() {
    if (_layersRead) return;
    // Set before the file is looked up, so a missing file is not probed again until SetRoot clears
    // the flag.
    _layersRead = true;
    auto file = Resolve("Settings/Layers");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    auto document = ReadDocument(file, "Settings/Layers");
    FixtureContext context("Settings/Layers");
    if (!document.is_object() || document.value("kind", "") != "layers" || !document.contains("names") ||
        !document["names"].is_object()) {
        context.Fail("expected {\"kind\": \"layers\", \"names\": {...}}");
    }
    std::array<std::string, 32> names;
    for (const auto& [key, value] : document["names"].items()) {
        int layer = -1;
        try {
            size_t used = 0;
            layer = std::stoi(key, &used);
            // The whole key must be a number: "8x" parses as 8 but uses one character of two, so
            // it is refused. Keys that std::stoi rejects by throwing leave the layer at -1 and
            // fail the same check.
            if (used != key.size()) layer = -1;
        } catch (const std::exception&) {
        }
        if (layer < 0 || layer > 31 || !value.is_string()) context.Fail("a layer is a number from 0 to 31 with a text name");
        names[static_cast<size_t>(layer)] = value.get<std::string>();
    }
    LayerMask::SetNames(names);
}

void ContentAssets::PrepareContext(FixtureContext& context) {
    // The lambda captures this, so the context must not outlive the ContentAssets that prepared
    // it.
    context.findResource = [this](const std::string& name) { return LoadObject("Resources/" + name); };
    context.findAsset = [](const std::string& reference) -> std::shared_ptr<Object> {
        // Only the first colon separates, so "ui:icons/a:b" asks the bundle "ui" for "icons/a:b".
        size_t colon = reference.find(':');
        if (colon == std::string::npos) return nullptr;
        return AssetBundle::FindLoadedAsset(reference.substr(0, colon), reference.substr(colon + 1));
    };
}

}  // namespace platform
