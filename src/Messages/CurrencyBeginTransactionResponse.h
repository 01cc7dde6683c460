#pragma once

#include <memory>

#include "Contracts/ICompleteHandle.h"

namespace quorvex {

struct CurrencyBeginTransactionResponse {
    bool approved = false;
    std::shared_ptr<ICompleteHandle> handle;
};

}  // namespace quorvex
