#pragma once

namespace quorvex {

struct AppAttributes {};

}  // namespace quorvex
