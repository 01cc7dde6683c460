/*
 * Turns reads and writes of database paths into HTTP requests, and the JSON that comes back into
 * snapshots or a CloudDatabaseException. A read or write normalizes its path, builds the request,
 * applies the limits, awaits it and passes it to Answer, which decides between a body and a
 * failure. Signing in leaves the user and token in a Session shared with the sign-in coroutine,
 * and later writes send that token as a bearer header. A write made before any sign-in goes out
 * without the header.
 */
#include "platform/kits/clouddb/HttpCloudDatabase.h"

#include "platform/Exceptions.h"
#include "platform/files/AsyncFile.h"
#include "platform/io/FileWriter.h"
#include "platform/log/Log.h"
#include "platform/json/Json.h"
#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/DatabasePath.h"
#include "platform/kits/clouddb/ServerValue.h"
#include "platform/web/UrlEncoding.h"
#include "platform/web/WebRequest.h"

namespace platform {
namespace {

// The answer's JSON, or the failure it stands for.
JsonValue Answer(const WebRequest& web) {
    // Handled first because the server was not reached, so there is no status or body to
    // interpret.
    if (web.result() == WebRequestResult::ConnectionError)
        throw CloudDatabaseException("The cloud database could not be reached: " + web.error(), CloudDatabaseError::Unavailable);
    JsonValue body;
    try {
        // An empty body counts as null, so a write answered without content passes, while Get
        // refuses it because null is not an object.
        body = web.bodyText().empty() ? JsonValue(nullptr) : Json::Parse(web.bodyText());
    } catch (const FormatException&) {
        // Text that is not JSON matters only on success. For a failed request, say a 502 with an
        // HTML page, body stays null and the status is reported below.
        if (web.result() == WebRequestResult::Success)
            throw CloudDatabaseException("The cloud database answered something that is not JSON.", CloudDatabaseError::InvalidData);
    }
    if (web.result() != WebRequestResult::Success) {
        std::string message = web.error();
        // The server's own "error" text, when it is a string, is more precise than the request's
        // and replaces it.
        if (body.is_object() && body.contains("error") && body["error"].is_string()) message = body["error"];
        const auto error = web.responseCode() == 401 ? CloudDatabaseError::PermissionDenied : CloudDatabaseError::Unknown;
        throw CloudDatabaseException(message, error);
    }
    return body;
}

// The last part of a normalized path: "scores/week/ann" gives "ann", and a path without a slash is
// its own key.
std::string KeyOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Trailing slashes are dropped so that Url can add "/db/" and the sign-in "/auth/anonymous"
// without doubling the separator.
HttpCloudDatabase::HttpCloudDatabase(std::string address, int32_t timeoutSeconds, uint64_t maxAnswerBytes, std::filesystem::path accountFile)
    : _address(std::move(address)), _limits{timeoutSeconds, maxAnswerBytes}, _accountFile(std::move(accountFile)) {
    while (!_address.empty() && _address.back() == '/') _address.pop_back();
}

std::string HttpCloudDatabase::Url(const std::string& path) const { return _address + "/db/" + UrlEncoding::EncodePath(path); }

Task<CloudUser> HttpCloudDatabase::SignInAnonymouslyAsync() {
    // Two sign-ins at once would make two accounts and keep only one: a second call joins the first.
    if (_session->signIn && !_session->signIn->IsCompleted()) return *_session->signIn;
    // SignIn is static and takes the session by shared pointer and the rest by copy, so it can
    // finish after this object is gone. Once it completes, even in failure, the next call starts a
    // new one.
    Task<CloudUser> signIn = SignIn(_session, _address, _limits, _accountFile);
    _session->signIn = signIn;
    return signIn;
}

Task<CloudUser> HttpCloudDatabase::SignIn(std::shared_ptr<Session> session, std::string address, WebLimits limits,
                                         std::filesystem::path accountFile) {
    // Stays empty unless a usable token is read below; empty means signing in as a new account.
    std::string refreshToken;
    if (!accountFile.empty()) {
        try {
            const auto bytes = co_await AsyncFile::ReadAllBytesAsync(accountFile, {}, maxAccountFileBytes);
            JsonValue account;
            if (Json::TryParse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), account) && account.is_object() &&
                account.contains("refreshToken") && account["refreshToken"].is_string())
                refreshToken = account["refreshToken"];
            else
                Log::Warning("[HttpCloudDatabase] The kept account is unreadable; signing in as a new one.");
        } catch (const FileNotFoundException&) {
            // No account yet: this sign-in makes one.
        } catch (const Exception& e) {
            Log::Warning("[HttpCloudDatabase] The kept account could not be read; signing in as a new one: " + e.Message());
        }
    }
    // With no kept token the body is empty rather than an object with an empty token. The string
    // is a local of the coroutine, so the view taken of it stays valid across the await.
    const std::string request = refreshToken.empty() ? std::string() : JsonValue{{"refreshToken", refreshToken}}.dump();
    auto web = WebRequest::Post(address + "/auth/anonymous", std::string_view(request), "application/json");
    web.SetLimits(limits);
    co_await web.SendWebRequest();
    JsonValue body = Answer(web);
    // "refreshToken" may be absent but must be a string if present, since the value() call further
    // down would otherwise throw a JSON library error instead of a CloudDatabaseException.
    if (!body.is_object() || !body.contains("uid") || !body["uid"].is_string() || !body.contains("token") || !body["token"].is_string() ||
        (body.contains("refreshToken") && !body["refreshToken"].is_string()))
        throw CloudDatabaseException("The cloud database's sign-in answer is malformed.", CloudDatabaseError::InvalidData);
    // The session changes only after the whole answer has been checked, so a failed sign-in keeps
    // the earlier user and token.
    session->token = body["token"];
    session->user = CloudUser{body["uid"], true};
    const std::string issued = body.value("refreshToken", std::string());
    // The file is written only when the server hands out a token that differs from the kept one.
    // After an unreadable file refreshToken is empty, so a newly issued token replaces the old
    // content.
    if (!accountFile.empty() && !issued.empty() && issued != refreshToken) {
        const std::string text = JsonValue{{"refreshToken", issued}}.dump();
        // Appending to the path adds no separator: "account.json" gives "account.json.part", in
        // the same folder as the target.
        auto swap = accountFile;
        swap += ".part";
        // Failing to make the folder does not throw here, as the user is already signed in by this
        // point.
        std::error_code ignored;
        std::filesystem::create_directories(accountFile.parent_path(), ignored);
        FileWriter::Shared().Write(accountFile, swap, std::vector<uint8_t>(text.begin(), text.end()));
    }
    co_return *session->user;
}

