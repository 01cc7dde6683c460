// Answers of the cloud database and the cloud storage come from the network: whatever status,
// headers and body arrive, a call must end with its value or with the kit's own exception, and
// metadata read from the header must write back to a header that reads the same.
//
// Input: one byte picks the call, one the status; then the metadata header, the size header and
// the body, the first two each ended by a line break.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/HttpCloudDatabase.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"
#include "platform/web/FakeTransport.h"
#include "platform/web/UrlEncoding.h"
#include "platform/web/WebRequest.h"

using namespace platform;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* address = "http://cloud.test";
constexpr int64_t statuses[] = {200, 201, 204, 304, 400, 401, 403, 404, 409, 422, 500, 503};

// Cuts the text before the first line break off rest and leaves what follows it. Without a break
// the whole of rest is the line and rest becomes empty, so a short input gives empty fields:
// "a\nb" yields "a", then "b", then "".
std::string_view NextLine(std::string_view& rest) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

template <typename T>
bool Finish(Runtime& runtime, const Task<T>& task) {
    // Eight frames bound the wait, so a task that stays pending is reported as false instead of
    // stepping for ever.
    for (int frame = 0; frame < 8 && !task.IsCompleted(); ++frame) runtime.Step();
    return task.IsCompleted();
}

// The call's outcome: true with the value, false for the kit's exception; anything else is a fault.
template <typename Failure, typename T>
bool Succeeded(Runtime& runtime, const Task<T>& task) {
    if (!Finish(runtime, task)) __builtin_trap();
    try {
        // Only Failure is caught below; an exception of another type leaves the fuzz entry point
        // uncaught and ends the process, which counts as a finding.
        task.GetResult();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// Scripts the answer under the method and address the chosen call is expected to request, makes
// the call, and compares a successful result with values parsed separately from the same body.
// Calls 0 to 3 come here; 3 takes the default case.
void CheckDatabase(Runtime& runtime, FakeTransport& fake, uint8_t call, const FakeTransport::Response& answer) {
    HttpCloudDatabase database(address, 5);
    const std::string url = std::string(address) + "/db/players/p1";
    switch (call) {
        case 0: {
            fake.Script("POST", std::string(address) + "/auth/anonymous", answer);
            auto task = database.Auth().SignInAnonymouslyAsync();
            if (Succeeded<CloudDatabaseException>(runtime, task)) {
                // This parse stands outside any try: a sign-in that succeeds on a body without a
                // text uid throws here and ends the run as well.
                if (task.GetResult().userId != Json::parse(answer.body)["uid"].get<std::string>()) __builtin_trap();
                if (!database.CurrentUser() || *database.CurrentUser() != task.GetResult()) __builtin_trap();
            }
            return;
        }
        case 1: {
            fake.Script("GET", url, answer);
            DatabaseQueryParameters read;
            read.path = "players/p1";
            auto task = database.Get(read);
            if (Succeeded<CloudDatabaseException>(runtime, task)) {
                const auto body = Json::parse(answer.body);
                // at() throws when the member is missing, so a read may not succeed on a body
                // without "value". The key must be the last part of the path, whatever the body
                // says.
                if (task.GetResult().Value() != body.at("value") || task.GetResult().Key() != "p1") __builtin_trap();
            }
            return;
        }
        case 2: {
            fake.Script("GET", url + "?orderBy=score&limitToLast=3", answer);
            DatabaseQueryParameters query;
            query.path = "players/p1";
            query.orderByChild = "score";
            query.limitToLast = 3;
            auto task = database.Get(query);
            if (Succeeded<CloudDatabaseException>(runtime, task)) {
                const auto body = Json::parse(answer.body);
                // A body without a children array counts as having none: {"value":3} must report 0
                // children, {"children":[1,2]} must report 2.
                const size_t expected = body.contains("children") && body.at("children").is_array() ? body.at("children").size() : 0;
                if (task.GetResult().ChildrenCount() != expected) __builtin_trap();
            }
            return;
        }
        default: {
            fake.Script("PUT", url, answer);
            // A write has no value to compare, so only the way it ends is checked.
            auto task = database.Set("players/p1", Json{{"score", 3}});
            (void)Succeeded<CloudDatabaseException>(runtime, task);
            return;
        }
    }
}

// Call 4 downloads bytes, which must equal the body exactly; the other call reads metadata from
// the headers, then feeds it back through a second answer.
void CheckStorage(Runtime& runtime, FakeTransport& fake, uint8_t call, const FakeTransport::Response& answer) {
    HttpCloudStorage storage(address, 5);
    const std::string url = std::string(address) + "/o/saves/p1";
    if (call == 4) {
        fake.Script("GET", url, answer);
        auto task = storage.GetBytes("saves/p1", {});
        if (Succeeded<StorageException>(runtime, task)) {
            if (task.GetResult() != std::vector<uint8_t>(answer.body.begin(), answer.body.end())) __builtin_trap();
        }
        return;
    }
    fake.Script("HEAD", url, answer);
    auto task = storage.GetMetadata("saves/p1");
    if (!Succeeded<StorageException>(runtime, task)) return;
    const StorageMetadata metadata = task.GetResult();
    if (metadata.path != "saves/p1") __builtin_trap();
    // Every name read is a text member of the header's object; nothing is made up.
    if (auto header = FindHeader(answer.headers, HttpCloudStorage::metadataHeader)) {
        const Json sent = Json::parse(UrlEncoding::Decode(*header));
        if (!sent.is_object()) __builtin_trap();
        // The check runs from the names read to the members sent, not back. For {"a":"x","b":1}, a
        // result holding only a = x passes, while one holding b traps whatever its value.
        for (const auto& [name, value] : metadata.customMetadata) {
            auto member = sent.find(name);
            if (member == sent.end() || !member->is_string() || member->get<std::string>() != value) __builtin_trap();
        }
    }

    // The header as the storage writes it for the metadata just read.
    FakeTransport::Response again;
    again.headers.push_back({HttpCloudStorage::metadataHeader, UrlEncoding::Encode(Json(metadata.customMetadata).dump())});
    again.headers.push_back({"X-Object-Size", std::to_string(metadata.size)});
    fake.Script("HEAD", url, again);
    auto reread = storage.GetMetadata("saves/p1");
    // A failure was allowed for the input's headers but not here, because these are made from
    // metadata the storage has just accepted.
    if (!Succeeded<StorageException>(runtime, reread)) __builtin_trap();
    if (reread.GetResult().customMetadata != metadata.customMetadata || reread.GetResult().size != metadata.size) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size < 2) return 0;
    // 0 to 3 select a database call, 4 and 5 a storage call; a first byte of 10 gives 4, the byte
    // download.
    const uint8_t call = data[0] % 6;
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    FakeTransport::Response answer;
    if (data[1] == 0xff) {
        answer.connectionError = "Cannot connect to destination host";
    } else {
        // The remainder keeps the index inside the table of twelve: 254 gives 2, status 204. The
        // byte 255 is taken above for a failed connection, and 304 stays reachable through 3.
        answer.status = statuses[data[1] % std::size(statuses)];
    }
    // Each call moves rest forward, so the metadata line must be taken before the size line, and
    // the body is what remains after both.
    const std::string_view metadata = NextLine(rest);
    const std::string_view length = NextLine(rest);
    // An empty line adds no header at all, which lets the input reach the case of an absent
    // header.
    if (!metadata.empty()) answer.headers.push_back({HttpCloudStorage::metadataHeader, std::string(metadata)});
    if (!length.empty()) answer.headers.push_back({"X-Object-Size", std::string(length)});
    answer.body = std::string(rest);

    Runtime runtime;
    auto fake = std::make_shared<FakeTransport>();
    // Must be in place before the checks make their calls, so that these meet the scripted answer
    // and not the network.
    WebRequest::SetTransport(fake);
    if (call < 4) {
        CheckDatabase(runtime, *fake, call, answer);
    } else {
        CheckStorage(runtime, *fake, call, answer);
    }
    // The transport is set through a static call and would outlast this input, so it is cleared
    // before the next one.
    WebRequest::SetTransport(nullptr);
    return 0;
}
