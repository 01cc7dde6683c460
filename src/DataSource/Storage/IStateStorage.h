#pragma once

namespace quorvex {

// One stored record of type T in the persistent-data folder.
template <typename T>
class IStateStorage {
public:
    virtual ~IStateStorage() = default;

    virtual bool Has() = 0;
    // Replaces any stored record.
    virtual void Store(const T& record) = 0;
    virtual void Clear() = 0;
    virtual T Fetch() = 0;
};

}  // namespace quorvex
