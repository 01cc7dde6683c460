/*
 * Posts the request as JSON and turns the reply into a RuntimeConfig or a RemoteConfigException.
 * Failures are sorted in order: no connection, a body that is not JSON, then a status other than
 * 200.
 */
#include "platform/kits/remoteconfig/HttpRemoteConfigProvider.h"

#include "platform/Exceptions.h"
#include "platform/assets/ContentJson.h"
#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/web/WebRequest.h"

namespace platform {

HttpRemoteConfigProvider::HttpRemoteConfigProvider(std::string address, std::shared_ptr<IInternetProbe> probe,
                                                   int32_t timeoutSeconds, uint64_t maxAnswerBytes)
    : _address(std::move(address)), _probe(std::move(probe)), _timeoutSeconds(timeoutSeconds), _maxAnswerBytes(maxAnswerBytes) {
    while (!_address.empty() && _address.back() == '/') _address.pop_back();
}

Task<RuntimeConfig> HttpRemoteConfigProvider::Fetch(RemoteConfigRequest request) {
    auto web = WebRequest::Post(_address + "/fetch", request.ToJson().dump(), "application/json");
    web.SetLimits({_timeoutSeconds, _maxAnswerBytes});
    co_await web.SendWebRequest();
    if (web.result() == WebRequestResult::ConnectionError)
        throw RemoteConfigException("The remote configuration service could not be reached: " + web.error());
    nlohmann::ordered_json body;
    try {
        body = ContentJson::Parse(web.bodyText(), "the remote configuration answer");
    } catch (const InvalidDataException&) {
        // An unreadable body on a failed request is reported with the request's own error, which
        // says more than a complaint about JSON.
        if (web.result() != WebRequestResult::Success) throw RemoteConfigException(web.error());
        throw RemoteConfigException("The remote configuration service answered something that is not JSON.");
    }
    // The status is checked after parsing because an error reply may explain itself in a text
    // member "error"; that text is preferred. Any code but 200 fails, so a 201 without error text
    // gives "HTTP 201".
    if (web.responseCode() != 200) {
        auto error = body.is_object() ? body.find("error") : body.end();
        if (body.is_object() && error != body.end() && error->is_string()) throw RemoteConfigException(error->get<std::string>());
        throw RemoteConfigException(web.error().empty() ? "HTTP " + std::to_string(web.responseCode()) : web.error());
    }
    co_return RuntimeConfig::FromJson(body);
}

}  // namespace platform
