#pragma once

#include <string>

#include "Resource/ResourceGroupBase.h"

namespace quorvex {

// A dynamic definition: the one dynamic item and, as child groups, its conversion. The parser leaves
// the allowance name empty; the converter uses it, when set, for dynamic items.
class DynamicResourceGroup final : public ResourceGroupBase {
public:
    std::string AllowanceName;
};

}  // namespace quorvex
