#pragma once

#include <string>
#include <utility>

#include "Data/ResourceType.h"
#include "Base/OrderedMap.h"

namespace quorvex {

// A resource kind and an item key: names a wallet, a complete handle or a screen target. An
// absent key is the empty text.
using ResourceKey = std::pair<ResourceType, std::string>;

template <class Value>
using ResourceKeyMap = OrderedMap<ResourceKey, Value>;

}  // namespace quorvex
