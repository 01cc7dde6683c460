#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quorvex {

// Reads the values of a DataX parameter sheet. Numbers are read in the invariant culture, the
// form the DataX parser writes, whatever the device's culture: "0.5" is a half everywhere.
class DataXParameterReader {
public:
    using Sheet = std::map<std::string, std::string>;

    // Each raises KeyNotFoundException for an absent name and FormatException (OverflowException
    // for an integer out of range) for a value of another form.
    static bool Switch(const Sheet& sheet, const std::string& name);
    static int32_t Integer(const Sheet& sheet, const std::string& name);
    static float Float(const Sheet& sheet, const std::string& name);
    static std::string Text(const Sheet& sheet, const std::string& name);
};

}  // namespace quorvex