Task<DataSnapshot> HttpCloudDatabase::Get(DatabaseQueryParameters query) {
    // Normalized once, up front, so the URL and the snapshot's key come from the same spelling.
    query.path = DatabasePath::Normalize(query.path);
    std::string url = Url(query.path);
    std::vector<std::string> params;
    if (query.orderByChild) params.push_back("orderBy=" + UrlEncoding::Encode(DatabasePath::Normalize(*query.orderByChild)));
    // Bounds are sent as JSON, which keeps their type: the text 10 goes out with its quotes and
    // the number 10 without.
    if (query.startAt) params.push_back("startAt=" + UrlEncoding::Encode(query.startAt->dump()));
    if (query.endAt) params.push_back("endAt=" + UrlEncoding::Encode(query.endAt->dump()));
    if (query.limitToFirst) params.push_back("limitToFirst=" + std::to_string(*query.limitToFirst));
    if (query.limitToLast) params.push_back("limitToLast=" + std::to_string(*query.limitToLast));
    // The first parameter opens the query string and the others extend it, as in
    // "?orderBy=score&limitToLast=5".
    for (size_t i = 0; i < params.size(); ++i) url += (i == 0 ? "?" : "&") + params[i];

    auto web = WebRequest::Get(url);
    web.SetLimits(_limits);
    co_await web.SendWebRequest();
    JsonValue body = Answer(web);
    // "value" is required for queries too, although only a plain read returns it.
    if (!body.is_object() || !body.contains("value"))
        throw CloudDatabaseException("The cloud database's answer is malformed.", CloudDatabaseError::InvalidData);
    const std::string key = KeyOf(query.path);
    // A query is answered from the "children" array, which keeps the server's order. If the array
    // is missing, the snapshot has no children.
    if (!query.IsQuery()) co_return DataSnapshot(key, body["value"]);
    std::vector<DataSnapshot> children;
    if (body.contains("children") && body["children"].is_array()) {
        for (const auto& child : body["children"]) {
            if (!child.is_object() || !child.contains("key") || !child["key"].is_string())
                throw CloudDatabaseException("The cloud database's answer is malformed.", CloudDatabaseError::InvalidData);
            children.emplace_back(child["key"].get<std::string>(), child.value("value", JsonValue(nullptr)));
        }
    }
    co_return DataSnapshot(key, std::move(children));
}

Task<> HttpCloudDatabase::Set(std::string path, JsonValue value) {
    path = DatabasePath::Normalize(path);
    DatabasePath::ValidateValue(ServerValue::Resolve(value, 0));
    auto web = WebRequest::Put(Url(path), value.dump());
    web.SetRequestHeader("Content-Type", "application/json");
    if (!_session->token.empty()) web.SetRequestHeader("Authorization", "Bearer " + _session->token);
    web.SetLimits(_limits);
    co_await web.SendWebRequest();
    // Called for its exceptions; the body of a successful write is not used.
    Answer(web);
}

Task<> HttpCloudDatabase::Update(std::string path, JsonValue children) {
    path = DatabasePath::Normalize(path);
    if (!children.is_object()) throw ArgumentException("An update needs an object of children.", "children");
    for (const auto& [key, child] : children.items()) {
        // The parts are dropped: the call is here to reject a bad key before anything is sent.
        DatabasePath::Split(key);
        DatabasePath::ValidateValue(ServerValue::Resolve(child, 0));
    }
    // Update shares its URL with Set, and the method tells them apart: POST merges children, PUT
    // replaces the node.
    auto web = WebRequest::Post(Url(path), children.dump(), "application/json");
    if (!_session->token.empty()) web.SetRequestHeader("Authorization", "Bearer " + _session->token);
    web.SetLimits(_limits);
    co_await web.SendWebRequest();
    Answer(web);
}

}  // namespace platform
