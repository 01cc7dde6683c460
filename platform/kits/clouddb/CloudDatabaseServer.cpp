/*
 * Serves a database over loopback HTTP, with anonymous sign-in and reads and writes under "/db/".
 * A sign-in finds or makes an account and opens a session; a write then goes from its token to a
 * uid in UserOf, through the checks of path and value, through the access rules in Refusal, and
 * last into _store. Sessions and the owner check are guarded by _mutex, which UserOf and Refusal
 * each take for themselves. Bad input is answered 400 and an Exception from the store's read or
 * write 500.
 */
#include "platform/kits/clouddb/CloudDatabaseServer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <random>

#include <openssl/evp.h>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/clouddb/ServerValue.h"

namespace platform {
namespace {

LoopbackResponse JsonResponse(int status, const JsonValue& body) {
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
        // The padding keeps leading zeros, so four draws of eight digits make a token of 32
        // characters; the ninth byte of the buffer is the terminator.
        std::snprintf(hex, sizeof hex, "%08x", device());
        token += hex;
    }
    return token;
}

// Accounts are kept by the digest of their refresh token: the database file alone signs no one in.
std::string TokenDigest(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw InvalidOperationException("The refresh token could not be digested.");
    std::string hex;
    char byte[3];
    // Two digits a byte: the 32 bytes of SHA-256 become 64 characters.
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

// Cuts only the route's prefix and keeps the slash: "/db/a/b" becomes "/a/b".
std::string PathOf(const LoopbackRequest& request) { return request.path.substr(std::string("/db").size()); }

// The parameter is JSON, so a text bound comes in quotes and a bare 5 is a number. Nullopt means
// the parameter is absent, which differs from a given null.
std::optional<JsonValue> ParseParam(const LoopbackRequest& request, const char* name) {
    auto text = request.Param(name);
    if (!text) return std::nullopt;
    return Json::Parse(*text);
}

// A scalar is 0, an empty object 1 and {"a":{"b":1}} 2. The limit bounds the recursion and caps
// the result, so Write passes one more than it allows to be able to see an excess.
size_t DepthOf(const JsonValue& value, size_t limit) {
    if (!value.is_structured() || limit == 0) return 0;
    size_t deepest = 0;
    for (const auto& child : value) deepest = std::max(deepest, DepthOf(child, limit - 1));
    return deepest + 1;
}

// The fields of a leaderboard record and what each may hold; "lastUpdated" is the server's time.
bool FieldAllowed(const std::string& name, const JsonValue& value) {
    // size() counts bytes, so a name in a non-Latin script reaches the limit with fewer than 64
    // characters.
    if (name == "username") return value.is_string() && value.get_ref<const std::string&>().size() <= 64;
    if (name == "country") return value.is_string() && value.get_ref<const std::string&>().size() <= 8;
    if (name == "totalScore" || name == "avatarId" || name == "frameId")
        return value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
    if (name == "lastUpdated") return value.is_number_integer();
    return false;
}

std::optional<int32_t> LimitParam(const LoopbackRequest& request, const char* name) {
    auto text = request.Param(name);
    if (!text) return std::nullopt;
    size_t used = 0;
    long value = std::stol(*text, &used);
    // Comparing used with the length refuses trailing text: for "10x" stol gives 10 but has read
    // only 2 of 3 characters. What stol cannot read or hold it throws on itself, and Read answers
    // 400 in either case.
    if (used != text->size() || value <= 0 || value > INT32_MAX) throw std::invalid_argument(std::string(name) + " must be a positive whole number");
    return static_cast<int32_t>(value);
}

}  // namespace

CloudDatabaseServer::CloudDatabaseServer(const std::string& file, std::function<int64_t()> serverTimeMs, Access access)
    : _store(file), _serverTimeMs(std::move(serverTimeMs)), _access(access) {
    _server.Route("POST", "/auth/anonymous", [this](const LoopbackRequest& r) {
        // A device's account outlives its sessions: the refresh token it was given signs it in as
        // the same uid again, so the record it wrote stays its own.
        std::string refreshToken;
        if (!r.body.empty()) {
            JsonValue body;
            if (!Json::TryParse(r.body, body) || !body.is_object() || (body.contains("refreshToken") && !body["refreshToken"].is_string()))
                return Failure(400, "A sign-in body is an object with a text \"refreshToken\".");
            refreshToken = body.value("refreshToken", std::string());
        }
        std::lock_guard lock(_mutex);
        std::optional<std::string> uid;
        if (!refreshToken.empty()) uid = _store.AccountOf(TokenDigest(refreshToken));
        // An unknown refresh token is no error: like a missing one it leads to a new account, with
        // a uid such as "anonymous-1-3fa0c29b", and the answer carries a new refresh token in
        // place of the one sent.
        if (!uid) {
            uid = "anonymous-" + std::to_string(++_users) + "-" + RandomToken().substr(0, 8);
            refreshToken = RandomToken();
            _store.AddAccount(TokenDigest(refreshToken), *uid);
        }
        std::string token = RandomToken();
        _tokens[token] = *uid;
        _tokenOrder.push_back(token);
        // The session opened first goes first, however recently it was used. Its token is then
        // unknown to UserOf, and the client has to sign in again with its refresh token.
        if (_tokenOrder.size() > maxSessions) {
            _tokens.erase(_tokenOrder.front());
            _tokenOrder.pop_front();
        }
        return JsonResponse(200, {{"uid", *uid}, {"token", token}, {"refreshToken", refreshToken}});
    });
    _server.Route("GET", "/db/*", [this](const LoopbackRequest& r) { return Read(r); });
    // PUT sets the value at the path, while POST updates the children it names.
    _server.Route("PUT", "/db/*", [this](const LoopbackRequest& r) { return Write(r, false); });
    _server.Route("POST", "/db/*", [this](const LoopbackRequest& r) { return Write(r, true); });
    _server.SetLimits(maxBodyBytes, 64);
}

std::optional<std::string> CloudDatabaseServer::UserOf(const LoopbackRequest& request) {
    const auto authorization = request.Header("Authorization").value_or("");
    const std::string prefix = "Bearer ";
    if (!authorization.starts_with(prefix)) return std::nullopt;
    std::lock_guard lock(_mutex);
    auto it = _tokens.find(authorization.substr(prefix.size()));
    if (it == _tokens.end()) return std::nullopt;
    return it->second;
}

// Gives the reason for a refusal, or an empty text when the write may go on. Write compares the
// reason with "Permission denied" to choose 401 over 403, so the two texts must stay the same.
std::string CloudDatabaseServer::Refusal(const std::string& uid, const std::string& path, const JsonValue& value, bool update) {
    if (_access == Access::AnySignedIn) return {};
    const std::string prefix = std::string(recordsPath) + "/";
    // The path must be exactly one name below recordsPath; a single field of a record cannot be
    // addressed.
    if (!path.starts_with(prefix) || path.find('/', prefix.size()) != std::string::npos)
        return "Only a record under " + std::string(recordsPath) + " may be written.";
    if (!value.is_object() || (!update && value.empty())) return "A record is an object of its fields.";
    for (const auto& [name, field] : value.items()) {
        if (!FieldAllowed(name, field)) return "The record field '" + name + "' is not allowed.";
    }
    const std::string ownerPath = std::string(ownersPath) + "/" + path.substr(prefix.size());
    std::lock_guard lock(_mutex);
    // The first to write a record becomes its owner. Lookup and claim stay under one lock, or two
    // first writers could both find it unowned. The claim is stored before the record itself.
    const JsonValue owner = _store.Get(ownerPath);
    if (owner.is_string() && owner.get<std::string>() != uid) return "Permission denied";
    if (!owner.is_string()) _store.Set(ownerPath, uid);
    return {};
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
    // A separate block, because by now the query has been read: a failure here is the store's, not
    // the caller's.
    try {
        DataSnapshot snapshot = _store.Read(query);
        JsonValue body = {{"value", snapshot.Value()}};
        if (query.IsQuery()) {
            // An array keeps the order in which the snapshot lists its children, which a JSON
            // object does not promise.
            JsonValue children = JsonValue::array();
            for (const auto& child : snapshot.Children()) children.push_back({{"key", child.Key()}, {"value", child.Value()}});
            body["children"] = std::move(children);
        }
        return JsonResponse(200, body);
    } catch (const Exception& e) {
        return Failure(500, e.Message());
    }
}

LoopbackResponse CloudDatabaseServer::Write(const LoopbackRequest& request, bool update) {
    const auto uid = UserOf(request);
    if (!uid) return Failure(401, "Permission denied");
    std::string path;
    JsonValue value;
    try {
        path = DatabasePath::Normalize(PathOf(request));
        JsonValue body = Json::Parse(request.body);
        // Depth is checked before Resolve and the validation are given the value.
        if (DepthOf(body, maxDepth + 1) > maxDepth) return Failure(400, "The value nests deeper than " + std::to_string(maxDepth) + " levels.");
        // Resolved first, so that the checks below and Refusal judge the value that will be
        // stored.
        value = ServerValue::Resolve(body, Now());
        if (update) {
            if (!value.is_object()) return Failure(400, "An update needs an object of children.");
            for (const auto& [key, child] : value.items()) {
                // The result is dropped; the call matters only for what it throws on a key, which
                // is answered 400.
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
        if (const std::string refusal = Refusal(*uid, path, value, update); !refusal.empty())
            return Failure(refusal == "Permission denied" ? 401 : 403, refusal);
        if (update) _store.Update(path, value);
        else _store.Set(path, value);
        return JsonResponse(200, JsonValue::object());
    } catch (const Exception& e) {
        return Failure(500, e.Message());
    }
}

}  // namespace platform
