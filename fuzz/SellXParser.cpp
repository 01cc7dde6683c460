// A SellX answer comes from the network: any JSON must either parse into campaigns or give none,
// never throw, and parsed campaigns must be storable in the SellX cache and load back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json/Json.h"

#include "DataSource/Remote/Cache/CacheSystem.h"
#include "DataSource/SellX/Models/SellXParser.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::JsonValue document;
    if (!platform::Json::TryParse(text, document)) return 0;
    const auto campaigns = SellXParser::ParseSellXCampaigns(document, "hash");
    if (!campaigns) return 0;
    const SellXCacheInfo stored = CacheSystem::DecodeSellX(CacheSystem::EncodeSellX(*campaigns));
    if (stored.campaigns.size() != campaigns->size()) std::abort();
    return 0;
}
