/*
 * Reads asset bundles from JSON, keeps them registered while they are loaded, and finds or unloads
 * their assets. The loading forms all end in LoadFromBytesNow, which has Read build the whole
 * bundle and registers it only if that succeeds and its name is free. The task forms first wait
 * for the beginning of a frame and then do the same work in one go. Unloading empties the bundle,
 * marks it destroyed and takes it out of the shared LoadedAssetBundles list. Pack writes the
 * format that Read expects.
 */
#include "platform/assets/AssetBundle.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/json/Json.h"

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/assets/ContentJson.h"
#include "platform/assets/FixtureReader.h"
#include "platform/assets/LoadedAssetBundles.h"
#include "platform/log/Log.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace platform {
namespace {


// Returns a reference into the given object, so that object must outlive the result.
const JsonValue& Require(const JsonValue& object, const char* key, const char* what) {
    auto it = object.find(key);
    if (it == object.end()) throw InvalidDataException(std::string("bundle: missing \"") + key + "\" in " + what);
    return *it;
}

std::string RequireText(const JsonValue& object, const char* key, const char* what) {
    const JsonValue& value = Require(object, key, what);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        throw InvalidDataException(std::string("bundle: \"") + key + "\" in " + what + " must be a non-empty text");
    }
    return value.get<std::string>();
}

}  // namespace

AssetBundle::AssetBundle() = default;
AssetBundle::~AssetBundle() = default;

Task<> AssetBundle::NextBegin() { co_await NextFrame(Phase::Begin); }

