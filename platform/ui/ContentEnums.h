/*
 * Ties enumeration members to text by position: each table gives names without values, so its
 * names must stay in the order the members are declared in. Inserting or moving a member means
 * changing its table in the same way.
 */
#pragma once

// Member names of the interface toolkit enumerations, so content can write them by name. Include it
// wherever such an enumeration is a described field.

#include "platform/scene/EnumText.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderMode.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Toggle.h"

namespace platform {

PLATFORM_ENUM_TEXT(ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize");
PLATFORM_ENUM_TEXT(ContentSizeFitter::FitMode, "Unconstrained", "MinSize", "PreferredSize");
// The grid layout takes a corner's value modulo 2 as its side and divided by 2 as its row, so
// LowerLeft, at 2, is left and lower.
PLATFORM_ENUM_TEXT(GridLayoutGroup::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight");
PLATFORM_ENUM_TEXT(GridLayoutGroup::StartAxis, "Horizontal", "Vertical");
PLATFORM_ENUM_TEXT(GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount");
PLATFORM_ENUM_TEXT(ImageType, "Simple", "Sliced", "Tiled", "Filled");
PLATFORM_ENUM_TEXT(FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360");
PLATFORM_ENUM_TEXT(RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");
PLATFORM_ENUM_TEXT(ScrollRect::MovementType, "Unrestricted", "Elastic", "Clamped");
// Anchors run row by row from the top, left to right within each row.
PLATFORM_ENUM_TEXT(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                   "LowerLeft", "LowerCenter", "LowerRight");
PLATFORM_ENUM_TEXT(Toggle::ToggleTransition, "None", "Fade");

}  // namespace platform
