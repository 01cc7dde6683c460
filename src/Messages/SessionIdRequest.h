#pragma once

namespace quorvex {

struct SessionIdRequest {};

}  // namespace quorvex
