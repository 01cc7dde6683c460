#pragma once

#ifndef NDEBUG

#include <string>
#include <string_view>

#include "DataSource/SellX/SellXStateRecords.h"

namespace quorvex {

// The texts of the live-ops developer monitor's rows, apart from the rows so they can be read alone.
struct SellXMonitorText {
    static std::string_view Colour(SellXCampaignState::LifecycleState lifecycle);
    static std::string_view Colour(SellXEventState::LifecycleState lifecycle);
    static std::string_view Name(SellXCampaignState::LifecycleState lifecycle);
    static std::string_view Name(SellXEventState::LifecycleState lifecycle);
    // "Spring [<color=green>Started</color>]"; a name over 40 characters keeps its first 25 and "...".
    static std::string Row(const std::string& name, std::string_view colour, std::string_view lifecycle);
    // "key: value" on one line: at most 80 characters and "...", control blanks as spaces, runs of
    // blanks shortened.
    static std::string Property(const std::string& key, const std::string& value);
    // The JSON indented with its braces, brackets and keys coloured; other text as it is.
    static std::string ColouredJson(const std::string& text);
};

}  // namespace quorvex

#endif
