#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

// What one read found at a node: its key, its value (null when nothing is there) and its children
// in the read's order (by key for a plain read, by the query's order for a query).
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, nlohmann::ordered_json value);
    // A query result: the selected children in query order.
    DataSnapshot(std::string key, std::vector<DataSnapshot> children);

    const std::string& Key() const { return _key; }
    const nlohmann::ordered_json& Value() const { return _value; }
    bool Exists() const { return !_value.is_null(); }
    bool HasChildren() const { return !_children.empty(); }
    size_t ChildrenCount() const { return _children.size(); }
    const std::vector<DataSnapshot>& Children() const { return _children; }
    bool HasChild(const std::string& key) const;
    DataSnapshot Child(const std::string& key) const;

private:
    std::string _key;
    nlohmann::ordered_json _value;
    std::vector<DataSnapshot> _children;
};

}  // namespace platform
