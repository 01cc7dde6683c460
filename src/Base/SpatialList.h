#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// An ordered list of scene components with proximity queries. There is no index: every query is
// one pass that reads the positions as they are at that moment, so moving items need no upkeep.
// Distance queries skip items that are gone; list operations and predicates see every item.
// Distances are compared squared, in single precision.
template <typename T>
class SpatialList {
public:
    using Item = platform::ObjectRef<T>;
    using Predicate = std::function<bool(const Item&)>;

    explicit SpatialList(bool just2D) : _just2D(just2D) {}

    int32_t Count() const { return static_cast<int32_t>(_items.size()); }
    const Item& operator[](int32_t index) const {
        if (index < 0 || index >= Count()) throw platform::ArgumentOutOfRangeException("index");
        return _items[static_cast<size_t>(index)];
    }

    void Add(Item item) { _items.push_back(std::move(item)); }
    void AddAll(const std::vector<Item>& items) { _items.insert(_items.end(), items.begin(), items.end()); }
    void RemoveAt(int32_t index) {
        if (index >= 0 && index < Count()) _items.erase(_items.begin() + index);
    }
    void Clear() { _items.clear(); }
    void RemoveAll(const Predicate& predicate) { std::erase_if(_items, predicate); }

    SpatialList FindAll(const Predicate& predicate) const {
        SpatialList found(_just2D);
        for (const Item& item : _items) {
            if (predicate(item)) found.Add(item);
        }
        return found;
    }
    std::optional<Item> Find(const Predicate& predicate) const {
        for (const Item& item : _items) {
            if (predicate(item)) return item;
        }
        return std::nullopt;
    }
    int32_t CountAll(const Predicate& predicate) const {
        return static_cast<int32_t>(std::count_if(_items.begin(), _items.end(), predicate));
    }
    std::vector<Item> ToList() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    // Positions are read at query time.
    void UpdatePositions() {}
    void UpdatePositions(float /*rate*/) {}

    // The nearest live item; of equal distances the earlier one. None for an empty list.
    Item FindClosest(platform::Vector3 position) const { return Closest(position, nullptr); }
    Item FindClosestWhere(platform::Vector3 position, const Predicate& predicate) const {
        return Closest(position, &predicate);
    }

    // At most k live items, nearest first; equal distances keep list order, also at the cut-off.
    std::vector<Item> FindKNearest(platform::Vector3 position, int32_t k) const {
        if (k <= 0 || _items.empty()) return {};
        std::vector<std::pair<float, const Item*>> nearest;
        nearest.reserve(std::min<size_t>(static_cast<size_t>(k), _items.size()));
        const auto byDistance = [](float d, const std::pair<float, const Item*>& entry) { return d < entry.first; };
        for (const Item& item : _items) {
            const T* component = item.Get();
            if (!component) continue;
            const float d = DistanceSquared(position, component);
            if (static_cast<int32_t>(nearest.size()) >= k) {
                if (!(nearest.back().first > d)) continue;
                nearest.pop_back();
            }
            // Behind every kept item of a distance less than or equal to d.
            nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), d, byDistance), {d, &item});
        }
        std::vector<Item> result;
        result.reserve(nearest.size());
        for (const auto& entry : nearest) result.push_back(*entry.second);
        return result;
    }
    std::vector<Item> FindClosestN(platform::Vector3 position, int32_t n) const { return FindKNearest(position, n); }

    // Live items at most maxDistance away, in list order; none for a maxDistance of 0 or less.
    std::vector<Item> FindWithinDistance(platform::Vector3 position, float maxDistance) const {
        return Within(position, maxDistance, nullptr);
    }
    std::vector<Item> FindWithinDistanceWhere(platform::Vector3 position, float maxDistance,
                                              const Predicate& predicate) const {
        return Within(position, maxDistance, &predicate);
    }
    bool AnyWithinDistance(platform::Vector3 position, float maxDistance) const {
        if (maxDistance <= 0) return false;
        const float limit = maxDistance * maxDistance;
        for (const Item& item : _items) {
            const T* component = item.Get();
            if (component && DistanceSquared(position, component) <= limit) return true;
        }
        return false;
    }

    // The largest finite float when no item is live.
    float GetClosestDistanceSquared(platform::Vector3 position) const {
        float best = std::numeric_limits<float>::max();
        for (const Item& item : _items) {
            const T* component = item.Get();
            if (component) best = std::min(best, DistanceSquared(position, component));
        }
        return best;
    }

private:
    float DistanceSquared(platform::Vector3 p, const T* component) const {
        const platform::Vector3 q = component->transform()->position();
        const float dx = p.x - q.x;
        const float dy = p.y - q.y;
        float d = dx * dx + dy * dy;
        if (!_just2D) {
            const float dz = p.z - q.z;
            d += dz * dz;
        }
        return d;
    }

    Item Closest(platform::Vector3 position, const Predicate* predicate) const {
        float best = std::numeric_limits<float>::max();
        const Item* closest = nullptr;
        for (const Item& item : _items) {
            const T* component = item.Get();
            if (!component || (predicate && !(*predicate)(item))) continue;
            const float d = DistanceSquared(position, component);
            if (d < best) {
                best = d;
                closest = &item;
            }
        }
        return closest ? *closest : Item();
    }

    std::vector<Item> Within(platform::Vector3 position, float maxDistance, const Predicate* predicate) const {
        std::vector<Item> found;
        if (maxDistance <= 0 || _items.empty()) return found;
        const float limit = maxDistance * maxDistance;
        for (const Item& item : _items) {
            const T* component = item.Get();
            if (!component || (predicate && !(*predicate)(item))) continue;
            if (DistanceSquared(position, component) <= limit) found.push_back(item);
        }
        return found;
    }

    std::vector<Item> _items;
    bool _just2D;
};

}  // namespace quorvex
