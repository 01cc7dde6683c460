#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The game scope's resource parser and converter, over the content's gear list and allowance and
// rounding tables, the DataX sources and the scope's random source.
void RegisterResourceParserAndConverter(platform::ContainerBuilder& builder);

// The game scope's resource presenter and reward presentation, over the content's looks, styles
// and presentation settings.
void RegisterResourcePresentation(platform::ContainerBuilder& builder);

}  // namespace quorvex
