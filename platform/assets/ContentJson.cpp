/*
 * Parses JSON text under a size limit and a nesting limit, turning each refusal into an
 * InvalidDataException that starts with the caller's description of the source.
 */
#include "platform/assets/ContentJson.h"

#include "platform/Exceptions.h"

namespace platform {
namespace {

// A type of its own lets the depth limit be told apart from the parser's exceptions.
struct TooDeep {};

}  // namespace

nlohmann::ordered_json ContentJson::Parse(std::string_view text, const std::string& where, size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes) {
        throw InvalidDataException(where + ": the document is larger than " + std::to_string(maxBytes) + " bytes");
    }
    auto limitDepth = [maxDepth](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json&) {
        using Event = nlohmann::ordered_json::parse_event_t;
        // The depth counts the containers already open, so the outermost one arrives with 0; with
        // a limit of 128 the 129th nested container throws.
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end(), limitDepth);
    } catch (const TooDeep&) {
        throw InvalidDataException(where + ": the document nests deeper than " + std::to_string(maxDepth) + " levels");
    } catch (const nlohmann::ordered_json::exception& e) {
        throw InvalidDataException(where + ": " + e.what());
    }
}

}  // namespace platform
