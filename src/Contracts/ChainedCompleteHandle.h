#pragma once

#include <memory>
#include <vector>

#include "Contracts/IChainedCompleteHandle.h"

namespace quorvex {

// Completes every collected handle, in the order added, each time it is completed. Duplicates
// are kept and completed again.
class ChainedCompleteHandle final : public IChainedCompleteHandle {
public:
    // Null raises ArgumentNullException.
    void AddCompleteHandle(std::shared_ptr<ICompleteHandle> completeHandle) override;
    // A failing handle stops the chain; the failure passes on to the caller.
    void Complete() override;

private:
    std::vector<std::shared_ptr<ICompleteHandle>> _completeHandles;
};

}  // namespace quorvex
