/*
 * Serves objects over HTTP: PUT stores a body with its custom metadata, and GET returns both. A
 * request passes through the name check, then the access rules, then the store, and the first step
 * to object decides the status. Metadata travels in one header as URL-encoded JSON, in both
 * directions.
 */
#include "platform/kits/cloudstorage/CloudStorageServer.h"

#include "platform/json/Json.h"

#include <cctype>

#include "platform/Exceptions.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/ObjectPath.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/log/Log.h"
#include "platform/web/UrlEncoding.h"

namespace platform {
namespace {


LoopbackResponse Failure(int status, const std::string& message) {
    auto response = LoopbackResponse::Of(status, JsonValue{{"error", message}}.dump());
    response.contentType = "application/json";
    return response;
}

void AddMetadata(LoopbackResponse& response, const StorageMetadata& metadata) {
    // Hiding works on a copy, so the caller's metadata is left as it was.
    auto visible = metadata.customMetadata;
    StorageRules::HideSecret(visible);
    // Encoded so that any text fits in a header; the PUT route decodes its header the same way.
    response.WithHeader(HttpCloudStorage::metadataHeader, UrlEncoding::Encode(JsonValue(visible).dump()));
    response.WithHeader("X-Object-Size", std::to_string(metadata.size));
}

// The object's name as the client wrote it: an encoded separator, backslash or dot could stand for
// a part that the decoded name's check would not see as one.
std::string ObjectName(const LoopbackRequest& request) {
    std::string raw = request.target.substr(0, request.target.find('?'));
    // Lower-casing lets one spelling of each sequence match both "%2F" and "%2f". Only this copy
    // is changed, so the object's name keeps its case.
    for (auto& c : raw) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* encoded : {"%2f", "%5c", "%2e", "%00"}) {
        if (raw.find(encoded) != std::string::npos)
            throw ArgumentException("Invalid object name: an encoded \"/\", \"\\\", \".\" or NUL is not allowed.", "path");
    }
    // Drops the route's "/o/": "/o/saves/a.bin" becomes "saves/a.bin".
    return ObjectPath::Validate(request.path.substr(3));
}

}  // namespace

std::optional<LoopbackResponse> CloudStorageServer::Refusal(const LoopbackRequest& request, const std::string& path) {
    const std::string authorization = request.Header("Authorization").value_or("");
    const std::string prefix = "Bearer ";
    // The prefix must match exactly. "Bearer abc" yields "abc"; a missing header or another scheme
    // yields an empty token, and the rules decide on that.
    const auto refused = _rules.Access(authorization.starts_with(prefix) ? authorization.substr(prefix.size()) : std::string(), path);
    if (refused) return Failure(refused->status, refused->message);
    return std::nullopt;
}

CloudStorageServer::CloudStorageServer(std::filesystem::path folder, std::string appSecret, size_t maxObjectBytes)
    : _rules(std::move(appSecret)), _store(std::move(folder), maxObjectBytes) {
    Log::Warning("[CloudStorageServer] No user is registered yet: every read and write is refused until one is added.");
    // The request limit and the store's limit come from the same maxObjectBytes, so they have to
    // change together.
    _server.SetLimits(maxObjectBytes, 64);
    // The handlers reach the rules and the store through this. _server is declared last in the
    // class and so destroyed first, before what the handlers use.
    _server.Route("PUT", "/o/*", [this](const LoopbackRequest& r) {
        std::string path;
        std::map<std::string, std::string> custom;
        try {
            path = ObjectName(r);
            if (auto header = r.Header(HttpCloudStorage::metadataHeader)) {
                auto json = JsonValue::parse(UrlEncoding::Decode(*header));
                if (!json.is_object()) return Failure(400, "Metadata must be an object of texts.");
                for (const auto& [key, value] : json.items()) {
                    if (!value.is_string()) return Failure(400, "Metadata must be an object of texts.");
                    custom[key] = value.get<std::string>();
                }
            }
        } catch (const Exception& e) {
            return Failure(400, e.Message());
        } catch (const std::exception& e) {
            // JSON parse errors are not platform exceptions and arrive here; both kinds mean a bad
            // request.
            return Failure(400, std::string("Malformed metadata: ") + e.what());
        }
        // Access comes before the upload rules and the conflict check, so a refused caller gets
        // the refusal and not a message about what is stored.
        if (auto refused = Refusal(r, path)) return *refused;
        if (auto refused = _rules.Upload(custom)) return Failure(refused->status, refused->message);
        if (auto conflict = _store.Conflict(path)) return Failure(409, *conflict);
        try {
            // The metadata is stored as received; AddMetadata hides the secret only in the
            // response.
            auto metadata = _store.Put(path, std::vector<uint8_t>(r.body.begin(), r.body.end()), custom);
            auto response = LoopbackResponse::Of(200, JsonValue{{"size", metadata.size}}.dump());
            AddMetadata(response, metadata);
            return response;
        } catch (const Exception& e) {
            return Failure(500, e.Message());
        }
    });
    _server.Route("GET", "/o/*", [this](const LoopbackRequest& r) {
        std::string path;
        try {
            path = ObjectName(r);
        } catch (const Exception& e) {
            return Failure(400, e.Message());
        }
        // Checked before the lookup, so a refused caller is not told whether the object exists.
        if (auto refused = Refusal(r, path)) return *refused;
        auto object = _store.Get(path);
        if (!object) return Failure(404, "Object '" + path + "' does not exist.");
        auto response = LoopbackResponse::Of(200, std::string(object->bytes.begin(), object->bytes.end()));
        response.contentType = "application/octet-stream";
        AddMetadata(response, object->metadata);
        return response;
    });
}

}  // namespace platform
