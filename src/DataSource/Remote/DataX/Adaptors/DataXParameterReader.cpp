/*
 * Turns the text cells of one parameter sheet into typed values and answers with the caller's
 * built-in value when a cell can't be used. Each typed reader looks its name up through Value,
 * converts or checks the text, and hands a failure to ReportFallback before returning the
 * built-in. The static checks also serve adaptors that walk rows themselves. All readers share one
 * set of reports already logged.
 */
#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"

#include <mutex>
#include <set>
#include <tuple>
#include <type_traits>

#include "platform/Exceptions.h"
#include "platform/compat/Culture.h"
#include "platform/compat/Format.h"
#include "platform/compat/Parse.h"
#include "platform/log/LogText.h"

#include "Resource/Parsing/ResourceStringParser.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void DataXParameterReader::ReportFallback(const std::string& section, const std::string& name, const std::string& value,
                                          const std::string& why) {
    static std::mutex mutex;
    // Lives as long as the process, across all readers and pushes. The reason is not part of the
    // key, so the same section, name and value stay silent even if the reason differs.
    static std::set<std::tuple<std::string, std::string, std::string>> reported;
    {
        // Held only for the insert, so other threads don't wait while the line is written.
        std::lock_guard lock(mutex);
        if (!reported.emplace(section, name, value).second) return;
    }
    GameLogger::LogError("[DataX] " + section + " " + platform::LogText::Quote(name) + " = " + platform::LogText::Quote(value) + " " + why +
                         "; the built-in value stands");
}

const std::string* DataXParameterReader::Value(const std::string& name) const {
    auto it = _sheet.find(name);
    if (it != _sheet.end()) return &it->second;
    // Reported here, so a caller that gets null returns its built-in value without a second
    // report. The pointer returned above points into the caller's sheet, which must outlive its
    // use.
    ReportFallback(_section, name, "", "is missing");
    return nullptr;
}

bool DataXParameterReader::Switch(const std::string& name, bool builtIn) const {
    const std::string* value = Value(name);
    if (!value) return builtIn;
    bool result = false;
    if (platform::Parse::TryBool(*value, result)) return result;
    ReportFallback(_section, name, *value, "is no switch");
    return builtIn;
}

template <class T>
T DataXParameterReader::Number(const std::string& name, T builtIn, T min, T max) const {
    const std::string* value = Value(name);
    if (!value) return builtIn;
    T result{};
    try {
        if constexpr (std::is_same_v<T, float>) result = platform::Parse::Float(*value, platform::Culture::Invariant());
        else result = platform::Parse::Int32(*value, platform::Culture::Invariant());
    } catch (const platform::Exception&) {
        ReportFallback(_section, name, *value, std::is_same_v<T, float> ? "is no number" : "is no whole number");
        return builtIn;
    }
    // NaN fails both comparisons.
    if (result >= min && result <= max) return result;
    // An outlier is not clamped: with a range of 0 to 600, "900" gives the built-in value, not
    // 600.
    ReportFallback(_section, name, *value,
                   "is out of range [" + platform::ToInvariantString(min) + ", " + platform::ToInvariantString(max) + "]");
    return builtIn;
}

int32_t DataXParameterReader::Integer(const std::string& name, int32_t builtIn, int32_t min, int32_t max) const {
    return Number(name, builtIn, min, max);
}

float DataXParameterReader::Float(const std::string& name, float builtIn, float min, float max) const {
    return Number(name, builtIn, min, max);
}

std::string DataXParameterReader::Text(const std::string& name, const std::string& builtIn) const {
    const std::string* value = Value(name);
    return value ? *value : builtIn;
}

bool DataXParameterReader::ReadsAsResource(const std::string& text, std::string& why) {
    try {
        // The parsed result is dropped; only whether Parse throws matters. On success the reason
        // is left untouched.
        ResourceStringParser().Parse(text);
        return true;
    } catch (const platform::Exception& error) {
        why = "does not read as a resource (" + platform::LogText::Quote(error.Message()) + ")";
    }
    return false;
}

bool DataXParameterReader::IsPlainAssetId(const std::string& id) {
    // Only a whole id of "." or ".." is refused for its dots: "a..b" passes, "a/b" does not.
    return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\:") == std::string::npos &&
           id.find('\0') == std::string::npos;
}

std::string DataXParameterReader::ResourceText(const std::string& name, const std::string& builtIn) const {
    const std::string* value = Value(name);
    if (!value) return builtIn;
    std::string why;
    if (ReadsAsResource(*value, why)) return *value;
    ReportFallback(_section, name, *value, why);
    return builtIn;
}

}  // namespace quorvex
