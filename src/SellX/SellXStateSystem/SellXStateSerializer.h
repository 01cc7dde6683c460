#pragma once

#include <string>
#include <string_view>

#include "SellX/SellXStateSystem/ISellXStateSystem.h"

namespace quorvex {

// The stored text of the campaign records: a compact JSON array, members in record order,
// enumerations as integers, absent values as null and times as "yyyy-MM-ddTHH:mm:ss[.f]Z".
class SellXStateSerializer {
public:
    // Appends to out, which keeps its capacity between saves.
    static void Write(const ISellXStateSystem::CampaignStates& campaigns, std::string& out);
    static std::string Write(const ISellXStateSystem::CampaignStates& campaigns);
    // FormatException for text that is not such an array.
    static ISellXStateSystem::CampaignStates Read(std::string_view text);
};

}  // namespace quorvex
