#pragma once

// Forced into every Box2D source by the build (cmake/Box2D.cmake), never included by our code:
// Box2D's rotations then use the platform's trigonometry, whose bits do not depend on the
// machine, where the C library's sinf, cosf and atan2f (and sincosf, which the compiler fuses
// them into) differ between x86-64 and arm64.
#include <cmath>

#include "platform/compat/FloatMath.h"

#define sinf(x) ::platform::FloatMath::Sin(x)
#define cosf(x) ::platform::FloatMath::Cos(x)
#define atan2f(y, x) ::platform::FloatMath::Atan2(y, x)
