#pragma once

#include <any>
#include <string>

#include "Base/OrderedMap.h"

namespace quorvex {

// Text keys to values of any kind (analytics properties and extra data), in insertion order.
using AnyMap = OrderedMap<std::string, std::any>;

}  // namespace quorvex
