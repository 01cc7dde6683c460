/*
 * Turns stored property values into the form components read. Most pass through unchanged; actions
 * are unpacked from text and times are converted to a date.
 */
#include "Shared/Templates/Core/ComponentProperty.h"

namespace quorvex {

ButtonActionValue ActionProperty::Expose(const std::string& value) const {
    try {
        return TemplateUtils::UnpackButtonAction(value);
    } catch (const platform::Exception& error) {
        // The new error adds the text that failed. The caught one is cloned because the original
        // may end with this handler.
        throw platform::InvalidEnumArgumentException("Could not parse ButtonAction type : " + value, error.Clone());
    }
}

bool BooleanProperty::Expose(const bool& value) const { return value; }
float FloatProperty::Expose(const float& value) const { return value; }
int32_t IntProperty::Expose(const int32_t& value) const { return value; }
std::string ResourceProperty::Expose(const std::string& value) const { return value; }
std::string SKUProperty::Expose(const std::string& value) const { return value; }
std::string StringProperty::Expose(const std::string& value) const { return value; }

platform::DateTime TimeProperty::Expose(const int64_t& value) const {
    // The stored number counts milliseconds, so 1000 lies one second after the epoch.
    return TemplateUtils::UTCTimeFromMillisecondsFromEpoch(value);
}

}  // namespace quorvex
