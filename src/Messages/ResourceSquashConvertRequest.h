#pragma once

#include <memory>

#include "Contracts/IResourceGroup.h"

namespace quorvex {

// Answered by ResourceConverterSystem.
struct ResourceSquashConvertRequest {
    std::shared_ptr<IResourceGroup> resources;
};

}  // namespace quorvex
