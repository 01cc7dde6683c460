#pragma once

#include <map>
#include <string>

namespace quorvex {

// The flat text-to-text data a template resolves against; the caller owns it.
using TemplateDataBag = std::map<std::string, std::string>;

}  // namespace quorvex
