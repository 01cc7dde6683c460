/*
 * Returns the group that results from a squash conversion; the pointer is null until set.
 */
#pragma once

#include <memory>

#include "Contracts/IResourceGroup.h"

namespace quorvex {

struct ResourceSquashConvertResponse {
    std::shared_ptr<IResourceGroup> resources;
};

}  // namespace quorvex
