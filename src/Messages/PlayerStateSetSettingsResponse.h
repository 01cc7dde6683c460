#pragma once

namespace quorvex {

struct PlayerStateSetSettingsResponse {};

}  // namespace quorvex
