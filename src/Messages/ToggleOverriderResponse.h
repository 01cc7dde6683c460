#pragma once

namespace quorvex {

struct ToggleOverriderResponse {};

}  // namespace quorvex
