#pragma once

#include <memory>

#include "src/Contracts/IResourceGroup.h"

namespace quorvex {

struct ResourceSquashConvertResponse {
    std::shared_ptr<IResourceGroup> resources;
};

}  // namespace quorvex
