/*
 * Converts the campaign records to a compact JSON array and back. Writing is done by hand, each
 * helper appending to one output string, whereas reading parses the text with the platform's JSON
 * library and checks types and ranges before a record is built. The member names in the two halves
 * are separate literals and have to be changed together. Read can either raise at the first bad
 * record or, given a list, describe it there and carry on with the rest.
 */
#include "DataSource/SellX/SellXStateSerializer.h"

#include <cstdio>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/json/JsonBinder.h"

namespace quorvex {

using platform::JsonValue;

namespace {

// The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative, hence
// below 0x20, and would be escaped one by one. With it they pass through unchanged.
bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// Copies unescaped stretches in one go; `run` is the start of the stretch not yet copied. For a"b
// the quote at index 1 copies "a", sets run to 2 and adds the escape, and the append after the
// loop copies "b".
void AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!NeedsEscape(c)) continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default: {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            }
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

// Zero-padded to width; a stored enumeration may read back negative.
void AppendDigits(std::string& out, int64_t value, int width) {
    // The sign is not counted in the width: -3 with width 2 gives -03.
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    char digits[24];
    int count = 0;
    // Digits are gathered lowest first and pushed out in reverse. The body runs at least once, so
    // 0 gives "0"; 5 with width 2 gathers '5', is padded with '0' and comes out as "05".
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count < width) digits[count++] = '0';
    while (count > 0) out.push_back(digits[--count]);
}

// Gives a form like 2024-05-01T09:30:00, which TimeOf hands to JsonBinder when reading. An unset
// time is written as null and reads back as unset.
void AppendTime(std::string& out, const std::optional<platform::DateTime>& time) {
    if (!time) {
        out += "null";
        return;
    }
    out.push_back('"');
    AppendDigits(out, time->Year(), 4);
    out.push_back('-');
    AppendDigits(out, time->Month(), 2);
    out.push_back('-');
    AppendDigits(out, time->Day(), 2);
    out.push_back('T');
    AppendDigits(out, time->Hour(), 2);
    out.push_back(':');
    AppendDigits(out, time->Minute(), 2);
    out.push_back(':');
    AppendDigits(out, time->Second(), 2);
    int64_t fraction = time->Ticks() % platform::TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        // Seven digits express single ticks. Each trailing zero dropped must also reduce the
        // width, or the leading zeros come out wrong: 50000 ticks shrink to 5 with width 3 and
        // give .005, and 1200000 shrink to 12 with width 2 and give .12.
        int width = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        out.push_back('.');
        AppendDigits(out, fraction, width);
    }
    // Only UTC is marked; times of any other kind are written without a suffix.
    if (time->Kind() == platform::DateTimeKind::Utc) out.push_back('Z');
    out.push_back('"');
}

// Keys are escaped like values, since both are free text. An empty map gives {}.
void AppendMap(std::string& out, const OrderedMap<std::string, std::string>& map) {
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out.push_back(',');
        first = false;
        AppendString(out, key);
        out.push_back(':');
        AppendString(out, value);
    }
    out.push_back('}');
}

// OnStateChanged is a callback and is not written, so a record that was read back has none until
// someone sets it.
void AppendEvent(std::string& out, const SellXEventState& event) {
    out += "{\"ownerName\":";
    AppendString(out, event.ownerName);
    out += ",\"name\":";
    AppendString(out, event.name);
    out += ",\"lifecycle\":";
    // Enumerations are stored as their numbers, so renumbering the enumerators would change the
    // meaning of text already saved.
    AppendDigits(out, static_cast<int32_t>(event.lifecycle), 1);
    out += ",\"type\":";
    AppendDigits(out, static_cast<int32_t>(event.type), 1);
    out += ",\"startTime\":";
    AppendTime(out, event.startTime);
    out += ",\"endTime\":";
    AppendTime(out, event.endTime);
    out += ",\"state\":";
    AppendMap(out, event.state);
    out.push_back('}');
}

// Being [[noreturn]], it lets callers use the value straight after their check without a return of
// their own.
[[noreturn]] void Unreadable(const std::string& what) {
    throw platform::FormatException("The stored live-ops state is not readable: " + what + ".");
}

