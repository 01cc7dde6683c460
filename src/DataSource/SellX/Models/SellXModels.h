/*
 * Carries campaign data in plain value types: a campaign holds events, and an event holds its
 * badge, popup placements, triggers and template data. SellXParser fills these field by field from
 * the remote document, whose member names differ in places, while the Bind templates hand a
 * visitor pairs of name and member reference under the names given here. The defaulted comparisons
 * go member by member and into the nested lists, so the order of a list counts. SellXCampaigns at
 * the end maps campaign names to shared campaign objects.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/json/Json.h"

namespace quorvex {

// The SellX campaign records, as the live-operations engine receives them and the SellX cache
// stores them (under these member names).

struct SellX_Badge {
    std::optional<std::string> Position;
    bool ShowTimer = false;
    // Filled from the remote member "AssetId" but bound as "BadgeAssetId"; the two spellings
    // belong to different documents.
    std::optional<std::string> BadgeAssetId;
    int32_t Order = 0;

    template <class B>
    void Bind(B& b) {
        b("Position", Position);
        b("ShowTimer", ShowTimer);
        b("BadgeAssetId", BadgeAssetId);
        b("Order", Order);
    }
    bool operator==(const SellX_Badge&) const = default;
};

struct SellX_PopupPlacement {
    int32_t Order = 0;
    // Filled from the remote member "Type".
    std::optional<std::string> PlacementType;
    int32_t LimitSession = 0;
    int32_t LimitLifetime = 0;
    float Cooldown = 0;
    std::optional<std::string> Key;

    template <class B>
    void Bind(B& b) {
        b("Order", Order);
        b("PlacementType", PlacementType);
        b("LimitSession", LimitSession);
        b("LimitLifetime", LimitLifetime);
        b("Cooldown", Cooldown);
        b("Key", Key);
    }
    bool operator==(const SellX_PopupPlacement&) const = default;
};

struct SellX_Trigger {
    // Filled from the remote member "TriggerType".
    std::optional<std::string> TriggerName;
    // Owned by this trigger alone.
    std::map<std::string, std::string> Values;

    template <class B>
    void Bind(B& b) {
        b("TriggerName", TriggerName);
        b("Values", Values);
    }
    bool operator==(const SellX_Trigger&) const = default;
};

// ParseSellXAttributeData fills this by position, key first, so swapping the two fields would swap
// their contents without a compile error.
struct SellX_AttributeData {
    std::optional<std::string> AttributeKey;
    std::optional<std::string> AttributeValue;

    template <class B>
    void Bind(B& b) {
        b("AttributeKey", AttributeKey);
        b("AttributeValue", AttributeValue);
    }
    bool operator==(const SellX_AttributeData&) const = default;
};

struct SellX_TemplateData {
    std::optional<std::string> ComponentKey;
    std::vector<SellX_AttributeData> Attributes;

    template <class B>
    void Bind(B& b) {
        b("ComponentKey", ComponentKey);
        b("Attributes", Attributes);
    }
    bool operator==(const SellX_TemplateData&) const = default;
};

struct SellX_SegmentData {};

// What the quests event reads from an event's segment data.
struct SellX_QuestsSegmentData : SellX_SegmentData {
    std::optional<std::string> DailyQuestsTemplateId;
    std::optional<std::string> WeeklyQuestsTemplateId;

    template <class B>
    void Bind(B& b) {
        b("DailyQuestsTemplateId", DailyQuestsTemplateId);
        b("WeeklyQuestsTemplateId", WeeklyQuestsTemplateId);
    }
};

struct SellX_Event {
    uint32_t EventId = 0;
    // No member of the remote entry: ParseSellXCampaigns sets it to the key under which the entry
    // stands.
    std::optional<std::string> Name;
    std::optional<std::string> EventType;
    int32_t Order = 0;
    // Kept as raw JSON, so that a type such as SellX_QuestsSegmentData can be bound from it later.
    // None when the remote "segment data" is absent, null or empty.
    std::optional<platform::JsonValue> SegmentData;
    // None when the remote badge is an empty object; a missing badge drops the whole event
    // instead.
    std::optional<SellX_Badge> Badge;
    std::vector<SellX_PopupPlacement> PopupPlacements;
    std::vector<SellX_Trigger> StartTriggers;
    std::vector<SellX_Trigger> EndTriggers;
    std::optional<std::string> TemplateAssetId;
    float Duration = 0;
    // Filled from the remote member "EventsData".
    std::vector<SellX_TemplateData> TemplateData;

    template <class B>
    void Bind(B& b) {
        b("EventId", EventId);
        b("Name", Name);
        b("EventType", EventType);
        b("Order", Order);
        b("SegmentData", SegmentData);
        b("Badge", Badge);
        b("PopupPlacements", PopupPlacements);
        b("StartTriggers", StartTriggers);
        b("EndTriggers", EndTriggers);
        b("TemplateAssetId", TemplateAssetId);
        b("Duration", Duration);
        b("TemplateData", TemplateData);
    }
    bool operator==(const SellX_Event&) const = default;
};

struct SellX_Campaign {
    std::optional<std::string> Name;
    platform::DateTime StartTime;
    platform::DateTime EndTime;
    std::vector<SellX_Event> Events;
    // The hash handed to the parse, the same for all campaigns of one document. It takes part in
    // operator==, so equal content under two hashes compares unequal.
    std::optional<std::string> Hash;

    template <class B>
    void Bind(B& b) {
        b("Hash", Hash);
        b("Name", Name);
        b("StartTime", StartTime);
        b("EndTime", EndTime);
        b("Events", Events);
    }
    bool operator==(const SellX_Campaign&) const = default;
};

// A campaign entry of the remote document; member names match without regard to case.
struct SellX_Campaign_Remote {
    uint32_t Id = 0;
    // Stays text here, so that a bad date fails in TryParseDate and is logged with its field. An
    // entry lacking either date is passed over as no campaign, which is how event entries of the
    // same document drop out.
    std::optional<std::string> StartTime;
    std::optional<std::string> EndTime;
    // Keys of other entries in the same document; their order becomes the order of
    // SellX_Campaign::Events.
    std::vector<std::string> Events;

    template <class B>
    void Bind(B& b) {
        b("Id", Id);
        b("StartTime", StartTime);
        b("EndTime", EndTime);
        b("Events", Events);
    }
};

// Declared beside the campaign entry; nothing reads or writes it.
struct SellX_Event_Remote {
    uint32_t EventId = 0;
    int32_t Order = 0;
    std::optional<std::string> Badge;
    std::vector<std::string> PopupPlacements;
    std::vector<std::string> StartTriggers;
    std::vector<std::string> EndTriggers;
    std::optional<std::string> TemplateAssetId;
    float Duration = 0;
    std::vector<std::string> TemplateData;
};

}  // namespace quorvex

#include <memory>

#include "Base/OrderedMap.h"

namespace quorvex {

// Campaign name to campaign, in document order.
using SellXCampaigns = OrderedMap<std::string, std::shared_ptr<SellX_Campaign>>;

}  // namespace quorvex
