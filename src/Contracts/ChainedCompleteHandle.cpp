#include "Contracts/ChainedCompleteHandle.h"

#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

void ChainedCompleteHandle::AddCompleteHandle(std::shared_ptr<ICompleteHandle> completeHandle) {
    if (!completeHandle) throw platform::ArgumentNullException("completeHandle");
    _completeHandles.push_back(std::move(completeHandle));
}

// A completed transaction completed again would show its amount twice.
void ChainedCompleteHandle::Complete() {
    // A handle that adds to the chain while it completes is kept for the next round.
    const size_t end = _completeHandles.size();
    while (_completed < end) {
        std::shared_ptr<ICompleteHandle> handle = _completeHandles[_completed];
        handle->Complete();
        ++_completed;
    }
}

}  // namespace quorvex
