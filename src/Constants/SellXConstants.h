/*
 * Supplies string keys whose text often differs from the constant's name, so a search for a key
 * found in stored data should use the literal.
 */
#pragma once

namespace quorvex {

// State-bag keys of live-ops events.
struct SellXConstants {
    static constexpr const char* PLACEMENT_LIFETIME_TRIGGER_STATE_KEY = "LifetimeTrigger";
    static constexpr const char* PLACEMENT_NEXT_AVAILABLE_TIME_KEY = "NextAvailableTime";
    // Data is matched by the text ModulePlacements, although the constant speaks of popups.
    static constexpr const char* POPUP_PLACEMENTS_KEY = "ModulePlacements";
    static constexpr const char* BADGE_VIEW_ASSET_ROOT = "Root";
    static constexpr const char* EVENT_TRIGGER_RESOURCE_TRIGGER_RESOURCE_KEY = "Resource";
    static constexpr const char* EVENT_TRIGGER_RESOURCE_TRIGGER_STATE_KEY = "ConsumedResource_";
    static constexpr const char* EVENT_TRIGGER_CHAPTER_WON_CHAPTER_INDEX_KEY = "ChapterIndex";
    static constexpr const char* EVENT_TRIGGER_CHAPTER_WON_STATE_KEY = "ChapterWon_";
};

}  // namespace quorvex
