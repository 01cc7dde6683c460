#include "Utils/StringExtension.h"

#include "platform/runtime/Runtime.h"

namespace quorvex {

void StringExtension::CopyToClipboard(std::string_view text) { platform::Runtime::Current().clipboard = std::string(text); }

}  // namespace quorvex
