#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataSource/SellX/ISellXStateSystem.h"

namespace quorvex {

// The stored text of the campaign records: a compact JSON array, members in record order,
// enumerations as integers, absent values as null and times as "yyyy-MM-ddTHH:mm:ss[.f]Z".
class SellXStateSerializer {
public:
    // Appends to out, which keeps its capacity between saves.
    static void Write(const ISellXStateSystem::CampaignStates& campaigns, std::string& out);
    static std::string Write(const ISellXStateSystem::CampaignStates& campaigns);
    // FormatException for text that is not such an array. A campaign or event record that does
    // not read (a value of the wrong type, an enumeration out of range) is said in `leftOut` and
    // left out alone; without `leftOut` it raises too.
    static ISellXStateSystem::CampaignStates Read(std::string_view text, std::vector<std::string>* leftOut = nullptr);
};

}  // namespace quorvex
