#pragma once

#include <cstdint>
#include <string>

#include "Utils/AsyncResourceReferenceState.h"
#include "Utils/Result.h"

namespace quorvex {

// The shared handle of one resource being loaded or loaded. Its owner moves the state and
// counts the users; the reference only tells waiting states from settled ones.
template <typename T>
class AsyncResourceReference {
public:
    virtual ~AsyncResourceReference() = default;

    int32_t referenceCount = 0;
    AsyncResourceReferenceState state = AsyncResourceReferenceState::Pending;
    Result<T> result;
    std::string context;

    // On its way to a settled state: a user has to wait.
    bool IsAwaitable() const {
        return state == AsyncResourceReferenceState::Pending || state == AsyncResourceReferenceState::Loading ||
               state == AsyncResourceReferenceState::Unloading;
    }
    bool IsComplete() const { return !IsAwaitable(); }
};

}  // namespace quorvex
