/*
 * Builds detached object trees and configuration assets from parsed JSON, strictly: unknown
 * members, wrong types and missing required members go to context.Fail, which is expected not to
 * return. ReadAsset picks the reader by kind; prefabs and scenes descend through ReadNode, which
 * reads a node's transform, components and children in turn. The context travels through every
 * step, collecting ids, tracking the current place for error messages and holding references back.
 * ResolveDeferred must therefore run after the objects are built, and config checks run after
 * that.
 */
#include "platform/assets/FixtureReader.h"

#include <map>
#include <string>
#include <vector>

#include "platform/json/Json.h"

#include "platform/assets/AssetKinds.h"
#include "platform/assets/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

namespace platform {
namespace {

// Filled by static registrations as libraries load, read as content is.
std::map<std::string, std::vector<FixtureReader::ConfigCheck>>& ConfigChecks() {
    // Built on first use, so a registration made by another file's static initialiser finds it
    // ready whatever the initialisation order.
    static std::map<std::string, std::vector<FixtureReader::ConfigCheck>> checks;
    return checks;
}


// Returns a reference into the document, valid only as long as the document is. Dereferencing the
// iterator relies on Fail throwing for a missing key.
const JsonValue& Member(const JsonValue& object, const char* key, FixtureContext& context) {
    auto it = object.find(key);
    if (it == object.end()) context.Fail(std::string("missing \"") + key + "\"");
    return *it;
}

std::string Text(const JsonValue& object, const char* key, FixtureContext& context) {
    const JsonValue& value = Member(object, key, context);
    if (!value.is_string()) context.Fail(std::string("\"") + key + "\" must be a text");
    return value.get<std::string>();
}

void ExpectKind(const JsonValue& document, const char* kind, FixtureContext& context) {
    if (!document.is_object()) context.Fail("expected a JSON object");
    if (Text(document, "kind", context) != kind) context.Fail(std::string("expected the kind \"") + kind + "\"");
}

// Refuses a misspelling such as "positon", which would otherwise be ignored and leave a default
// value in place.
void OnlyKnownKeys(const JsonValue& object, std::initializer_list<const char*> keys, FixtureContext& context) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* allowed : keys) known = known || key == allowed;
        if (!known) context.Fail("unknown member \"" + key + "\"");
    }
}

// An absent member leaves the value untouched, so whatever the caller put there serves as the
// default. The scope adds the key to the error location only while that member is read.
template <typename V>
void ReadIfPresent(const JsonValue& object, const char* key, V& value, FixtureContext& context) {
    auto it = object.find(key);
    if (it == object.end()) return;
    FixtureContext::Scope scope(context, key);
    FieldCodec<V>::Read(*it, value, context);
}

void ReadTransform(const JsonValue& json, Transform& transform, FixtureContext& context) {
    FixtureContext::Scope scope(context, "transform");
    OnlyKnownKeys(json, {"position", "rotation", "scale"}, context);
    // Starting from the current values lets a document give only some members: with just
    // "position", rotation and scale are written back as they were.
    Vector3 position = transform.localPosition(), scale = transform.localScale();
    Quaternion rotation = transform.localRotation();
    ReadIfPresent(json, "position", position, context);
    ReadIfPresent(json, "rotation", rotation, context);
    ReadIfPresent(json, "scale", scale, context);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

void ReadRect(const JsonValue& json, RectTransform& rect, FixtureContext& context) {
    FixtureContext::Scope scope(context, "rect");
    OnlyKnownKeys(json, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "z", "rotation", "scale"},
                  context);
    ReadIfPresent(json, "anchorMin", rect.anchorMin, context);
    ReadIfPresent(json, "anchorMax", rect.anchorMax, context);
    ReadIfPresent(json, "pivot", rect.pivot, context);
    ReadIfPresent(json, "anchoredPosition", rect.anchoredPosition, context);
    ReadIfPresent(json, "sizeDelta", rect.sizeDelta, context);
    // Unlike the other members, an absent z resets to 0 instead of keeping the current value.
    float z = 0.0f;
    ReadIfPresent(json, "z", z, context);
    // Only z is taken from the document here; x and y are written back as the rect reports them
    // once its anchors, pivot, position and size are set.
    Vector3 local = rect.localPosition();
    rect.SetLocalPosition({local.x, local.y, z});
    Quaternion rotation = rect.localRotation();
    Vector3 scale = rect.localScale();
    ReadIfPresent(json, "rotation", rotation, context);
    ReadIfPresent(json, "scale", scale, context);
    rect.SetLocalRotation(rotation);
    rect.SetLocalScale(scale);
}

