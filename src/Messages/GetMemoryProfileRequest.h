#pragma once

namespace quorvex {

struct GetMemoryProfileRequest {};

}  // namespace quorvex
