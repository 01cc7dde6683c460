/*
 * Holds the data behind pointer hints: one pointer template shared by all hints, and a dictionary
 * giving each hint type its placement, tooltip and timelines. GamePointerHintSystem clones the
 * template and looks up the requested type's entry at each show with parameters.
 */
#pragma once

#include <string>

#include "Data/AnchorPresets.h"
#include "Data/PivotPresets.h"
#include "Data/PointerHintType.h"
#include "UI/PointerHints/GamePointerHintView.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector2.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class GamePointerHintConfiguration : public platform::DataAsset {
public:
    // One hint type's settings. The placement values go to the pointer's ShowWithParams; the rest
    // serve the tooltip.
    struct PointerHintInfo {
        platform::Vector2 offset;
        float rotation = 0;
        AnchorPresets pointerAnchor{};
        PivotPresets pointerPivot{};
        PivotPresets parentPivot{};
        bool flipY = false;
        // None: the hint has no tooltip.
        platform::ObjectRef<platform::GameObject> tooltipTemplate;
        // Used with the request's locator when a new tooltip is positioned.
        platform::Vector2 tooltipLocalPosition;
        // Empty: the template's own text.
        std::string tooltipLocalizationKey;
        // The appear and idle timelines are handed over together when the tooltip is shown.
        platform::ObjectRef<platform::TimelineAsset> appearTimeline;
        platform::ObjectRef<platform::TimelineAsset> idleTimeline;
        // Kept by the system while the tooltip is active and used when it is hidden or replaced.
        platform::ObjectRef<platform::TimelineAsset> disappearTimeline;

        static void DescribeFields(platform::Fields<PointerHintInfo>& fields);
    };

    struct PointerHintData {
        platform::ObjectRef<GamePointerHintView> pointerHintTemplate;
        platform::SerializableDictionary<PointerHintType, PointerHintInfo> hintViewInfoList;

        static void DescribeFields(platform::Fields<PointerHintData>& fields);
    };

    PointerHintData pointerHintData;

    static void DescribeFields(platform::Fields<GamePointerHintConfiguration>& fields);
};

}  // namespace quorvex
