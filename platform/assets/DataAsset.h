#pragma once

#include <functional>
#include <string>

#include "platform/scene/Object.h"

namespace platform {

class GameObject;

// A configuration asset read from content ({"kind": "config", "type", "name", "fields"}). A
// subclass describes its fields and registers its type name like a component does.
class DataAsset : public Object {
public:
    static constexpr ObjectKind StaticKind = ObjectKind::DataAsset;

    DataAsset() = default;
    DataAsset(const DataAsset& other) : Object(other), name(other.name) {}
    ObjectKind kind() const override { return ObjectKind::DataAsset; }

    std::string name;

    // The described fields whose declared type is a scene object reference, in declaration
    // order, with their current objects (nullptr when unset or destroyed).
    void ForEachObjectField(const std::function<void(const std::string& field, GameObject* object)>& visit) const;
    // The described fields whose declared type is a reference to a data asset.
    void ForEachDataAssetField(const std::function<void(const std::string& field, DataAsset* asset)>& visit) const;
};

}  // namespace platform
