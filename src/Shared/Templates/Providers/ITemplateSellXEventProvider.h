#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace quorvex {

// The live-operations event a template shows; templates only hand it on to their users.
class ITemplateSellXEventProvider {
public:
    virtual ~ITemplateSellXEventProvider() = default;

    virtual void EndEvent() = 0;
    virtual std::map<std::string, nlohmann::json> GetEventAnalyticsProperties() = 0;
};

}  // namespace quorvex
