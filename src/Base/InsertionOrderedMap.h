#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvex {

// A dictionary that iterates in insertion order and finds keys through a hash. Replacing a value
// keeps its place; erasing renumbers the entries behind it.
template <class Key, class Value, class Hash = std::hash<Key>>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    size_t Count() const { return _entries.size(); }
    bool Contains(const Key& key) const { return _index.contains(key); }
    const std::vector<Entry>& Entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    Value* Find(const Key& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const Value* Find(const Key& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    // Adds unless the key is there; answers whether it added.
    bool TryAdd(Key key, Value value) {
        if (_index.contains(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    void Set(Key key, Value value) {
        if (Value* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        TryAdd(std::move(key), std::move(value));
    }

    bool Erase(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const size_t at = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [entryKey, position] : _index) {
            if (position > at) --position;
        }
        return true;
    }

private:
    std::vector<Entry> _entries;
    std::unordered_map<Key, size_t, Hash> _index;
};

}  // namespace quorvex
