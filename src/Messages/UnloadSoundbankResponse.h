#pragma once

namespace quorvex {

struct UnloadSoundbankResponse {};

}  // namespace quorvex
