/*
 * Turns a stored argument into text by visiting the variant and handing each kind to its
 * formatter. The integer width travels along because the values are held as 64 bits: an int16_t of
 * -1 under "X" must print FFFF, not sixteen digits.
 */
#include "platform/compat/FormatArg.h"

#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/NumberFormat.h"

namespace platform {

std::string FormatArg::ToString(std::string_view format, const Culture& culture) const {
    struct Visitor {
        std::string_view format;
        const Culture& culture;
        std::string operator()(std::monostate) const { return {}; }
        // Bool, text, TimeSpan and null ignore the format; the dates take it but not the culture.
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const Signed& v) const { return NumberFormat::Format(v.value, format, culture, v.bits); }
        std::string operator()(const Unsigned& v) const { return NumberFormat::Format(v.value, format, culture, v.bits); }
        // Float stays apart from double because its shortest digits differ: widened, 0.1f would
        // print as 0.10000000149011612.
        std::string operator()(float v) const { return NumberFormat::Format(v, format, culture); }
        std::string operator()(double v) const { return NumberFormat::Format(v, format, culture); }
        std::string operator()(const Decimal& v) const { return NumberFormat::Format(v, format, culture); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const DateTime& v) const { return DateTimeFormat::Format(v, format); }
        std::string operator()(const DateTimeOffset& v) const { return DateTimeFormat::Format(v, format); }
        std::string operator()(const TimeSpan& v) const { return v.ToString(); }
        std::string operator()(const Guid& v) const { return v.ToString(format.empty() ? "D" : format); }
    };
    return std::visit(Visitor{format, culture}, _value);
}

}  // namespace platform