std::shared_ptr<AssetBundle> AssetBundle::Read(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    JsonValue document = ContentJson::Parse(text, "bundle", maxBytes, maxDepth);
    if (!document.is_object()) throw InvalidDataException("bundle: expected a JSON object");
    if (RequireText(document, "format", "the bundle") != "quorvex-bundle") throw InvalidDataException("bundle: unknown format");
    const JsonValue& version = Require(document, "version", "the bundle");
    // The type is tested before the value is read, so a version given as the text "1" ends in this
    // message and not in a conversion error.
    if (!version.is_number_integer() || version.get<int64_t>() != 1) throw InvalidDataException("bundle: unsupported version");
    for (const auto& [key, value] : document.items()) {
        if (key != "format" && key != "version" && key != "name" && key != "assets") {
            throw InvalidDataException("bundle: unknown member \"" + key + "\"");
        }
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_name = RequireText(document, "name", "the bundle");
    const JsonValue& assets = Require(document, "assets", "the bundle");
    if (!assets.is_array()) throw InvalidDataException("bundle: \"assets\" must be a list");
    if (assets.size() > maxAssets) throw InvalidDataException("bundle: too many assets");

    std::set<std::string, std::less<>> paths;
    for (const auto& entry : assets) {
        // Exactly three members, together with the three required names read below, leaves no room
        // for an unknown one.
        if (!entry.is_object() || entry.size() != 3) {
            throw InvalidDataException("bundle: an asset is {\"path\", \"type\", \"data\"}");
        }
        std::string path = RequireText(entry, "path", "an asset");
        std::string type = RequireText(entry, "type", "an asset");
        // Find stops at the first match, so a second asset with the same path could never be
        // reached.
        if (!paths.insert(path).second) throw InvalidDataException("bundle: the path \"" + path + "\" appears twice");

        FixtureContext context(bundle->_name + ":" + path);
        ContentAssets::Current().PrepareContext(context);
        // PrepareContext has to run first: the lookup it leaves in the context is saved here and
        // still serves references that point outside this bundle.
        auto loadedElsewhere = context.findAsset;
        AssetBundle* self = bundle.get();
        context.findAsset = [self, loadedElsewhere](const std::string& reference) -> std::shared_ptr<Object> {
            size_t colon = reference.find(':');
            // This bundle is not registered yet, so its own references are answered directly. In a
            // bundle "main", "main:ui/icon" looks up "ui/icon", while "mainly:ui/icon" goes to the
            // other lookup because the whole prefix must match. Find sees only the entries
            // appended so far, so an asset must be listed after those it refers to.
            if (colon != std::string::npos && reference.compare(0, colon, self->_name) == 0) {
                return self->Find(std::string_view(reference).substr(colon + 1));
            }
            return loadedElsewhere(reference);
        };
        auto object = FixtureReader::ReadAsset(Require(entry, "data", "an asset"), context);
        if (!object || object->TypeName() != type) {
            throw InvalidDataException("bundle: the asset \"" + path + "\" is no " + type);
        }
        bundle->_assets.push_back({path, object});
    }
    return bundle;
}

ObjectRef<AssetBundle> AssetBundle::LoadFromBytesNow(std::span<const uint8_t> bytes) {
    std::shared_ptr<AssetBundle> bundle;
    try {
        bundle = Read(bytes);
    } catch (const Exception& e) {
        Log::Error("The asset bundle cannot be loaded: " + e.Message());
        return {};
    }
    auto& loaded = LoadedAssetBundles::Current();
    // The name is known only after reading. The bundle loaded first stays, and the new one is
    // dropped with an empty reference returned.
    if (loaded.Find(bundle->_name)) {
        Log::Error("The asset bundle '" + bundle->_name +
                   "' cannot be loaded because another bundle with the same name is already loaded.");
        return {};
    }
    loaded.Add(bundle);
    return bundle;
}

ObjectRef<AssetBundle> AssetBundle::LoadFromFileNow(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        Log::Error("The asset bundle file '" + path.string() + "' cannot be read.");
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // The span below only points at the bytes, so the text needs a named owner that lives through
    // the call.
    const std::string bytes = text.str();
    return LoadFromBytesNow(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The path is taken by value because the coroutine uses it only after a wait, when a caller's
// temporary would be gone. LoadFromBytes owns its bytes for the same reason.
Task<ObjectRef<AssetBundle>> AssetBundle::LoadFromFile(std::filesystem::path path) {
    co_await NextBegin();
    co_return LoadFromFileNow(path);
}

Task<ObjectRef<AssetBundle>> AssetBundle::LoadFromBytes(std::vector<uint8_t> bytes) {
    co_await NextBegin();
    co_return LoadFromBytesNow(bytes);
}

std::shared_ptr<Object> AssetBundle::Find(std::string_view path) const {
    for (const auto& asset : _assets) {
        // A destroyed asset keeps its entry, so AssetNames still lists its path while Find gives
        // null for it.
        if (asset.path == path) return asset.object->IsDestroyed() ? nullptr : asset.object;
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : _assets) names.push_back(asset.path);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // A second unload does nothing, so the assets are destroyed or handed over only once.
    if (IsDestroyed()) return;
    // Removal from the loaded list may drop the last other owner, so this reference keeps the
    // bundle alive until the function ends.
    auto self = shared_from_this();
    std::vector<std::shared_ptr<Object>> kept;
    for (auto& asset : _assets) {
        if (unloadAllLoadedObjects) Object::DestroyNow(asset.object.get());
        else kept.push_back(asset.object);
    }
    _assets.clear();
    MarkDestroyed();
    LoadedAssetBundles::Current().Remove(this, std::move(kept));
}

Task<> AssetBundle::UnloadAsync(bool unloadAllLoadedObjects) {
    // Holds the bundle in the coroutine across the wait. If it was unloaded meanwhile, the Unload
    // call returns at once.
    auto self = std::static_pointer_cast<AssetBundle>(shared_from_this());
    co_await NextBegin();
    self->Unload(unloadAllLoadedObjects);
}

// Destroying the bundle as an object takes its assets with it, unlike Unload(false).
void AssetBundle::DestroyImmediately() { Unload(true); }

// The result is a separate list, so a caller can unload bundles while walking through it.
std::vector<ObjectRef<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<ObjectRef<AssetBundle>> bundles;
    for (const auto& bundle : LoadedAssetBundles::Current().bundles()) bundles.emplace_back(bundle);
    return bundles;
}

std::shared_ptr<Object> AssetBundle::FindLoadedAsset(std::string_view bundle, std::string_view path) {
    AssetBundle* found = LoadedAssetBundles::Current().Find(bundle);
    // An unknown bundle and an unknown path both give null, so the caller cannot tell them apart.
    return found ? found->Find(path) : nullptr;
}

// Checks nothing itself: an empty name or a repeated path is refused only when the text is read.
// Entries keep their order, so those that others refer to must come first.
std::string AssetBundle::Pack(const std::string& name, const std::vector<Entry>& entries) {
    JsonValue document = {{"format", "quorvex-bundle"}, {"version", 1}, {"name", name}, {"assets", JsonValue::array()}};
    for (const auto& entry : entries) {
        JsonValue asset = JsonValue::object();
        asset["path"] = entry.path;
        asset["type"] = entry.type;
        asset["data"] = entry.data;
        document["assets"].push_back(std::move(asset));
    }
    return document.dump();
}

}  // namespace platform
