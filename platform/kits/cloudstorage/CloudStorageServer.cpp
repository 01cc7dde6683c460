#include "platform/kits/cloudstorage/CloudStorageServer.h"

#include <nlohmann/json.hpp>

#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/ObjectPath.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/web/UrlEncoding.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

LoopbackResponse Failure(int status, const std::string& message) {
    auto response = LoopbackResponse::Of(status, Json{{"error", message}}.dump());
    response.contentType = "application/json";
    return response;
}

void AddMetadata(LoopbackResponse& response, const StorageMetadata& metadata) {
    response.WithHeader(HttpCloudStorage::metadataHeader, UrlEncoding::Encode(Json(metadata.customMetadata).dump()));
    response.WithHeader("X-Object-Size", std::to_string(metadata.size));
}

}  // namespace

CloudStorageServer::CloudStorageServer(std::filesystem::path folder) : _store(std::move(folder)) {
    _server.Route("PUT", "/o/*", [this](const LoopbackRequest& r) {
        std::string path;
        std::map<std::string, std::string> custom;
        try {
            path = ObjectPath::Validate(r.path.substr(3));
            if (auto header = r.Header(HttpCloudStorage::metadataHeader)) {
                auto json = Json::parse(UrlEncoding::Decode(*header));
                if (!json.is_object()) return Failure(400, "Metadata must be an object of texts.");
                for (const auto& [key, value] : json.items()) {
                    if (!value.is_string()) return Failure(400, "Metadata must be an object of texts.");
                    custom[key] = value.get<std::string>();
                }
            }
        } catch (const Exception& e) {
            return Failure(400, e.Message());
        } catch (const std::exception& e) {
            return Failure(400, std::string("Malformed metadata: ") + e.what());
        }
        try {
            auto metadata = _store.Put(path, std::vector<uint8_t>(r.body.begin(), r.body.end()), custom);
            auto response = LoopbackResponse::Of(200, Json{{"size", metadata.size}}.dump());
            AddMetadata(response, metadata);
            return response;
        } catch (const Exception& e) {
            return Failure(500, e.Message());
        }
    });
    _server.Route("GET", "/o/*", [this](const LoopbackRequest& r) {
        std::string path;
        try {
            path = ObjectPath::Validate(r.path.substr(3));
        } catch (const Exception& e) {
            return Failure(400, e.Message());
        }
        auto object = _store.Get(path);
        if (!object) return Failure(404, "Object '" + path + "' does not exist.");
        auto response = LoopbackResponse::Of(200, std::string(object->bytes.begin(), object->bytes.end()));
        response.contentType = "application/octet-stream";
        AddMetadata(response, object->metadata);
        return response;
    });
}

}  // namespace platform
