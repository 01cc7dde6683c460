#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

namespace platform {

namespace detail {

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) return std::string(key);
    else if constexpr (requires { ToString(key); }) return std::string(ToString(key));  // enum names, found by ADL
    else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else return std::to_string(key);
}

}  // namespace detail

// The designer-set table: a dictionary stored as two parallel lists of keys and values, in the
// order they were written.
template <typename K, typename V, typename Hash = std::hash<K>>
class SerializableDictionary {
public:
    SerializableDictionary() = default;
    SerializableDictionary(std::vector<K> keys, std::vector<V> values) {
        if (keys.size() != values.size())
            throw ArgumentException("The key and value lists differ in length.", "values");
        for (size_t i = 0; i < keys.size(); ++i) Set(std::move(keys[i]), std::move(values[i]));
    }

    bool ContainsKey(const K& key) const { return _index.count(key) != 0; }
    size_t Count() const { return _keys.size(); }
    const std::vector<K>& Keys() const { return _keys; }
    const std::vector<V>& Values() const { return _values; }

    const V& At(const K& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) throw KeyNotFoundException("Key " + detail::KeyText(key) + " not found.");
        return _values[it->second];
    }
    const V& operator[](const K& key) const { return At(key); }

    bool TryGetValue(const K& key, V& value) const {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        value = _values[it->second];
        return true;
    }

    // Replaces a present key's value, else appends.
    void Set(K key, V value) {
        auto it = _index.find(key);
        if (it != _index.end()) {
            _values[it->second] = std::move(value);
            return;
        }
        _index.emplace(key, _keys.size());
        _keys.push_back(std::move(key));
        _values.push_back(std::move(value));
    }

    // Present keys take the other's values; new keys are added in its order.
    void Merge(const SerializableDictionary& other) {
        for (size_t i = 0; i < other._keys.size(); ++i) Set(other._keys[i], other._values[i]);
    }

    // A plain dictionary with the same entries.
    std::unordered_map<K, V, Hash> Clone() const {
        std::unordered_map<K, V, Hash> copy;
        for (size_t i = 0; i < _keys.size(); ++i) copy.emplace(_keys[i], _values[i]);
        return copy;
    }

private:
    std::vector<K> _keys;
    std::vector<V> _values;
    std::unordered_map<K, size_t, Hash> _index;
};

}  // namespace platform
