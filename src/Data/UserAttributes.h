#pragma once

namespace quorvex {

struct UserAttributes {};

}  // namespace quorvex
