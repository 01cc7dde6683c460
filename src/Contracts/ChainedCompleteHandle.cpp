#include "Contracts/ChainedCompleteHandle.h"

#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

void ChainedCompleteHandle::AddCompleteHandle(std::shared_ptr<ICompleteHandle> completeHandle) {
    if (!completeHandle) throw platform::ArgumentNullException("completeHandle");
    _completeHandles.push_back(std::move(completeHandle));
}

void ChainedCompleteHandle::Complete() {
    // A handle that adds to the chain while it completes is kept for the next round.
    auto handles = _completeHandles;
    for (auto& handle : handles) handle->Complete();
}

}  // namespace quorvex
