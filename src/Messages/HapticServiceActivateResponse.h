#pragma once

namespace quorvex {

struct HapticServiceActivateResponse {};

}  // namespace quorvex
