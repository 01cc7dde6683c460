/*
 * Derives the side of a snapshot that its constructor was not given, the whole value or the child
 * list, on first request and then keeps it. Two flags tell which side is ready. Child lookups go
 * through Children(), so the first one on an object splits it into sorted children.
 */
#include "platform/kits/clouddb/DataSnapshot.h"

#include <algorithm>

namespace platform {

// Only an object has children to split out later; for null, a scalar or an array the empty list is
// already final.
DataSnapshot::DataSnapshot(std::string key, nlohmann::ordered_json value)
    : _key(std::move(key)), _value(std::move(value)), _hasChildren(!_value.is_object()) {}

// With no children the null value is final, so an empty result reads as missing and not as {}.
DataSnapshot::DataSnapshot(std::string key, std::vector<DataSnapshot> children)
    : _key(std::move(key)), _children(std::move(children)), _hasValue(_children.empty()) {}

const nlohmann::ordered_json& DataSnapshot::Value() const {
    if (_hasValue) return _value;
    _value = nlohmann::ordered_json::object();
    // A query's children have distinct keys: appending skips a search per child.
    auto& members = _value.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(_children.size());
    for (const auto& child : _children) members.emplace_back(child._key, child.Value());
    _hasValue = true;
    return _value;
}

const std::vector<DataSnapshot>& DataSnapshot::Children() const {
    if (_hasChildren) return _children;
    for (const auto& [childKey, child] : _value.items()) _children.emplace_back(childKey, child);
    std::sort(_children.begin(), _children.end(), [](const DataSnapshot& a, const DataSnapshot& b) { return a._key < b._key; });
    _hasChildren = true;
    return _children;
}

bool DataSnapshot::HasChild(const std::string& key) const {
    const auto& children = Children();
    return std::any_of(children.begin(), children.end(), [&](const DataSnapshot& c) { return c._key == key; });
}

DataSnapshot DataSnapshot::Child(const std::string& key) const {
    for (const auto& child : Children()) {
        if (child._key == key) return child;
    }
    return DataSnapshot(key, nullptr);
}

}  // namespace platform
