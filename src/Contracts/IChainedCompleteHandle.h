/*
 * Extends a completion handle so that further completion handles can be attached to it through
 * shared pointers.
 */
#pragma once

#include <memory>

#include "Data/Presentation/ICompleteHandle.h"

namespace quorvex {

class IChainedCompleteHandle : public ICompleteHandle {
public:
    virtual void AddCompleteHandle(std::shared_ptr<ICompleteHandle> completeHandle) = 0;
};

}  // namespace quorvex
