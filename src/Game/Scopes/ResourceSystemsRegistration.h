#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The game scope's resource parser and converter, over the content's gear list and allowance and
// rounding tables, the DataX sources and the scope's random source.
void RegisterResourceParserAndConverter(platform::ContainerBuilder& builder);

}  // namespace quorvex
