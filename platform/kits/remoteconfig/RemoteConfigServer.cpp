/*
 * Turns a POST to /fetch into a JSON answer drawn from the documents folder. The body is parsed
 * into a request, the documents answer it, and the status tells which stage failed: 400 for the
 * body, 422 for the documents.
 */
#include "platform/kits/remoteconfig/RemoteConfigServer.h"

#include "platform/Exceptions.h"
#include "platform/assets/ContentJson.h"
#include "platform/kits/remoteconfig/RemoteConfigException.h"

namespace platform {
namespace {

LoopbackResponse JsonResponse(int status, const nlohmann::ordered_json& body) {
    auto response = LoopbackResponse::Of(status, body.dump());
    response.contentType = "application/json";
    return response;
}

}  // namespace

RemoteConfigServer::RemoteConfigServer(std::filesystem::path folder) : _documents(std::move(folder)) {
    _server.SetLimits(maxRequestBytes, 16);
    // The handler keeps this, so the object must stay at its address while the server can call it.
    _server.Route("POST", "/fetch", [this](const LoopbackRequest& r) {
        RemoteConfigRequest request;
        try {
            request = RemoteConfigRequest::FromJson(ContentJson::Parse(r.body, "the fetch request", maxRequestBytes, 16));
        } catch (const InvalidDataException& e) {
            return JsonResponse(400, {{"error", "The fetch request is not JSON: " + e.Message()}});
        } catch (const RemoteConfigException& e) {
            return JsonResponse(400, {{"error", e.Message()}});
        }
        // Answering has its own try because both stages can raise RemoteConfigException, and only
        // the place tells 400 from 422.
        try {
            return JsonResponse(200, _documents.Answer(request).ToJson());
        } catch (const RemoteConfigException& e) {
            return JsonResponse(422, {{"error", e.Message()}});
        }
    });
}

}  // namespace platform
