#pragma once

#include <memory>

#include "Contracts/ICompleteHandle.h"

namespace quorvex {

class IChainedCompleteHandle : public ICompleteHandle {
public:
    virtual void AddCompleteHandle(std::shared_ptr<ICompleteHandle> completeHandle) = 0;
};

}  // namespace quorvex
