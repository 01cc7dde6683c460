/*
 * Builds a query step by step without changing the one it starts from: each call checks its
 * argument, copies the parameters, sets one field and returns a new query on the same database. A
 * base query can therefore be reused for several variants.
 */
#include "platform/kits/clouddb/DatabaseQuery.h"

#include "platform/Exceptions.h"

namespace platform {
namespace {

// Containers all rank as equal in the value order, so one could not mark a position among them.
void RequireBound(const nlohmann::ordered_json& value) {
    if (value.is_object() || value.is_array()) throw ArgumentException("A query bound is a number, text, bool or null.", "value");
}

}  // namespace

DatabaseQuery DatabaseQuery::LimitToFirst(int32_t n) const {
    if (n <= 0) throw ArgumentOutOfRangeException("n", "A limit must be positive.");
    // Either limit blocks both, so LimitToFirst(5).LimitToLast(5) throws, as does repeating the
    // same limit.
    if (_parameters.limitToFirst || _parameters.limitToLast) throw InvalidOperationException("A query takes one limit.");
    auto parameters = _parameters;
    parameters.limitToFirst = n;
    return DatabaseQuery(_database, std::move(parameters));
}

DatabaseQuery DatabaseQuery::LimitToLast(int32_t n) const {
    if (n <= 0) throw ArgumentOutOfRangeException("n", "A limit must be positive.");
    if (_parameters.limitToFirst || _parameters.limitToLast) throw InvalidOperationException("A query takes one limit.");
    auto parameters = _parameters;
    parameters.limitToLast = n;
    return DatabaseQuery(_database, std::move(parameters));
}

DatabaseQuery DatabaseQuery::StartAt(nlohmann::ordered_json value) const {
    RequireBound(value);
    auto parameters = _parameters;
    parameters.startAt = std::move(value);
    return DatabaseQuery(_database, std::move(parameters));
}

DatabaseQuery DatabaseQuery::EndAt(nlohmann::ordered_json value) const {
    RequireBound(value);
    auto parameters = _parameters;
    parameters.endAt = std::move(value);
    return DatabaseQuery(_database, std::move(parameters));
}

// Both inclusive bounds get the same value, replacing bounds set earlier.
DatabaseQuery DatabaseQuery::EqualTo(nlohmann::ordered_json value) const { return StartAt(value).EndAt(value); }

}  // namespace platform
