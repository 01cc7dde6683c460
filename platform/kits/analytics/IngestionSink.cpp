#include "platform/kits/analytics/IngestionSink.h"

#include "platform/json/Json.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {


bool HasText(const JsonValue& record, const char* member) {
    auto it = record.find(member);
    return it != record.end() && it->is_string();
}

const std::string& TextOf(const JsonValue& record, const char* member) { return record.find(member)->get_ref<const std::string&>(); }

const JsonValue* PropertiesOf(const JsonValue& record) {
    auto properties = record.find("properties");
    return properties != record.end() && properties->is_object() ? &*properties : nullptr;
}

}  // namespace

bool IngestionSink::IsProject(const std::string& token) const {
    return _projectTokens.empty() ? !token.empty() : _projectTokens.contains(token);
}

namespace {

// The JSON of a body, or null for one that is no JSON or nests deeper than a record can.
JsonValue Parsed(const std::string& body) {
    constexpr int maxDepth = 16;
    auto shallow = [](int depth, JsonValue::parse_event_t, JsonValue&) {
        if (depth > maxDepth) throw std::length_error("too deep");
        return true;
    };
    try {
        return JsonValue::parse(body, shallow);
    } catch (const std::exception&) {
        return JsonValue();
    }
}

LoopbackResponse Refused() { return LoopbackResponse::Of(400, "0"); }

std::string TextOr(const JsonValue& object, const char* member) {
    auto it = object.find(member);
    return it == object.end() ? std::string() : it->is_string() ? it->get<std::string>() : it->dump();
}

// What makes a record the same record when it comes again: its path, whose it is, its id and its
// time. A record without an id has no key and is always taken.
std::string KeyOf(const std::string& path, const JsonValue& record) {
    auto id = record.find("id");
    if (id == record.end() || !id->is_string()) return {};
    const JsonValue* properties = PropertiesOf(record);
    const JsonValue& owner = path == "track" && properties ? *properties : record;
    const char* who = path == "track" ? "distinct_id" : "$distinct_id";
    const char* when = path == "track" ? "time" : "$time";
    return path + '\n' + TextOr(owner, who) + '\n' + id->get<std::string>() + '\n' + TextOr(owner, when);
}

}  // namespace

void IngestionSink::AcceptOnly(std::set<std::string> projectTokens, std::string integrationToken) {
    std::lock_guard<std::mutex> lock(_mutex);
    _projectTokens = std::move(projectTokens);
    _integrationToken = std::move(integrationToken);
}

void IngestionSink::HoldAnswers(std::chrono::milliseconds hold) {
    std::lock_guard<std::mutex> lock(_mutex);
    _hold = hold;
}

IngestionSink::IngestionSink(std::filesystem::path file, std::chrono::seconds lifetime)
    : _file(std::move(file)), _server(lifetime) {
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    RememberKeysOfFile();
    // A batch of twenty records fits the kept part of a body many times over.
    _server.SetLimits(maxRequestBytes, 16, 64u << 10);
    _server.Route("POST", "/track/", [this](const LoopbackRequest& r) { return Take("track", r.body); });
    _server.Route("POST", "/engage/", [this](const LoopbackRequest& r) { return Take("engage", r.body); });
}

