#pragma once

namespace quorvex {

struct PatchLocalizationDictionaryResponse {};

}  // namespace quorvex
