/*
 * Holds an immutable pair of names with their joined text, built once so that ToString returns a
 * reference without allocating. The std::hash specialisation lets the type key an unordered map
 * without naming a hasher.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace quorvex {

// One event of one live-ops campaign; keys maps by its two names.
class SellXEventScopeId {
public:
    SellXEventScopeId(std::string campaignName, std::string eventName);

    const std::string& CampaignName() const { return _campaignName; }
    const std::string& EventName() const { return _eventName; }
    // "campaign.event"
    const std::string& ToString() const { return _scopeIdString; }

    // Compares the names rather than the joined text, which can coincide: "a.b" with "c" and "a"
    // with "b.c" both join to "a.b.c" but are different ids.
    bool operator==(const SellXEventScopeId& other) const {
        return _campaignName == other._campaignName && _eventName == other._eventName;
    }

private:
    std::string _campaignName;
    std::string _eventName;
    // Must stay declared after both names, because its initialiser reads them.
    std::string _scopeIdString;
};

}  // namespace quorvex

template <>
struct std::hash<quorvex::SellXEventScopeId> {
    size_t operator()(const quorvex::SellXEventScopeId& id) const noexcept;
};
