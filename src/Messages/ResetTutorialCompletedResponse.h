#pragma once

namespace quorvex {

struct ResetTutorialCompletedResponse {};

}  // namespace quorvex
