#include "platform/kits/clouddb/CloudDatabaseServer.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/clouddb/ServerValue.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

LoopbackResponse JsonResponse(int status, const Json& body) {
    auto response = LoopbackResponse::Of(status, body.dump());
    response.contentType = "application/json";
    return response;
}

LoopbackResponse Failure(int status, const std::string& message) { return JsonResponse(status, {{"error", message}}); }

std::string RandomToken() {
    std::random_device device;
    std::string token;
    char hex[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(hex, sizeof hex, "%08x", device());
        token += hex;
    }
    return token;
}

std::string PathOf(const LoopbackRequest& request) { return request.path.substr(std::string("/db").size()); }

std::optional<Json> ParseParam(const LoopbackRequest& request, const char* name) {
    auto text = request.Param(name);
    if (!text) return std::nullopt;
    return Json::parse(*text);
}

std::optional<int32_t> LimitParam(const LoopbackRequest& request, const char* name) {
    auto text = request.Param(name);
    if (!text) return std::nullopt;
    size_t used = 0;
    long value = std::stol(*text, &used);
    if (used != text->size() || value <= 0 || value > INT32_MAX) throw std::invalid_argument(std::string(name) + " must be a positive whole number");
    return static_cast<int32_t>(value);
}

}  // namespace

CloudDatabaseServer::CloudDatabaseServer(const std::string& file, std::function<int64_t()> serverTimeMs)
    : _store(file), _serverTimeMs(std::move(serverTimeMs)) {
    _server.Route("POST", "/auth/anonymous", [this](const LoopbackRequest&) {
        std::lock_guard lock(_mutex);
        std::string token = RandomToken();
        _tokens.insert(token);
        return JsonResponse(200, {{"uid", "anonymous-" + std::to_string(++_users)}, {"token", token}});
    });
    _server.Route("GET", "/db/*", [this](const LoopbackRequest& r) { return Read(r); });
    _server.Route("PUT", "/db/*", [this](const LoopbackRequest& r) { return Write(r, false); });
    _server.Route("POST", "/db/*", [this](const LoopbackRequest& r) { return Write(r, true); });
}

int64_t CloudDatabaseServer::Now() const {
    if (_serverTimeMs) return _serverTimeMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LoopbackResponse CloudDatabaseServer::Read(const LoopbackRequest& request) {
    DatabaseQueryParameters query;
    try {
        query.path = DatabasePath::Normalize(PathOf(request));
        if (auto child = request.Param("orderBy")) query.orderByChild = DatabasePath::Normalize(*child);
        query.startAt = ParseParam(request, "startAt");
        query.endAt = ParseParam(request, "endAt");
        query.limitToFirst = LimitParam(request, "limitToFirst");
        query.limitToLast = LimitParam(request, "limitToLast");
    } catch (const Exception& e) {
        return Failure(400, e.Message());
    } catch (const std::exception& e) {
        return Failure(400, std::string("Malformed query: ") + e.what());
    }
    try {
        DataSnapshot snapshot = _store.Read(query);
        Json body = {{"value", snapshot.Value()}};
        if (query.IsQuery()) {
            Json children = Json::array();
            for (const auto& child : snapshot.Children()) children.push_back({{"key", child.Key()}, {"value", child.Value()}});
            body["children"] = std::move(children);
        }
        return JsonResponse(200, body);
    } catch (const Exception& e) {
        return Failure(500, e.Message());
    }
}

LoopbackResponse CloudDatabaseServer::Write(const LoopbackRequest& request, bool update) {
    {
        const auto authorization = request.Header("Authorization").value_or("");
        const std::string prefix = "Bearer ";
        std::lock_guard lock(_mutex);
        if (!authorization.starts_with(prefix) || !_tokens.contains(authorization.substr(prefix.size())))
            return Failure(401, "Permission denied");
    }
    std::string path;
    Json value;
    try {
        path = DatabasePath::Normalize(PathOf(request));
        value = ServerValue::Resolve(Json::parse(request.body), Now());
        if (update) {
            if (!value.is_object()) return Failure(400, "An update needs an object of children.");
            for (const auto& [key, child] : value.items()) {
                DatabasePath::Split(key);
                DatabasePath::ValidateValue(child);
            }
        } else {
            DatabasePath::ValidateValue(value);
        }
    } catch (const Exception& e) {
        return Failure(400, e.Message());
    } catch (const std::exception& e) {
        return Failure(400, std::string("Malformed value: ") + e.what());
    }
    try {
        if (update) _store.Update(path, value);
        else _store.Set(path, value);
        return JsonResponse(200, Json::object());
    } catch (const Exception& e) {
        return Failure(500, e.Message());
    }
}

}  // namespace platform
