#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

// What one read found at a node: its key, its value (null when nothing is there) and its children
// in the read's order (by key for a plain read, by the query's order for a query). The side not
// given at construction is made when first asked for (on the thread that reads the snapshot), so
// a query's records are not copied into a whole value nobody reads.
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, nlohmann::ordered_json value);
    // A query result: the selected children in query order.
    DataSnapshot(std::string key, std::vector<DataSnapshot> children);

    const std::string& Key() const { return _key; }
    const nlohmann::ordered_json& Value() const;
    bool Exists() const { return _hasValue ? !_value.is_null() : !_children.empty(); }
    bool HasChildren() const { return !Children().empty(); }
    size_t ChildrenCount() const { return Children().size(); }
    const std::vector<DataSnapshot>& Children() const;
    bool HasChild(const std::string& key) const;
    DataSnapshot Child(const std::string& key) const;

private:
    std::string _key;
    mutable nlohmann::ordered_json _value;
    mutable std::vector<DataSnapshot> _children;
    mutable bool _hasValue = true;
    mutable bool _hasChildren = true;
};

}  // namespace platform
