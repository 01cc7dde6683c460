// The analytics value reader takes stored and sent event texts: any text ends, without a crash
// or a hang, in a value, an absent container, or one of the reader's documented exceptions; a
// value it gives writes to a text that reads back to a value writing the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"
#include "platform/Exceptions.h"

using namespace quorvex;

namespace {

std::string Written(const AnalyticsValue::Ptr& value) {
    std::string text;
    value->Write(text);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AnalyticsValue::Ptr value;
    try {
        value = AnalyticsValue::Deserialize(text);
    } catch (const platform::FormatException&) {
        return 0;
    } catch (const platform::ArgumentException&) {
        return 0;
    } catch (const platform::KeyNotFoundException&) {
        return 0;
    }
    if (!value) return 0;
    const std::string first = Written(value);
    const AnalyticsValue::Ptr again = AnalyticsValue::Deserialize(first);
    if (!again || Written(again) != first) __builtin_trap();
    return 0;
}
