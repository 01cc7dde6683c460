#include "Contracts/ChainedCompleteHandle.h"

#include <utility>

namespace quorvex {

void ChainedCompleteHandle::AddCompleteHandle(std::shared_ptr<ICompleteHandle> completeHandle) {
    _completeHandles.push_back(std::move(completeHandle));
}

void ChainedCompleteHandle::Complete() {
    // A handle that adds to the chain while it completes is kept for the next round.
    auto handles = _completeHandles;
    for (auto& handle : handles) handle->Complete();
}

}  // namespace quorvex
