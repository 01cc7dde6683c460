#pragma once

#include <string>
#include <vector>

#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"

namespace quorvex {

// The records of one request and the endpoint they go to.
class BatchData {
public:
    explicit BatchData(std::string url) : _url(std::move(url)) {}

    size_t Size() const { return _events.size(); }
    const std::vector<AnalyticsValue::Ptr>& Events() const { return _events; }
    const std::string& URL() const { return _url; }
    void AddEvent(AnalyticsValue::Ptr record) { _events.push_back(std::move(record)); }
    void Clear() { _events.clear(); }

private:
    std::string _url;
    std::vector<AnalyticsValue::Ptr> _events;
};

}  // namespace quorvex
