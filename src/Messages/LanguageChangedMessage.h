#pragma once

namespace quorvex {

struct LanguageChangedMessage {};

}  // namespace quorvex
