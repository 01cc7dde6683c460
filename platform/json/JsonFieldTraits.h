/*
 * Compile-time tests that sort a field's type into optional, list, pair list or map, each false
 * unless a specialization matches.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::detail {

// The field shapes the record reader and writer treat apart.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsPairList : std::false_type {};
// Such a type also satisfies IsVector, so code that tells the two apart must test IsPairList
// first.
template <class T>
struct IsPairList<std::vector<std::pair<std::string, T>>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class T>
struct IsMap<std::map<std::string, T>> : std::true_type {};

}  // namespace platform::detail
