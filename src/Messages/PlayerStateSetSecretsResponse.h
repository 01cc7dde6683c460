#pragma once

namespace quorvex {

struct PlayerStateSetSecretsResponse {};

}  // namespace quorvex
