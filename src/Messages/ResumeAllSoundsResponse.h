#pragma once

namespace quorvex {

struct ResumeAllSoundsResponse {};

}  // namespace quorvex