LoopbackResponse IngestionSink::Take(const std::string& path, const std::string& body) {
    const JsonValue parsed = Parsed(body);
    std::lock_guard<std::mutex> lock(_mutex);
    const auto isEvent = [this](const JsonValue& record) {
        const JsonValue* properties = record.is_object() && HasText(record, "event") ? PropertiesOf(record) : nullptr;
        return properties && HasText(*properties, "token") && HasText(*properties, "distinct_id") &&
               IsProject(TextOf(*properties, "token"));
    };
    const auto isProfile = [this](const JsonValue& record) {
        if (!record.is_object() || !HasText(record, "$token") || !HasText(record, "$distinct_id") || !IsProject(TextOf(record, "$token")))
            return false;
        auto set = record.find("$set");
        return (set != record.end() && set->is_object()) || HasText(record, "$unset");
    };
    const auto isIntegration = [this](const JsonValue& record) {
        const JsonValue* properties = record.is_object() && HasText(record, "event") && record["event"] == "Integration" ? PropertiesOf(record) : nullptr;
        if (!properties || !HasText(*properties, "token")) return false;
        if (_integrationToken.empty()) return true;
        return TextOf(*properties, "token") == _integrationToken && HasText(*properties, "Project Token") &&
               IsProject(TextOf(*properties, "Project Token"));
    };
    std::vector<Record> taken;
    if (path == "track" && isIntegration(parsed)) {
        taken.push_back({"integration", parsed.dump()});
    } else if (parsed.is_array() && !parsed.empty()) {
        for (const auto& record : parsed) {
            if (!(path == "track" ? isEvent(record) : isProfile(record))) {
                taken.clear();
                break;
            }
            taken.push_back({path, record.dump()});
        }
    }
    if (taken.empty()) {
        ++_counts.refused;
        return Refused();
    }
    // What is new of the batch, and its lines; a record already taken, here or earlier in the
    // batch, is answered as taken but not written again.
    std::vector<std::pair<Record*, std::string>> fresh;
    std::unordered_set<std::string> batchKeys;
    std::string lines;
    size_t repeated = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
        auto& record = taken[i];
        std::string key;
        if (record.path != "integration") {
            key = KeyOf(record.path, parsed[i]);
            if (!key.empty() && (_keys.contains(key) || !batchKeys.insert(key).second)) {
                ++repeated;
                continue;
            }
        }
        lines += "{\"path\":\"" + record.path + "\",\"record\":" + record.json + "}\n";
        fresh.emplace_back(&record, std::move(key));
    }
    // Nothing is answered as taken that is not in the file: a write that fails (a full disk) is
    // answered 500, leaves no part of the batch behind and remembers none of it, so the client's
    // retry is taken in full.
    if (!lines.empty() && !Append(lines)) {
        ++_counts.failed;
        return LoopbackResponse::Of(500, "0");
    }
    _counts.repeated += repeated;
    for (auto& [record, key] : fresh) {
        if (!key.empty()) Remember(key);
        if (record->path == "track") ++_counts.track;
        else if (record->path == "engage") ++_counts.engage;
        else ++_counts.integration;
        _records.push_back(std::move(*record));
        if (_records.size() > keptRecords) _records.pop_front();
    }
    LoopbackResponse accepted = LoopbackResponse::Of(200, "1");
    accepted.stall = _hold;
    return accepted;
}

bool IngestionSink::Append(const std::string& lines) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(_file, error);
    const auto before = regular ? std::filesystem::file_size(_file, error) : 0;
    {
        std::ofstream out(_file, std::ios::app | std::ios::binary);
        out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
        out.flush();
        if (out) return true;
    }
    // A part of the batch may have gone in: the file goes back to its size before it.
    if (regular && !error) std::filesystem::resize_file(_file, before, error);
    return false;
}

void IngestionSink::RememberKeysOfFile() {
    std::ifstream in(_file, std::ios::binary | std::ios::ate);
    if (!in) return;
    const std::streamoff size = in.tellg();
    if (size <= 0) return;
    const auto window = static_cast<std::streamoff>(rememberedFileBytes);
    in.seekg(size > window ? size - window : 0);
    // Line by line, so that a start holds no copy of the file's end. A tail cut inside a line starts
    // at the next one; a line that does not read (a write cut off by the end of the process) is
    // passed over, as is one longer than any request the sink takes.
    std::string line;
    if (size > window) std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.size() > maxRequestBytes) continue;
        const JsonValue entry = Parsed(line);
        if (!entry.is_object()) continue;
        auto path = entry.find("path");
        auto record = entry.find("record");
        if (path == entry.end() || !path->is_string() || record == entry.end()) continue;
        const std::string& name = path->get_ref<const std::string&>();
        if (name != "track" && name != "engage") continue;
        const std::string key = KeyOf(name, *record);
        if (!key.empty()) Remember(key);
    }
}

bool IngestionSink::Remember(const std::string& key) {
    if (!_keys.insert(key).second) return false;
    _keyOrder.push_back(key);
    if (_keyOrder.size() > rememberedKeys) {
        _keys.erase(_keyOrder.front());
        _keyOrder.pop_front();
    }
    return true;
}

IngestionSink::Counts IngestionSink::counts() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _counts;
}

std::vector<IngestionSink::Record> IngestionSink::Records() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return {_records.begin(), _records.end()};
}

}  // namespace platform
