// A DataX answer comes from the network: any JSON, in either form, must either become a document
// or fail with one of our exceptions, and a document must be text that parses to itself and that
// the config system either reads or refuses with FormatException.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"

#include "DataSource/Remote/Parsing/DataXParser.h"
#include "Data/DataX/ClientDataX.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto form = data[0] % 2 == 0 ? RemoteJsonType::ClientAPI : RemoteJsonType::AdminAPI;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::JsonValue answer;
    if (!platform::Json::TryParse(text, answer)) return 0;
    DataXParser::Result result;
    try {
        result = DataXParser::ParseRemoteConfigJson(form, answer);
    } catch (const platform::Exception&) {
        return 0;
    }
    if (!result.first || !result.second || platform::Json::Parse(*result.first) != *result.second) std::abort();
    try {
        (void)ClientDataX::FromJson(*result.first);
    } catch (const platform::FormatException&) {
    }
    return 0;
}
