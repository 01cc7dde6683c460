#pragma once

// Member names of the animation, particle and timeline enumerations, so content can write them
// by name. Include it wherever such an enumeration is a described field.

#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/render/animation/AnimatorPlayback.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/animation/TimelinePlayback.h"
#include "platform/scene/EnumText.h"

namespace platform {

PLATFORM_ENUM_TEXT(CurveWrapMode, "Clamp", "Loop", "PingPong");
PLATFORM_ENUM_TEXT(AnimatorParameterType, "Float", "Int", "Bool", "Trigger");
PLATFORM_ENUM_TEXT(AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");
PLATFORM_ENUM_TEXT(AnimatorUpdateMode, "Normal", "UnscaledTime");
PLATFORM_ENUM_TEXT(ParticleShapeType, "Point", "Circle", "Box");
PLATFORM_ENUM_TEXT(ParticleSimulationSpace, "Local", "World");
PLATFORM_ENUM_TEXT(DirectorWrapMode, "Hold", "Loop", "None");
PLATFORM_ENUM_TEXT(DirectorUpdateMode, "GameTime", "UnscaledGameTime");

}  // namespace platform
