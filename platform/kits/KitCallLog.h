#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/kits/KitCall.h"

namespace platform {

// The latest calls a stand-in kit got, oldest first, and how many older ones it let go. The game
// runs for days against these kits, so an unbounded record would grow with every event; tests look
// at a handful of recent calls.
template <typename T = KitCall>
class KitCallLog {
public:
    // Far more than any test or a look at a session's recent traffic needs, and small enough
    // (an event's JSON runs to a few hundred bytes) that a day of play keeps well under a megabyte.
    static constexpr size_t DefaultCap = 256;

    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;
    using iterator = const_iterator;
    using size_type = size_t;

    explicit KitCallLog(size_t cap = DefaultCap) : _cap(cap) {}

    void push_back(T entry) {
        _entries.push_back(std::move(entry));
        if (_entries.size() > _cap) {
            _entries.pop_front();
            ++_dropped;
        }
    }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const T& operator[](size_t index) const { return _entries[index]; }
    const T& front() const { return _entries.front(); }
    const T& back() const { return _entries.back(); }
    // Calls let go to stay at the cap; with size(), every call made.
    uint64_t dropped() const { return _dropped; }

    friend bool operator==(const KitCallLog& log, const std::vector<T>& entries) {
        return log._entries.size() == entries.size() &&
               std::equal(entries.begin(), entries.end(), log._entries.begin());
    }

private:
    size_t _cap;
    std::deque<T> _entries;
    uint64_t _dropped = 0;
};

}  // namespace platform
