#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "SellX/SellXSystem/Trigger/SellXTrigger.h"

namespace quorvex {

// Holds when any entry (operator -> version) holds for the app's version. Versions are read as
// three or more dot-separated integers; an entry that cannot be read never holds and is logged
// once, so the lifecycle pass that asks goes on.
class SellXGameVersionTrigger final : public SellXTrigger {
public:
    SellXGameVersionTrigger(SellXTriggerData triggerData, std::string currentVersion);

    // The major, minor and patch parts; none unless every part is an integer and there are three or more.
    static std::optional<std::array<int64_t, 3>> ReadVersion(std::string_view text);
    // Whether one entry holds; none when either version cannot be read.
    static std::optional<bool> Holds(const std::string& appVersion, const std::string& op, const std::string& version);

protected:
    bool OnShouldTrigger() override;

private:
    std::string _currentVersion;
    bool _loggedUnreadable = false;
};

}  // namespace quorvex
