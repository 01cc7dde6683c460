#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Counts by name, in the order each name first came, for at most a number of names: counts
// under further names go together into others(), so names that carry numbers cannot grow it
// without end.
class NameCounts {
public:
    struct Entry {
        std::string name;
        int64_t count = 0;
        bool operator==(const Entry&) const = default;
    };

    explicit NameCounts(size_t maxNames) : _maxNames(maxNames) {}

    void Add(const std::string& name, int64_t count = 1) {
        auto known = std::find_if(_named.begin(), _named.end(), [&](const Entry& e) { return e.name == name; });
        if (known != _named.end())
            known->count += count;
        else if (_named.size() < _maxNames)
            _named.push_back({name, count});
        else
            _others += count;
    }
    // Another's counts, its names in their order and its others among the others.
    void Add(const NameCounts& other) {
        for (const Entry& entry : other._named) Add(entry.name, entry.count);
        _others += other._others;
    }

    const std::vector<Entry>& named() const { return _named; }
    int64_t others() const { return _others; }
    int64_t total() const {
        int64_t total = _others;
        for (const Entry& entry : _named) total += entry.count;
        return total;
    }

private:
    size_t _maxNames;
    std::vector<Entry> _named;
    int64_t _others = 0;
};

}  // namespace platform
