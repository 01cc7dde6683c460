/*
 * Turns each storage call into one HTTP request under the configured address, and the answer or
 * its failure back into storage types. A call validates the name before it builds a request, then
 * sets limits and credential, awaits the send and checks the result before it uses the answer.
 * Custom metadata travels as percent-encoded JSON in a header, so the body holds just the object's
 * bytes.
 */
#include "platform/kits/cloudstorage/HttpCloudStorage.h"

#include <charconv>


#include "platform/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/kits/cloudstorage/ObjectPath.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/web/UrlEncoding.h"
#include "platform/web/WebRequest.h"

namespace platform {
namespace {

void ThrowIfFailed(const WebRequest& web) {
    // A connection error has no HTTP status to judge by, so it is sorted out before the response
    // code is read.
    if (web.result() == WebRequestResult::ConnectionError)
        throw StorageException(StorageErrorCode::Unavailable, "The cloud storage could not be reached: " + web.error());
    if (web.result() == WebRequestResult::Success) return;
    std::string message = web.error();
    try {
        // A body such as {"error": "Permission denied"} replaces the request's own error text; one
        // that does not parse, or has another shape, leaves that text in place.
        auto body = Json::Parse(web.bodyText());
        if (body.is_object() && body.contains("error") && body["error"].is_string()) message = body["error"];
    } catch (const FormatException&) {
    }
    // Only 404 gets a code of its own: a 401 and a 500 both end as Unknown and differ only in
    // their message.
    throw StorageException(web.responseCode() == 404 ? StorageErrorCode::ObjectNotFound : StorageErrorCode::Unknown, message);
}

// The size passed in stands only when the answer has no X-Object-Size header.
StorageMetadata MetadataOf(const WebRequest& web, const std::string& path, int64_t size) {
    StorageMetadata metadata{path, size, {}};
    auto header = web.GetResponseHeader(HttpCloudStorage::metadataHeader);
    if (auto length = web.GetResponseHeader("X-Object-Size")) {
        const char* end = length->data() + length->size();
        // The whole header must be a number: "12x" stops at the "x" and an empty value fails to
        // parse, so both are refused.
        if (auto [stop, error] = std::from_chars(length->data(), end, metadata.size); error != std::errc() || stop != end)
            throw StorageException(StorageErrorCode::Unknown, "The cloud storage sent an unreadable object size.");
    }
    if (!header) return metadata;
    try {
        auto json = Json::Parse(UrlEncoding::Decode(*header));
        // Anything but an object would give made-up names ("0", "1", ... for a list).
        if (!json.is_object()) throw StorageException(StorageErrorCode::Unknown, "The cloud storage sent unreadable metadata.");
        // Values that are not strings are skipped: {"a":"1","b":2} yields only "a".
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) metadata.customMetadata[key] = value.get<std::string>();
        }
    } catch (const FormatException&) {
        throw StorageException(StorageErrorCode::Unknown, "The cloud storage sent unreadable metadata.");
    }
    return metadata;
}

}  // namespace

// Trailing slashes go because Url adds its own: "bucket//" and the name "a" give "bucket/o/a".
HttpCloudStorage::HttpCloudStorage(std::string address, int32_t timeoutSeconds, uint64_t maxAnswerBytes)
    : _address(std::move(address)), _limits{timeoutSeconds, maxAnswerBytes} {
    while (!_address.empty() && _address.back() == '/') _address.pop_back();
}

void HttpCloudStorage::Authorize(WebRequest& web) const {
    if (!_token) return;
    const std::string token = _token();
    if (!token.empty()) web.SetRequestHeader("Authorization", "Bearer " + token);
}

std::string HttpCloudStorage::Url(const std::string& path) const { return _address + "/o/" + UrlEncoding::EncodePath(path); }

Task<StorageMetadata> HttpCloudStorage::PutBytes(std::string path, std::vector<uint8_t> bytes,
                                                 std::map<std::string, std::string> customMetadata) {
    path = ObjectPath::Validate(path);
    // Taken before the bytes are moved into the request, which leaves the vector unusable for
    // this.
    const auto size = static_cast<int64_t>(bytes.size());
    auto web = WebRequest::Put(Url(path), std::move(bytes));
    web.SetRequestHeader("Content-Type", "application/octet-stream");
    web.SetRequestHeader(metadataHeader, UrlEncoding::Encode(JsonValue(customMetadata).dump()));
    web.SetLimits(_limits);
    Authorize(web);
    co_await web.SendWebRequest();
    ThrowIfFailed(web);
    // Built from what was sent; the server's answer only decides success.
    co_return StorageMetadata{path, size, std::move(customMetadata)};
}

Task<std::vector<uint8_t>> HttpCloudStorage::GetBytes(std::string path, CancellationToken token) {
    path = ObjectPath::Validate(path);
    auto web = WebRequest::Get(Url(path));
    web.SetLimits(_limits);
    Authorize(web);
    co_await web.SendWebRequest(token);
    ThrowIfFailed(web);
    co_return web.bodyBytes();
}

Task<StorageMetadata> HttpCloudStorage::GetMetadata(std::string path) {
    path = ObjectPath::Validate(path);
    auto web = WebRequest::Head(Url(path));
    web.SetLimits(_limits);
    Authorize(web);
    co_await web.SendWebRequest();
    ThrowIfFailed(web);
    co_return MetadataOf(web, path, 0);
}

}  // namespace platform