const JsonValue* MemberOf(const JsonValue& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::string TextOf(const JsonValue& object, const char* name) {
    const JsonValue* member = MemberOf(object, name);
    // Absent and null both give empty text, so a record without a name is still read, with an
    // empty one.
    if (!member || member->is_null()) return {};
    if (!member->is_string()) Unreadable(std::string("\"") + name + "\" is not a text");
    return member->get<std::string>();
}

// An enumeration's integer, which must name one of its values [0, last].
int32_t IntOf(const JsonValue& object, const char* name, int32_t last) {
    const JsonValue* member = MemberOf(object, name);
    // Zero is the first enumerator of each enumeration read here: PendingTrigger, PopupEvent and,
    // for a campaign, Pending.
    if (!member || member->is_null()) return 0;
    if (!member->is_number_integer()) Unreadable(std::string("\"") + name + "\" is not an integer");
    // Unsigned numbers are compared as such, because one above the int64_t range could turn
    // negative if read as signed. With last = 6, the values 0 to 6 pass, while 7 and -1 raise.
    const bool inRange = member->is_number_unsigned() ? member->get<uint64_t>() <= static_cast<uint64_t>(last)
                                                       : member->get<int64_t>() >= 0 && member->get<int64_t>() <= last;
    if (!inRange) Unreadable(std::string("\"") + name + "\" = " + member->dump() + " is out of range");
    return static_cast<int32_t>(member->get<int64_t>());
}

std::optional<platform::DateTime> TimeOf(const JsonValue& object, const char* name) {
    const JsonValue* member = MemberOf(object, name);
    if (!member || member->is_null()) return std::nullopt;
    if (!member->is_string()) Unreadable(std::string("\"") + name + "\" is not a time");
    return platform::JsonBinder::Read<platform::DateTime>(*member);
}

// Adds to `into` without clearing it; the callers pass the map of a record just created. A null
// inside the map raises, although a null map counts as empty.
void ReadMap(const JsonValue& object, const char* name, OrderedMap<std::string, std::string>& into) {
    const JsonValue* member = MemberOf(object, name);
    if (!member || member->is_null()) return;
    if (!member->is_object()) Unreadable(std::string("\"") + name + "\" is not an object");
    for (const auto& [key, value] : member->items()) {
        if (!value.is_string()) Unreadable("the value of \"" + key + "\" is not a text");
        into[key] = value.get<std::string>();
    }
}

// `name` is the key in the campaign's "events" and serves only for the message; the record's own
// name comes from its "name" member.
std::shared_ptr<SellXEventState> ReadEvent(const std::string& name, const JsonValue& value) {
    if (!value.is_object()) Unreadable("the event \"" + name + "\" is not an object");
    auto event = std::make_shared<SellXEventState>();
    event->ownerName = TextOf(value, "ownerName");
    event->name = TextOf(value, "name");
    // The upper bound is the last enumerator by name. One added after Ended, or after QuestsEvent
    // below, has to replace it here, or saved records holding the new value are refused.
    event->lifecycle = static_cast<SellXEventState::LifecycleState>(
        IntOf(value, "lifecycle", static_cast<int32_t>(SellXEventState::LifecycleState::Ended)));
    event->type = static_cast<SellXEventType>(IntOf(value, "type", static_cast<int32_t>(SellXEventType::QuestsEvent)));
    event->startTime = TimeOf(value, "startTime");
    event->endTime = TimeOf(value, "endTime");
    ReadMap(value, "state", event->state);
    return event;
}

// A campaign record; an event record in it that does not read is said in `leftOut` and left
// out alone, or raises when there is no `leftOut`.
std::shared_ptr<SellXCampaignState> ReadCampaign(const JsonValue& item, std::vector<std::string>* leftOut) {
    if (!item.is_object()) Unreadable("a campaign is not an object");
    auto campaign = std::make_shared<SellXCampaignState>();
    campaign->name = TextOf(item, "name");
    campaign->lifecycle = static_cast<SellXCampaignState::LifecycleState>(
        IntOf(item, "lifecycle", static_cast<int32_t>(SellXCampaignState::LifecycleState::Ended)));
    ReadMap(item, "state", campaign->state);
    if (const JsonValue* events = MemberOf(item, "events"); events && !events->is_null()) {
        if (!events->is_object()) Unreadable("\"events\" is not an object");
        for (const auto& [name, value] : events->items()) {
            try {
                // The right side of an assignment is evaluated first, so when ReadEvent raises, no
                // entry for that name has been made in the map.
                campaign->events[name] = ReadEvent(name, value);
            } catch (const std::exception& error) {
                // With a list the loop goes on to the next event. Errors in the campaign's own
                // members are raised outside this try and cost the whole campaign in Read.
                if (!leftOut) throw;
                leftOut->push_back("the event record " + name + " of campaign " + campaign->name + ": " + platform::MessageOf(error));
            }
        }
    }
    return campaign;
}

}  // namespace

// Appends to `out` without clearing it, so the caller decides what precedes the array. Campaign
// pointers must not be null, as they are dereferenced unchecked; an empty list gives [].
void SellXStateSerializer::Write(const ISellXStateSystem::CampaignStates& campaigns, std::string& out) {
    out.push_back('[');
    bool firstCampaign = true;
    for (const auto& campaign : campaigns) {
        if (!firstCampaign) out.push_back(',');
        firstCampaign = false;
        out += "{\"name\":";
        AppendString(out, campaign->name);
        out += ",\"lifecycle\":";
        AppendDigits(out, static_cast<int32_t>(campaign->lifecycle), 1);
        out += ",\"state\":";
        AppendMap(out, campaign->state);
        out += ",\"events\":{";
        bool firstEvent = true;
        for (const auto& [name, event] : campaign->events) {
            if (!firstEvent) out.push_back(',');
            firstEvent = false;
            AppendString(out, name);
            out.push_back(':');
            if (event)
                AppendEvent(out, *event);
            else
                out += "null";
        }
        out += "}}";
    }
    out.push_back(']');
}

std::string SellXStateSerializer::Write(const ISellXStateSystem::CampaignStates& campaigns) {
    std::string out;
    Write(campaigns, out);
    return out;
}

ISellXStateSystem::CampaignStates SellXStateSerializer::Read(std::string_view text, std::vector<std::string>* leftOut) {
    // Text that does not parse, or is no array, raises even when `leftOut` is given, since there
    // are no single records to pass over.
    const JsonValue document = platform::Json::Parse(text);
    if (!document.is_array()) Unreadable("it is not an array");
    ISellXStateSystem::CampaignStates campaigns;
    for (size_t index = 0; index < document.size(); ++index) {
        try {
            campaigns.push_back(ReadCampaign(document[index], leftOut));
        } catch (const std::exception& error) {
            if (!leftOut) throw;
            const JsonValue& item = document[index];
            // The name is looked up only to make the message useful, and the record may be of any
            // type, so end() stands in for "no name". A bad third record named Spring is reported
            // as "the campaign record 2 Spring: ", followed by the error.
            const auto name = item.is_object() ? item.find("name") : item.end();
            const std::string named = name != item.end() && name->is_string() ? " " + name->get<std::string>() : "";
            leftOut->push_back("the campaign record " + std::to_string(index) + named + ": " + platform::MessageOf(error));
        }
    }
    return campaigns;
}

}  // namespace quorvex
