#pragma once

#include "Resource/ResourceGroupBase.h"

namespace quorvex {

// The whole parsed text, and the conversion part of a dynamic definition.
class SimpleResourceGroup final : public ResourceGroupBase {};

}  // namespace quorvex