// Accepts a name or a number. A text is looked up only as a name, so "8" in quotes needs a layer
// called "8", while a bare 8 is range-checked and used directly.
int ReadLayer(const JsonValue& json, FixtureContext& context) {
    FixtureContext::Scope scope(context, "layer");
    if (json.is_string()) {
        int layer = LayerMask::NameToLayer(json.get<std::string>());
        if (layer < 0) context.Fail("no layer is named \"" + json.get<std::string>() + "\"");
        return layer;
    }
    int layer = 0;
    FieldCodec<int>::Read(json, layer, context);
    if (layer < 0 || layer > 31) context.Fail("a layer is a number from 0 to 31");
    return layer;
}

void ReadComponent(const JsonValue& entry, GameObject& object, FixtureContext& context) {
    if (!entry.is_object()) context.Fail("a component must be an object");
    std::string typeName = Text(entry, "type", context);
    FixtureContext::Scope scope(context, "component " + typeName);
    const ObjectType* type = ObjectType::Find(typeName);
    // Component and config types share one registry, so the kind must be checked too: the name of
    // a config type is found but refused here.
    if (!type || type->kind() != ObjectKind::ScriptComponent) context.Fail("unknown component type \"" + typeName + "\"");
    if (!type->CanCreate()) context.Fail("the component type \"" + typeName + "\" cannot be made from content");
    Component* component = object.AddComponent(*type);
    if (auto it = entry.find("id"); it != entry.end()) {
        if (!it->is_string()) context.Fail("\"id\" must be a text");
        // The context keeps a raw pointer, since the component belongs to its object; the tree has
        // to stay alive until references are resolved.
        context.AddLocal(it->get<std::string>(), component);
    }
    if (auto it = entry.find("enabled"); it != entry.end()) {
        bool enabled = true;
        FieldCodec<bool>::Read(*it, enabled, context);
        component->SetEnabled(enabled);
    }
    // A component's fields sit beside its own members in the same JSON object, so the three
    // already handled above are named here to keep them from being taken for fields.
    type->fields().Read(type->OwnerOf(component), entry, context, {"type", "id", "enabled"});
}

}  // namespace

// Calls itself for each child, so the recursion is as deep as the document nests; the depth limit
// in ContentJson::Parse bounds it for documents parsed there. Ids go into the shared context,
// which lets references cross between branches of the tree.
std::shared_ptr<GameObject> FixtureReader::ReadNode(const JsonValue& node, FixtureContext& context) {
    if (!node.is_object()) context.Fail("a node must be an object");
    std::string name = Text(node, "name", context);
    FixtureContext::Scope scope(context, "node \"" + name + "\"");
    OnlyKnownKeys(node, {"name", "id", "active", "layer", "tag", "transform", "rect", "components", "children"}, context);
    if (node.contains("transform") && node.contains("rect")) context.Fail("a node has a transform or a rect, not both");

    // The kind of transform is chosen at creation, which is why the two members are ruled out
    // together beforehand. A node with neither gets a plain transform.
    auto object = GameObject::CreateDetached(name, node.contains("rect") ? TransformKind::Rect : TransformKind::Plain);
    if (auto it = node.find("id"); it != node.end()) {
        if (!it->is_string()) context.Fail("\"id\" must be a text");
        context.AddLocal(it->get<std::string>(), object.get());
    }
    if (auto it = node.find("layer"); it != node.end()) object->SetLayer(ReadLayer(*it, context));
    ReadIfPresent(node, "tag", object->tag, context);
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(*it, *object->transform(), context);
    if (auto it = node.find("rect"); it != node.end()) ReadRect(*it, *object->rectTransform(), context);
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) context.Fail("\"components\" must be a list");
        for (const auto& entry : *it) ReadComponent(entry, *object, context);
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) context.Fail("\"children\" must be a list");
        for (const auto& childNode : *it) {
            auto child = ReadNode(childNode, context);
            // The local shared_ptr ends with this iteration, so the link to the parent is what
            // keeps the child alive.
            child->transform()->SetParent(object->transform(), false);
        }
    }
    // Applied last, so the state changes on a node that already has its components and children.
    if (auto it = node.find("active"); it != node.end()) {
        bool active = true;
        FieldCodec<bool>::Read(*it, active, context);
        object->SetActive(active);
    }
    return object;
}

