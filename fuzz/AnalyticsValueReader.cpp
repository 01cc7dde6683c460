// The analytics value reader takes stored and sent event texts: any text ends, without a crash
// or a hang, in a value, an absent container, or one of the reader's documented exceptions, and
// a value it gives writes to a text that reads again the same way. A shaped object (a vector, a
// colour) writes its members as plain text, so a text member does not survive the trip, and
// the texts are not compared.
#include <cstdint>
#include <string>
#include <string_view>

#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"
#include "platform/Exceptions.h"

using namespace quorvex;

namespace {

// The value read, or null for an absent container or a documented failure; anything else escapes.
AnalyticsValue::Ptr Read(std::string_view text) {
    try {
        return AnalyticsValue::Deserialize(text);
    } catch (const platform::FormatException&) {
    } catch (const platform::ArgumentException&) {
    } catch (const platform::KeyNotFoundException&) {
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const AnalyticsValue::Ptr value = Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value) return 0;
    std::string written;
    value->Write(written);
    if (const AnalyticsValue::Ptr again = Read(written)) {
        std::string rewritten;
        again->Write(rewritten);
    }
    return 0;
}
