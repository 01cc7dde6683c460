#include "platform/kits/clouddb/DataSnapshot.h"

#include <algorithm>

namespace platform {

DataSnapshot::DataSnapshot(std::string key, nlohmann::ordered_json value) : _key(std::move(key)), _value(std::move(value)) {
    if (!_value.is_object()) return;
    for (const auto& [childKey, child] : _value.items()) _children.emplace_back(childKey, child);
    std::sort(_children.begin(), _children.end(), [](const DataSnapshot& a, const DataSnapshot& b) { return a._key < b._key; });
}

DataSnapshot::DataSnapshot(std::string key, std::vector<DataSnapshot> children)
    : _key(std::move(key)), _children(std::move(children)) {
    if (_children.empty()) return;
    _value = nlohmann::ordered_json::object();
    // A query's children have distinct keys: appending skips a search per child.
    auto& members = _value.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(_children.size());
    for (const auto& child : _children) members.emplace_back(child._key, child._value);
}

bool DataSnapshot::HasChild(const std::string& key) const {
    return std::any_of(_children.begin(), _children.end(), [&](const DataSnapshot& c) { return c._key == key; });
}

DataSnapshot DataSnapshot::Child(const std::string& key) const {
    for (const auto& child : _children) {
        if (child._key == key) return child;
    }
    return DataSnapshot(key, nullptr);
}

}  // namespace platform
