#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Exceptions.h"

#include "DataSource/Storage/IStateStorage.h"

namespace fakes {

// A stored record in memory that keeps every record stored, in order, in `stored` (Clear empties
// it); Fetch answers the last, and fails when there is none. `onStore` sees each record as it is
// stored, for a test that keeps a copy of parts the record only points to. With `fixed` set the
// storage always has that record and Fetch answers it, whatever is stored.
template <class T>
class StateStorage final : public quorvex::IStateStorage<T> {
public:
    std::vector<T> stored;
    std::function<void(const T&)> onStore;
    std::optional<T> fixed;

    bool Has() override { return fixed.has_value() || !stored.empty(); }
    void Store(const T& record) override {
        if (onStore) onStore(record);
        stored.push_back(record);
    }
    void Clear() override { stored.clear(); }
    T Fetch() override {
        if (fixed) return *fixed;
        if (stored.empty()) throw platform::InvalidOperationException("not stored");
        return stored.back();
    }
};

}  // namespace fakes
