#pragma once

namespace quorvex {

struct LocalizationSetActiveLanguageResponse {};

}  // namespace quorvex
