#pragma once

namespace quorvex {

struct RemoveOverriderResponse {};

}  // namespace quorvex