std::shared_ptr<GameObject> FixtureReader::ReadPrefab(const JsonValue& document, FixtureContext& context) {
    ExpectKind(document, "prefab", context);
    OnlyKnownKeys(document, {"kind", "name", "root"}, context);
    std::string name = Text(document, "name", context);
    auto root = ReadNode(Member(document, "root", context), context);
    // The document's name replaces the root node's own: a prefab "Gear" whose root is named "Root"
    // comes out as "Gear". The root must still carry a name, since ReadNode requires one.
    root->name = name;
    // Waits until the whole tree stands, so a reference can point to a node or component that
    // comes later in the document.
    context.ResolveDeferred();
    return root;
}

std::vector<std::shared_ptr<GameObject>> FixtureReader::ReadSceneRoots(const JsonValue& document, FixtureContext& context) {
    ExpectKind(document, "scene", context);
    OnlyKnownKeys(document, {"kind", "name", "roots"}, context);
    const JsonValue& roots = Member(document, "roots", context);
    if (!roots.is_array()) context.Fail("\"roots\" must be a list");
    std::vector<std::shared_ptr<GameObject>> built;
    for (const auto& node : roots) built.push_back(ReadNode(node, context));
    // One call after all roots are built, with one context for them all, lets a node under one
    // root refer to something under another.
    context.ResolveDeferred();
    return built;
}

// Checks for a type add up and run in the order they were added. The constant true result lets a
// registration serve as the initialiser of a static variable.
bool FixtureReader::AddConfigCheck(std::string typeName, ConfigCheck check) {
    ConfigChecks()[std::move(typeName)].push_back(std::move(check));
    return true;
}

std::shared_ptr<DataAsset> FixtureReader::ReadConfig(const JsonValue& document, FixtureContext& context) {
    ExpectKind(document, "config", context);
    OnlyKnownKeys(document, {"kind", "type", "name", "fields"}, context);
    std::string typeName = Text(document, "type", context);
    const ObjectType* type = ObjectType::Find(typeName);
    if (!type || type->kind() != ObjectKind::DataAsset || !type->CanCreate()) {
        context.Fail("unknown config type \"" + typeName + "\"");
    }
    // The kind check above is what makes this unchecked cast valid.
    auto asset = std::static_pointer_cast<DataAsset>(type->Create());
    asset->name = Text(document, "name", context);
    FixtureContext::Scope scope(context, "config " + asset->name);
    // "fields" may be left out; the asset then keeps its constructed values and still goes through
    // the checks below.
    if (auto it = document.find("fields"); it != document.end()) type->fields().Read(type->OwnerOf(asset.get()), *it, context);
    context.ResolveDeferred();
    // Runs after references are resolved, so a check can follow them. For a type without checks,
    // the lookup adds an empty list and the loop does nothing.
    for (const auto& check : ConfigChecks()[typeName]) check(*asset, context);
    return asset;
}

std::shared_ptr<Object> FixtureReader::ReadAsset(const JsonValue& document, FixtureContext& context) {
    if (!document.is_object()) context.Fail("expected a JSON object");
    std::string kind = Text(document, "kind", context);
    // The built-in kinds are tested first, so a reader registered as "prefab" or "config" is not
    // reached from here. "scene" has no branch of its own, since scenes are read through
    // ReadSceneRoots.
    if (kind == "prefab") return ReadPrefab(document, context);
    if (kind == "config") return ReadConfig(document, context);
    const AssetKinds::Reader* reader = AssetKinds::Find(kind);
    if (!reader) context.Fail("unknown asset kind \"" + kind + "\"");
    auto asset = (*reader)(document, context);
    // Registered readers get their references resolved here, whereas ReadPrefab and ReadConfig do
    // it themselves.
    context.ResolveDeferred();
    return asset;
}

}  // namespace platform
