#include "platform/kits/analytics/IngestionSink.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

bool HasText(const Json& record, const char* member) {
    auto it = record.find(member);
    return it != record.end() && it->is_string();
}

bool IsEvent(const Json& record) {
    if (!record.is_object() || !HasText(record, "event")) return false;
    auto properties = record.find("properties");
    return properties != record.end() && properties->is_object() && HasText(*properties, "token") &&
           HasText(*properties, "distinct_id");
}

bool IsProfile(const Json& record) {
    if (!record.is_object() || !HasText(record, "$token") || !HasText(record, "$distinct_id")) return false;
    auto set = record.find("$set");
    return (set != record.end() && set->is_object()) || HasText(record, "$unset");
}

bool IsIntegration(const Json& body) {
    if (!body.is_object() || !HasText(body, "event") || body["event"] != "Integration") return false;
    auto properties = body.find("properties");
    return properties != body.end() && properties->is_object() && HasText(*properties, "token");
}

LoopbackResponse Refused() { return LoopbackResponse::Of(400, "0"); }

}  // namespace

IngestionSink::IngestionSink(std::filesystem::path file, std::chrono::seconds lifetime)
    : _file(std::move(file)), _server(lifetime) {
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    _server.Route("POST", "/track/", [this](const LoopbackRequest& r) { return Take("track", r.body); });
    _server.Route("POST", "/engage/", [this](const LoopbackRequest& r) { return Take("engage", r.body); });
}

LoopbackResponse IngestionSink::Take(const std::string& path, const std::string& body) {
    Json parsed = Json::parse(body, nullptr, false);
    std::vector<Record> taken;
    if (path == "track" && IsIntegration(parsed)) {
        taken.push_back({"integration", parsed.dump()});
    } else if (parsed.is_array() && !parsed.empty()) {
        for (const auto& record : parsed) {
            if (!(path == "track" ? IsEvent(record) : IsProfile(record))) {
                taken.clear();
                break;
            }
            taken.push_back({path, record.dump()});
        }
    }
    std::lock_guard<std::mutex> lock(_mutex);
    if (taken.empty()) {
        ++_counts.refused;
        return Refused();
    }
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    for (auto& record : taken) {
        if (record.path == "track") ++_counts.track;
        else if (record.path == "engage") ++_counts.engage;
        else ++_counts.integration;
        out << "{\"path\":\"" << record.path << "\",\"record\":" << record.json << "}\n";
        _records.push_back(std::move(record));
    }
    return LoopbackResponse::Of(200, "1");
}

IngestionSink::Counts IngestionSink::counts() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _counts;
}

std::vector<IngestionSink::Record> IngestionSink::Records() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _records;
}

}  // namespace platform
