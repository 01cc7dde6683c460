#pragma once

#include <utility>

namespace quorvex {

class DictionaryExtension {
public:
    // Moves the value of the old key under the new key, replacing what the new key held.
    template <class Map, class Key>
    static bool ChangeKey(Map& dictionary, const Key& oldKey, const Key& newKey) {
        auto entry = dictionary.find(oldKey);
        if (entry == dictionary.end()) return false;
        auto value = std::move(entry->second);
        dictionary.erase(entry);
        if (auto existing = dictionary.find(newKey); existing != dictionary.end()) existing->second = std::move(value);
        else dictionary.emplace(newKey, std::move(value));
        return true;
    }
};

}  // namespace quorvex
