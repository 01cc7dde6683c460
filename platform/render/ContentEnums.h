#pragma once

// Member names of the presentation enumerations, so content can write them by name. Include it
// wherever such an enumeration is a described field.

#include "platform/render/AnimationCurve.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/AnimatorPlayback.h"
#include "platform/render/EnumText.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/TimelinePlayback.h"
#include "platform/text/TextAlignment.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RenderMode.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Toggle.h"

namespace platform {

#define PLATFORM_ENUM_TEXT(E, ...)                         \
    template <>                                            \
    struct EnumText<E> {                                   \
        static constexpr std::array names{__VA_ARGS__};    \
    }

PLATFORM_ENUM_TEXT(CurveWrapMode, "Clamp", "Loop", "PingPong");
PLATFORM_ENUM_TEXT(AnimatorParameterType, "Float", "Int", "Bool", "Trigger");
PLATFORM_ENUM_TEXT(AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");
PLATFORM_ENUM_TEXT(AnimatorUpdateMode, "Normal", "UnscaledTime");
PLATFORM_ENUM_TEXT(ParticleShapeType, "Point", "Circle", "Box");
PLATFORM_ENUM_TEXT(ParticleSimulationSpace, "Local", "World");
PLATFORM_ENUM_TEXT(DirectorWrapMode, "Hold", "Loop", "None");
PLATFORM_ENUM_TEXT(DirectorUpdateMode, "GameTime", "UnscaledGameTime");
PLATFORM_ENUM_TEXT(TextAlignment, "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight");
PLATFORM_ENUM_TEXT(ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize");
PLATFORM_ENUM_TEXT(ContentSizeFitter::FitMode, "Unconstrained", "MinSize", "PreferredSize");
PLATFORM_ENUM_TEXT(GridLayoutGroup::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight");
PLATFORM_ENUM_TEXT(GridLayoutGroup::StartAxis, "Horizontal", "Vertical");
PLATFORM_ENUM_TEXT(GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount");
PLATFORM_ENUM_TEXT(ImageType, "Simple", "Sliced", "Tiled", "Filled");
PLATFORM_ENUM_TEXT(FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360");
PLATFORM_ENUM_TEXT(InputField::ContentType, "Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                   "Name", "EmailAddress", "Password", "Pin", "Custom");
PLATFORM_ENUM_TEXT(RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");
PLATFORM_ENUM_TEXT(ScrollRect::MovementType, "Unrestricted", "Elastic", "Clamped");
PLATFORM_ENUM_TEXT(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                   "LowerLeft", "LowerCenter", "LowerRight");
PLATFORM_ENUM_TEXT(Toggle::ToggleTransition, "None", "Fade");

#undef PLATFORM_ENUM_TEXT

}  // namespace platform
