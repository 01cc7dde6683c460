#pragma once

namespace quorvex {

struct PlayerStateSaveLanguageResponse {};

}  // namespace quorvex
