/*
 * Asks for a minimum and a maximum to be converted together, with a format type for the text in
 * the answer.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Contracts/IResourceGroup.h"
#include "Contracts/IResourceItem.h"
#include "Data/Presentation/ResourceFormatType.h"

namespace quorvex {

// Answered by ResourceConverterSystem.
struct AllowanceRandomRangeConvertRequest {
    std::shared_ptr<IResourceItem> resourceItem;
    std::shared_ptr<IResourceGroup> resourceGroup;
    int64_t min = 0;
    int64_t max = 0;
    ResourceFormatType formatType{};
};

}  // namespace quorvex
