/*
 * Builds the identifier of one campaign event and hashes it for unordered containers. Equality and
 * the hash both read just the two names, so equal ids get equal hashes.
 */
#include "Data/SellXEventScopeId.h"

#include <utility>

namespace quorvex {

// Members initialise in declaration order, so the joined text reads the stored members; the
// parameters have already been moved from by then. "spring" and "sale" give "spring.sale".
SellXEventScopeId::SellXEventScopeId(std::string campaignName, std::string eventName)
    : _campaignName(std::move(campaignName)),
      _eventName(std::move(eventName)),
      _scopeIdString(_campaignName + "." + _eventName) {}

}  // namespace quorvex

// Shifting the campaign hash and adding a constant makes the mix depend on order, so swapping the
// two names normally gives a different result.
size_t std::hash<quorvex::SellXEventScopeId>::operator()(const quorvex::SellXEventScopeId& id) const noexcept {
    size_t campaign = std::hash<std::string>()(id.CampaignName());
    size_t event = std::hash<std::string>()(id.EventName());
    return campaign ^ (event + 0x9e3779b97f4a7c15ULL + (campaign << 6) + (campaign >> 2));
}
