#pragma once

// Member names of the text enumerations, so content can write them by name. Include it
// wherever such an enumeration is a described field.

#include "platform/scene/EnumText.h"
#include "platform/text/InputField.h"
#include "platform/text/TextAlignment.h"

namespace platform {

PLATFORM_ENUM_TEXT(TextAlignment, "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight");
PLATFORM_ENUM_TEXT(InputField::ContentType, "Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                   "Name", "EmailAddress", "Password", "Pin", "Custom");

}  // namespace platform
