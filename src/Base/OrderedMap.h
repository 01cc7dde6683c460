#pragma once

#include <nlohmann/ordered_map.hpp>

namespace quorvex {

// A map that iterates in insertion order; replacing a value keeps its place. Lookups are linear,
// which suits the small property maps it holds.
template <class Key, class Value>
using OrderedMap = nlohmann::ordered_map<Key, Value>;

}  // namespace quorvex
