#pragma once

namespace quorvex {

struct ReparentOverriderResponse {};

}  // namespace quorvex
