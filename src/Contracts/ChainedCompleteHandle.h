#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Contracts/IChainedCompleteHandle.h"

namespace quorvex {

// Completes every collected handle, in the order added, once: a later completion completes only
// the handles added since. Duplicates are kept and completed again.
class ChainedCompleteHandle final : public IChainedCompleteHandle {
public:
    // Null raises ArgumentNullException.
    void AddCompleteHandle(std::shared_ptr<ICompleteHandle> completeHandle) override;
    // A failing handle stops the chain; the failure passes on to the caller, and that handle and
    // the ones after it stay for the next completion.
    void Complete() override;

private:
    std::vector<std::shared_ptr<ICompleteHandle>> _completeHandles;
    // How many of the collected handles have been completed.
    size_t _completed = 0;
};

}  // namespace quorvex
