#pragma once

namespace quorvex {

struct BindAudioSourceResponse {};

}  // namespace quorvex
