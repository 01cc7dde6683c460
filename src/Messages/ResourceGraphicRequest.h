#pragma once

#include <string>

#include "Data/ResourceType.h"

namespace quorvex {

// Answered by ResourcePresenterSystem.
struct ResourceGraphicRequest {
    ResourceType resourceType{};
    std::string resourceId;
};

}  // namespace quorvex
