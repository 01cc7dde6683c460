/*
 * Turns the remote SellX document, one flat object in which campaigns and events stand side by
 * side, into campaigns that own their events. ParseSellXCampaigns first collects the entries with
 * both dates, then stores a copy of the document under the lock, then looks up each listed event
 * by key and parses it. The part parsers raise on malformed input, and the campaign loop decides
 * how much is lost: one event, one campaign or, through the outer catch, the whole result.
 * GetTemplateData later reads the stored copy under the same lock.
 */
#include "DataSource/SellX/Models/SellXParser.h"

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Format.h"
#include "platform/compat/Parse.h"
#include "platform/json/JsonBinder.h"
#include "platform/log/LogText.h"

#include "Utils/Logging/GameLogger.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::Json;
using platform::JsonValue;

// Must be held for each access to _serverConfig, because the parse and the reader may run on
// different threads.
std::mutex SellXParser::_serverConfigMutex;
// Replaced as a whole by each document that is an object, even if building its campaigns fails
// afterwards.
std::optional<JsonValue> SellXParser::_serverConfig;

namespace {

constexpr const char* LOG_TAG = "SellXParser";

// Null means the member is absent; a member that is present but JSON null comes back as a valid
// pointer, so callers that treat both alike must also test is_null(). The pointer points into
// `object` and lives no longer than it.
const JsonValue* Member(const JsonValue& object, std::string_view name) {
    if (!object.is_object()) throw platform::InvalidCastException("Cannot access child value on " + std::string(object.type_name()) + ".");
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// Absent and null raise alike, so the typed readers below start from a real value.
const JsonValue& Required(const JsonValue& object, std::string_view name) {
    const JsonValue* member = Member(object, name);
    if (!member || member->is_null()) throw platform::ArgumentNullException(std::string(name), "Value cannot be null.");
    return *member;
}

const JsonValue& RequiredArray(const JsonValue& value, std::string_view what) {
    if (!value.is_array()) throw platform::InvalidCastException("\"" + std::string(what) + "\" is not an array.");
    return value;
}

// Booleans count as 1 or 0 and strings are parsed, so true, 1 and "1" give the same number. Arrays
// and objects raise.
double RequiredNumber(const JsonValue& object, std::string_view name) {
    const JsonValue& member = Required(object, name);
    if (member.is_boolean()) return member.get<bool>() ? 1 : 0;
    if (member.is_number()) return member.get<double>();
    if (member.is_string()) return platform::Parse::Double(member.get_ref<const std::string&>());
    throw platform::FormatException("Can not convert " + std::string(member.type_name()) + " to a number.");
}

// Booleans are handled here, before Json::ToInt sees the value.
int32_t RequiredInt(const JsonValue& object, std::string_view name) {
    const JsonValue& member = Required(object, name);
    if (member.is_boolean()) return member.get<bool>() ? 1 : 0;
    return Json::ToInt(member);
}

uint32_t RequiredUInt(const JsonValue& object, std::string_view name) {
    const double number = RequiredNumber(object, name);
    // The bounds are the values that still round into range: -0.4 becomes 0 and 4294967295.4
    // becomes 4294967295, while 4294967295.5 would round up to 2^32 and is refused. Written as a
    // negated test so that NaN, for which both comparisons are false, raises too; casting an
    // out-of-range double would be undefined behaviour.
    if (!(number > -0.5 && number < 4294967295.5)) throw platform::OverflowException("Value was either too large or too small for a UInt32.");
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<uint32_t>(std::nearbyint(number));
}

float RequiredFloat(const JsonValue& object, std::string_view name) {
    const JsonValue& member = Required(object, name);
    if (member.is_boolean()) return member.get<bool>() ? 1.0f : 0.0f;
    return Json::ToFloat(member);
}

// Numbers are true unless zero, so 2 and -1 both read as true; strings go through the platform's
// Boolean parser.
bool RequiredBool(const JsonValue& object, std::string_view name) {
    const JsonValue& member = Required(object, name);
    if (member.is_boolean()) return member.get<bool>();
    if (member.is_number()) return member.get<double>() != 0;
    if (member.is_string()) return platform::Parse::Bool(member.get_ref<const std::string&>());
    throw platform::FormatException("Can not convert " + std::string(member.type_name()) + " to Boolean.");
}

// Judges the written text rather than the value, so what counts as empty is decided in
// StringExtension alone.
bool IsEmptyJson(const JsonValue& value) { return StringExtension::IsStringEmptyJson(Json::Write(value)); }

// An asset id names a bundle beside the others: one that could climb out of its folder is refused.
void RequirePlainAssetId(const std::optional<std::string>& id, const char* what) {
    // An absent or empty id passes, since it names no bundle.
    if (!id || id->empty()) return;
    // The length 4 is given because the set ends in a NUL, which a view built from the plain
    // literal would stop at. "a..b" passes, as only the exact names "." and ".." are refused;
    // "../a" fails on its slash.
    if (*id != "." && *id != ".." && id->find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos) return;
    throw platform::FormatException(std::string(what) + " \"" + *id + "\" is no asset id");
}

}  // namespace

platform::DateTime SellXParser::ParseDate(std::string_view text) {
    return platform::DateTimeFormat::ParseExact(text, platform::DateTimeFormat::StampMinutes);
}

// Catches platform exceptions only; anything else leaves through the outer catch of
// ParseSellXCampaigns and costs the whole result.
std::optional<platform::DateTime> SellXParser::TryParseDate(const std::string& campaign, const char* field, std::string_view text) {
    try {
        return ParseDate(text);
    } catch (const platform::Exception& error) {
        GameLogger::LogError("[" + std::string(LOG_TAG) + "] : Campaign " + platform::LogText::Quote(campaign) + " " + field + " " +
                             platform::LogText::Quote(text) + " is no date (" + platform::LogText::Quote(error.Message()) +
                             "); the campaign is left out");
    }
    return std::nullopt;
}

std::optional<SellXCampaigns> SellXParser::ParseSellXCampaigns(const JsonValue& document, const std::string& hash) {
    try {
        if (!document.is_object()) throw platform::FormatException("The SellX document is not an object.");
        // Collected before the lock is taken, and holding names and remote records by value, so
        // nothing here refers to the stored copy.
        std::vector<std::pair<std::string, SellX_Campaign_Remote>> entries;
        for (const auto& [name, value] : document.items()) {
            // Entries that are not objects are no campaigns; a campaign's event that is one is
            // named when the campaign asks for it.
            if (!value.is_object()) continue;
            try {
                auto remote = platform::JsonBinder::Read<SellX_Campaign_Remote>(value);
                // Both dates are the mark of a campaign. Entries without them, such as events, are
                // passed over without a log line.
                if (remote.StartTime && remote.EndTime) entries.emplace_back(name, std::move(remote));
            } catch (const std::exception&) {
                GameLogger::LogError("[" + std::string(LOG_TAG) + "] : Campaign " + platform::LogText::Quote(name) + " does not read (" +
                                     platform::LogText::Quote(platform::ToException(std::current_exception())->Message()) +
                                     "); the campaign is left out");
            }
        }
        {
            // The block keeps the lock to the copy alone, so a reader on another thread does not
            // wait for the campaigns to be built.
            std::lock_guard lock(_serverConfigMutex);
            _serverConfig = document;
        }

        SellXCampaigns campaigns;
        // Events left out, named once however many campaigns list them.
        std::set<std::string> refused;
        for (const auto& [name, remote] : entries) {
            // A campaign whose dates do not read is left out alone; the others apply.
            std::optional<platform::DateTime> start = TryParseDate(name, "StartTime", *remote.StartTime);
            // Read even when the start date failed, so that two bad dates give two log lines in
            // one parse.
            std::optional<platform::DateTime> end = TryParseDate(name, "EndTime", *remote.EndTime);
            if (!start || !end) continue;
            std::vector<SellX_Event> events;
            for (size_t i = 0; i < remote.Events.size(); ++i) {
                const std::string& eventName = remote.Events[i];
                auto entry = document.find(eventName);
                // A key that is not in the document costs only this event. The index logged is the
                // zero-based position in the campaign's list.
                if (entry == document.end()) {
                    GameLogger::LogError("[" + std::string(LOG_TAG) + "] : Could not get Event with index " + std::to_string(i) +
                                         " from Campaign " + platform::LogText::Quote(name));
                    continue;
                }
                // An event that does not read is left out alone; the campaign's others apply.
                std::optional<SellX_Event> event;
                try {
                    // Parsed anew for each campaign that lists it, so campaigns never share an
                    // event object.
                    event = ParseSellXEvent(*entry);
                } catch (const std::exception&) {
                    // insert() reports true only the first time a name is added. With one bad
                    // event listed by three campaigns, one line is logged, naming the first
                    // campaign, and all three go without the event.
                    if (refused.insert(eventName).second) {
                        GameLogger::LogError("[" + std::string(LOG_TAG) + "] : Event " + platform::LogText::Quote(eventName) +
                                             " of campaign " + platform::LogText::Quote(name) + " does not read (" +
                                             platform::LogText::Quote(platform::ToException(std::current_exception())->Message()) +
                                             "); the event is left out");
                    }
                    continue;
                }
                // None is no failure here: the event is not overridden, or ParseSellXEvent has
                // already logged the missing part.
                if (!event) continue;
                // The entry does not carry its own name, so it is set from the key; this must come
                // before the move on the next line.
                event->Name = eventName;
                events.push_back(std::move(*event));
            }
            // Built even when no event was kept, so a campaign with valid dates and an empty event
            // list still appears in the result.
            auto campaign = std::make_shared<SellX_Campaign>();
            campaign->Name = name;
            campaign->StartTime = *start;
            campaign->EndTime = *end;
            campaign->Events = std::move(events);
            campaign->Hash = hash;
            // A throw here reaches the outer catch, so it discards all campaigns rather than this
            // one.
            if (campaigns.find(name) != campaigns.end()) throw platform::ArgumentException("An item with the same key has already been added. Key: " + name);
            campaigns[name] = std::move(campaign);
        }
        return campaigns;
    } catch (const std::exception&) {
        // Whatever the inner handlers let through ends as none, without a log line. If it was
        // raised after the copy was stored, GetTemplateData already answers from the new document.
        return std::nullopt;
    }
}

std::optional<SellX_Event> SellXParser::ParseSellXEvent(const JsonValue& entry) {
    // Tested first, so an event that is switched off is dropped silently even if its other parts
    // are missing. An absent or null "IsOverridden" raises instead, and so does an entry that is
    // not an object.
    if (!RequiredBool(entry, "IsOverridden")) return std::nullopt;

    // Checked in this order and the first missing part ends the parse, so one log line names one
    // part. {0} takes the log tag and {1} the quoted entry.
    static constexpr std::array<std::pair<const char*, const char*>, 5> requiredParts{{
        {"StartTriggers", "[{0}] : Could not get Start Triggers from Event {1}"},
        {"EndTriggers", "[{0}] : Could not get End Triggers from Event {1}"},
        {"PopupPlacements", "[{0}] : Could not get Popup Placements from Event {1}"},
        {"Badge", "[{0}] : Could not get Badge from Event {1}"},
        {"EventsData", "[{0}] : Could not get Template Data from Event {1}"},
    }};
    for (const auto& [member, message] : requiredParts) {
        // Tests presence only. A part that is there but null passes, then raises in its own parser
        // below, so it is logged as unreadable by the campaign loop.
        if (!Member(entry, member)) {
            GameLogger::LogError(platform::Format(message, LOG_TAG, platform::LogText::Quote(Json::Write(entry))));  // built-in format
            return std::nullopt;
        }
    }

    SellX_Event event;
    // Optional, unlike the parts above: absent, null and empty all leave SegmentData unset, while
    // another type raises.
    if (const JsonValue* segment = Member(entry, "segment data"); segment && !segment->is_null()) {
        if (!segment->is_object()) throw platform::InvalidCastException("\"segment data\" is not an object.");
        if (!IsEmptyJson(*segment)) event.SegmentData = *segment;
    }
    // The required-parts loop has shown these five members to exist, which is why the pointers are
    // dereferenced unchecked. A part added here needs an entry in that table as well.
    event.Badge = ParseSellXBadge(*Member(entry, "Badge"));
    event.StartTriggers = ParseSellXTriggers(*Member(entry, "StartTriggers"));
    event.EndTriggers = ParseSellXTriggers(*Member(entry, "EndTriggers"));
    event.PopupPlacements = ParseSellXPopupPlacements(*Member(entry, "PopupPlacements"));
    event.TemplateData = ParseSellXTemplateDatas(*Member(entry, "EventsData"));

    event.Duration = RequiredFloat(entry, "Duration");
    event.EventType = Json::AsText(entry, "EventType");
    event.TemplateAssetId = Json::AsText(entry, "TemplateAssetId");
    // Must follow the reading of the id; a refused id raises, and the campaign loop then leaves
    // out the whole event.
    RequirePlainAssetId(event.TemplateAssetId, "TemplateAssetId");
    if (event.Badge) RequirePlainAssetId(event.Badge->BadgeAssetId, "Badge AssetId");
    event.EventId = RequiredUInt(entry, "EventId");
    event.Order = RequiredInt(entry, "Order");
    return event;
}

std::optional<SellX_Badge> SellXParser::ParseSellXBadge(const JsonValue& badge) {
    if (!badge.is_object()) throw platform::InvalidCastException("\"Badge\" is not an object.");
    // An empty object stands for "no badge" and must be caught before the required members below,
    // which would raise on it.
    if (IsEmptyJson(badge)) return std::nullopt;
    SellX_Badge result;
    result.Position = Json::AsText(badge, "Position");
    result.ShowTimer = RequiredBool(badge, "ShowTimer");
    result.BadgeAssetId = Json::AsText(badge, "AssetId");
    result.Order = RequiredInt(badge, "Order");
    return result;
}

std::vector<SellX_Trigger> SellXParser::ParseSellXTriggers(const JsonValue& triggers) {
    std::vector<SellX_Trigger> result;
    for (const auto& item : RequiredArray(triggers, "Triggers")) {
        SellX_Trigger trigger;
        // A trigger without "Values" is kept with an empty map; only a value that is present and
        // not an array raises.
        if (const JsonValue* values = Member(item, "Values"); values && !values->is_null()) {
            for (const auto& value : RequiredArray(*values, "Values")) {
                const std::optional<std::string> key = Json::AsText(value, "Key");
                if (!key) throw platform::ArgumentNullException("key");
                // A pair without a value is stored with empty text. emplace() does not overwrite,
                // so a repeated key is noticed here and raises, which costs the event and not just
                // the pair.
                if (!trigger.Values.emplace(*key, Json::AsText(value, "Value").value_or("")).second) {
                    throw platform::ArgumentException("An item with the same key has already been added. Key: " + *key);
                }
            }
        }
        trigger.TriggerName = Json::AsText(item, "TriggerType");
        result.push_back(std::move(trigger));
    }
    return result;
}

std::vector<SellX_PopupPlacement> SellXParser::ParseSellXPopupPlacements(const JsonValue& placements) {
    std::vector<SellX_PopupPlacement> result;
    for (const auto& item : RequiredArray(placements, "PopupPlacements")) {
        SellX_PopupPlacement placement;
        // The numeric members are required and raise when absent or null; the text members may be
        // missing and stay none.
        placement.Order = RequiredInt(item, "Order");
        placement.PlacementType = Json::AsText(item, "Type");
        placement.LimitSession = RequiredInt(item, "LimitSession");
        placement.LimitLifetime = RequiredInt(item, "LimitLifetime");
        placement.Cooldown = RequiredFloat(item, "Cooldown");
        placement.Key = Json::AsText(item, "Key");
        result.push_back(std::move(placement));
    }
    return result;
}

std::vector<SellX_TemplateData> SellXParser::ParseSellXTemplateDatas(const JsonValue& templateDatas) {
    std::vector<SellX_TemplateData> result;
    for (const auto& item : RequiredArray(templateDatas, "EventsData")) {
        SellX_TemplateData data;
        data.ComponentKey = Json::AsText(item, "ComponentKey");
        // A component without attributes is kept with an empty list.
        if (const JsonValue* attributes = Member(item, "ComponentAttributes"); attributes && !attributes->is_null()) {
            data.Attributes = ParseSellXAttributeData(*attributes);
        }
        result.push_back(std::move(data));
    }
    return result;
}

std::vector<SellX_AttributeData> SellXParser::ParseSellXAttributeData(const JsonValue& attributes) {
    std::vector<SellX_AttributeData> result;
    for (const auto& item : RequiredArray(attributes, "ComponentAttributes")) {
        // Aggregate initialisation by position: key, then value, as SellX_AttributeData declares
        // them.
        result.push_back({Json::AsText(item, "AttributeKey"), Json::AsText(item, "AttributeValue")});
    }
    return result;
}

std::optional<std::string> SellXParser::GetTemplateData(std::string_view eventName) {
    // Held until the text is written, because `entry` and `data` point into the shared document,
    // which a parse could replace. The caller gets its own string and needs no lock.
    std::lock_guard lock(_serverConfigMutex);
    if (!_serverConfig || !_serverConfig->is_object()) return std::nullopt;
    auto entry = _serverConfig->find(eventName);
    if (entry == _serverConfig->end() || !entry->is_object()) return std::nullopt;
    auto data = entry->find("EventsData");
    if (data == entry->end()) return std::nullopt;
    return Json::Write(*data);
}

}  // namespace quorvex
