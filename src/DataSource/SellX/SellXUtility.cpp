/*
 * Holds the constant filters, the shared name set and the conversions between enumerators and
 * their text names. The TryParse functions and their name counterparts must list the same
 * spellings for a name to survive a round trip.
 */
#include "DataSource/SellX/SellXUtility.h"

#include "platform/Exceptions.h"

namespace quorvex {

const SellXEventTypeFilter SellXUtility::EVENT_TYPE_FILTER_CALENDAR{SellXEventType::CalendarEvent};
const SellXEventTypeFilter SellXUtility::EVENT_TYPE_FILTER_QUESTS{SellXEventType::QuestsEvent};
// Present but empty, so Passes returns false for every type, where a null filter would let each
// one through.
const SellXEventTypeFilter SellXUtility::EVENT_TYPE_SILENT_TRANSITIONS{};
const SellXEventLifecycleFilter SellXUtility::SELLX_EVENT_LIFECYCLE_PENDING_ASSETS_AND_ASSETS_INIT{
    SellXEventState::LifecycleState::PendingAssets};
const SellXEventLifecycleFilter SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED{SellXEventState::LifecycleState::Started};

std::unordered_set<std::string> SellXUtility::NAME_BUCKET;

std::unordered_set<std::string>& SellXUtility::GrabNameBucket() {
    // The names from the previous grab are lost, so a caller must be done with the set before
    // anyone grabs it again.
    NAME_BUCKET.clear();
    return NAME_BUCKET;
}

// The match is exact and case-sensitive: "autoMainScreen" gives nullopt.
std::optional<PopupPlacement> SellXUtility::TryParsePlacement(std::string_view name) {
    if (name == "None") return PopupPlacement::None;
    if (name == "AutoMainScreen") return PopupPlacement::AutoMainScreen;
    return std::nullopt;
}

PopupPlacement SellXUtility::GetPlacementType(std::string_view name) {
    if (auto placement = TryParsePlacement(name)) return *placement;
    throw platform::ArgumentOutOfRangeException({}, "Could not parse popup placement with name " + std::string(name));
}

std::string_view SellXUtility::PlacementName(PopupPlacement placement) {
    // A value other than AutoMainScreen, even one outside the enumeration, comes out as "None".
    return placement == PopupPlacement::AutoMainScreen ? "AutoMainScreen" : "None";
}

std::optional<SellXEventType> SellXUtility::TryParseEventType(std::string_view name) {
    if (name == "PopupEvent") return SellXEventType::PopupEvent;
    if (name == "CalendarEvent") return SellXEventType::CalendarEvent;
    if (name == "QuestsEvent") return SellXEventType::QuestsEvent;
    return std::nullopt;
}

std::string_view SellXUtility::EventTypeName(SellXEventType type) {
    switch (type) {
        case SellXEventType::PopupEvent: return "PopupEvent";
        case SellXEventType::CalendarEvent: return "CalendarEvent";
        case SellXEventType::QuestsEvent: return "QuestsEvent";
    }
    // Reached only by a value that is none of the three enumerators; TryParseEventType does not
    // accept the empty name back.
    return "";
}

}  // namespace quorvex
