#pragma once

namespace quorvex {

struct SetIsTutorialCompletedResponse {};

}  // namespace quorvex
