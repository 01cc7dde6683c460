#pragma once

namespace quorvex {

struct ParentOverriderResponse {};

}  // namespace quorvex
