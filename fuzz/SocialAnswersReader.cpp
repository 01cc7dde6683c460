// Answers of the geolocation and profanity services come from the network: whatever status and
// body arrive, the geolocation answers a plain two-letter code and a name, or the fallback with a
// reason; the profanity check answers a verdict or a failure. Neither throws, and a body past the
// cap is never read.
//
// Input: one byte picks the service, one the status (0xff: no connection); the rest is the body.
#include <cstdint>
#include <string>
#include <string_view>

#include "Game/Social/CountryDetectionService.h"
#include "Game/Social/ProfanityAPIService.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"
#include "platform/web/FakeTransport.h"
#include "platform/web/WebRequest.h"

using namespace quorvex;

namespace {

constexpr const char* address = "http://service.test/answer";
constexpr uint64_t capBytes = 4096;
constexpr int64_t statuses[] = {200, 201, 204, 301, 400, 404, 429, 500, 503};

template <typename T>
T Finish(platform::Runtime& runtime, const platform::Task<T>& task) {
    for (int frame = 0; frame < 8 && !task.IsCompleted(); ++frame) runtime.Step();
    if (!task.IsCompleted()) __builtin_trap();
    return task.GetResult();
}

bool IsUpperCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::Log::SetStandardErrorEnabled(false);
        CountryDetectionService::Configure({address, 5, "US", "United States", capBytes});
        ProfanityAPIService::Configure({address, 5, capBytes});
        return true;
    }();
    (void)quiet;
    if (size < 2) return 0;
    platform::FakeTransport::Response answer;
    if (data[1] == 0xff) answer.connectionError = "Cannot connect to destination host";
    else answer.status = statuses[data[1] % std::size(statuses)];
    answer.body = std::string(reinterpret_cast<const char*>(data + 2), size - 2);

    platform::Runtime runtime;
    auto fake = std::make_shared<platform::FakeTransport>();
    platform::WebRequest::SetTransport(fake);
    const bool readable = answer.status < 400 && data[1] != 0xff && answer.body.size() <= capBytes;
    if (data[0] % 2 == 0) {
        fake->Script("GET", address, answer);
        const CountryDetectionResult result = Finish(runtime, CountryDetectionService::DetectPlayerCountryAsync({}));
        if (result.IsSuccess && (!readable || !IsUpperCode(result.CountryCode) || result.CountryName.empty() || result.ErrorMessage))
            __builtin_trap();
        if (!result.IsSuccess && (result.CountryCode != "US" || result.CountryName != "United States" || !result.ErrorMessage))
            __builtin_trap();
    } else {
        fake->Script("POST", address, answer);
        const ProfanityCheckResult result = Finish(runtime, ProfanityAPIService::CheckTextAsync("Robin", nullptr, {}));
        if (result.IsSuccess == result.ErrorMessage.has_value()) __builtin_trap();
        if (result.IsSuccess && !readable) __builtin_trap();
        if (!result.IsSuccess && result.ContainsProfanity) __builtin_trap();
    }
    platform::WebRequest::SetTransport(nullptr);
    return 0;
}
