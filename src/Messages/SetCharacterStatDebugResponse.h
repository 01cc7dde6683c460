#pragma once

namespace quorvex {

struct SetCharacterStatDebugResponse {};

}  // namespace quorvex
