#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "DataSource/SellX/SellXStateRecords.h"

namespace quorvex {

// A filter that is absent (null) lets everything through; a present one, even empty, only its members.
using SellXEventTypeFilter = std::vector<SellXEventType>;
using SellXEventLifecycleFilter = std::vector<SellXEventState::LifecycleState>;

// The shared filters and helpers of the live-ops engine.
class SellXUtility {
public:
    static const SellXEventTypeFilter EVENT_TYPE_FILTER_CALENDAR;
    static const SellXEventTypeFilter EVENT_TYPE_FILTER_QUESTS;
    static const SellXEventTypeFilter EVENT_TYPE_SILENT_TRANSITIONS;
    static const SellXEventLifecycleFilter SELLX_EVENT_LIFECYCLE_PENDING_ASSETS_AND_ASSETS_INIT;
    static const SellXEventLifecycleFilter SELLX_EVENT_LIFECYCLE_FILTER_STARTED;

    // One set shared by every caller, emptied on each grab instead of allocating a new one.
    static std::unordered_set<std::string>& GrabNameBucket();

    // ArgumentOutOfRangeException "Could not parse popup placement with name " + name.
    static PopupPlacement GetPlacementType(std::string_view name);
    static std::optional<PopupPlacement> TryParsePlacement(std::string_view name);
    static std::string_view PlacementName(PopupPlacement placement);
    static std::optional<SellXEventType> TryParseEventType(std::string_view name);
    static std::string_view EventTypeName(SellXEventType type);

    template <class T>
    static bool Passes(const std::vector<T>* filter, T value) {
        if (!filter) return true;
        for (const T& member : *filter)
            if (member == value) return true;
        return false;
    }

private:
    static std::unordered_set<std::string> NAME_BUCKET;
};

}  // namespace quorvex
