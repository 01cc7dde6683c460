#pragma once

namespace quorvex {

struct PlayerStateSetRateUsCooldownResponse {};

}  // namespace quorvex
