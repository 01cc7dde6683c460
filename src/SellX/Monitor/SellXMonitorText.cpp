/*
 * Turns lifecycles, state entries and template JSON into the strings the monitor's labels show,
 * with colours written as rich-text tags. The functions keep no state, so the same input gives the
 * same text, which lets the rows compare it with what a label already holds. Lengths are counted
 * and names cut before tags are added, so a cut cannot split a tag.
 */
#ifndef NDEBUG

#include "SellX/Monitor/SellXMonitorText.h"

#include <sstream>

#include "platform/json/Json.h"

namespace quorvex {

namespace {

using CampaignLifecycle = SellXCampaignState::LifecycleState;
using EventLifecycle = SellXEventState::LifecycleState;

// Counted in UTF-8 code points, so a cut never splits a character.
size_t CodePoints(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts code points:
    // "é", stored as C3 A9, is two bytes but counts as one.
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string FirstCodePoints(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cuts at the first byte of the code point after the wanted ones, so the last one kept
            // is whole. A text with count code points or fewer falls through and is returned in
            // full.
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

// One pass from left to right that does not look again at replaced text, so four blanks replaced
// in pairs become two, not one. from must not be empty, or the search would never move on.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// substr shortens itself to the text's length, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test guards the subtraction, which would wrap around for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Works on one line of indented JSON and keeps its leading blanks. The steps build on each other:
// for "a": { the closing brace mark at the end is wrapped first, then the key at the front, and
// the colon stays uncoloured between them.
std::string ColourLine(const std::string& line) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) return line;
    const std::string lead = line.substr(0, indent);
    std::string body = line.substr(indent);
    if (EndsWith(body, "{")) body = body.substr(0, body.size() - 1) + "<color=purple>{</color>";
    if (StartsWith(body, "}")) body = "<color=purple>}</color>" + body.substr(1);
    if (StartsWith(body, "\"")) {
        // A line that opens with a quote but has no quote and colon together is a plain string in
        // an array and gets no key colour.
        const size_t keyEnd = body.find("\":");
        if (keyEnd != std::string::npos) body = "<color=#02A6FF>" + body.substr(0, keyEnd + 1) + "</color>" + body.substr(keyEnd + 1);
    }
    if (StartsWith(body, "]")) body = "<color=yellow>]</color>" + body.substr(1);
    if (EndsWith(body, "[")) body = body.substr(0, body.size() - 1) + "<color=yellow>[</color>";
    return lead + body;
}

}  // namespace

std::string_view SellXMonitorText::Colour(CampaignLifecycle lifecycle) {
    switch (lifecycle) {
        case CampaignLifecycle::Pending: return "yellow";
        case CampaignLifecycle::Started: return "green";
        case CampaignLifecycle::WillEnd: return "orange";
        case CampaignLifecycle::Ended: return "red";
    }
    // Reached just for a value outside the enumeration, such as one cast from a number.
    return "white";
}

std::string_view SellXMonitorText::Colour(EventLifecycle lifecycle) {
    switch (lifecycle) {
        case EventLifecycle::PendingTrigger: return "#0066FF";
        case EventLifecycle::PendingAssets: return "purple";
        case EventLifecycle::PendingAssetsInitialization: return "white";
        case EventLifecycle::WillStart: return "#80FF00";
        case EventLifecycle::Started: return "green";
        case EventLifecycle::WillEnd: return "orange";
        case EventLifecycle::Ended: return "red";
    }
    // PendingAssetsInitialization is white too, so the colour alone does not reveal an unknown
    // value; Name does, with "Unknown".
    return "white";
}

std::string_view SellXMonitorText::Name(CampaignLifecycle lifecycle) {
    switch (lifecycle) {
        case CampaignLifecycle::Pending: return "Pending";
        case CampaignLifecycle::Started: return "Started";
        case CampaignLifecycle::WillEnd: return "WillEnd";
        case CampaignLifecycle::Ended: return "Ended";
    }
    return "Unknown";
}

std::string_view SellXMonitorText::Name(EventLifecycle lifecycle) {
    switch (lifecycle) {
        case EventLifecycle::PendingTrigger: return "PendingTrigger";
        case EventLifecycle::PendingAssets: return "PendingAssets";
        case EventLifecycle::PendingAssetsInitialization: return "PendingAssetsInitialization";
        case EventLifecycle::WillStart: return "WillStart";
        case EventLifecycle::Started: return "Started";
        case EventLifecycle::WillEnd: return "WillEnd";
        case EventLifecycle::Ended: return "Ended";
    }
    return "Unknown";
}

std::string SellXMonitorText::Row(const std::string& name, std::string_view colour, std::string_view lifecycle) {
    // A name of 40 code points stays whole, while one of 41 shrinks to 25 plus three dots, 28 in
    // all.
    const std::string shown = CodePoints(name) > 40 ? FirstCodePoints(name, 25) + "..." : name;
    return shown + " [<color=" + std::string(colour) + ">" + std::string(lifecycle) + "</color>]";
}

std::string SellXMonitorText::Property(const std::string& key, const std::string& value) {
    std::string text = key + ": " + value;
    // The cut comes before the blanks are shortened, so the final text can be well under 80
    // characters.
    if (CodePoints(text) > 80) text = FirstCodePoints(text, 80) + "...";
    // Replacing byte by byte does no harm to UTF-8, where these control values never occur inside
    // a longer character.
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    // Going from longer to shorter runs lets each pass work on what the last one left: seven
    // blanks become four, then two, then one.
    text = ReplaceAll(std::move(text), "    ", " ");
    text = ReplaceAll(std::move(text), "   ", " ");
    return ReplaceAll(std::move(text), "  ", " ");
}

std::string SellXMonitorText::ColouredJson(const std::string& text) {
    platform::JsonValue parsed;
    if (!platform::Json::TryParse(text, parsed)) return text;
    // JSON strings hold line breaks in escaped form, so splitting the written text at line ends
    // does not cut through a value.
    std::istringstream lines(platform::Json::WriteIndented(parsed));
    std::string out;
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        // The break goes before each line but the first, which leaves none at the end of the text.
        if (!first) out += '\n';
        first = false;
        out += ColourLine(line);
    }
    return out;
}

}  // namespace quorvex

#endif
