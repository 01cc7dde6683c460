#pragma once

#include "Resource/ResourceGroupBase.h"

namespace quorvex {

// A gear or gear-weight definition: one gear item.
class GearResourceGroup final : public ResourceGroupBase {};

}  // namespace quorvex
