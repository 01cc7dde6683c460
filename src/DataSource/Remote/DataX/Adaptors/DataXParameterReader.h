#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>

namespace quorvex {

// Reads the values of one DataX parameter sheet, each against its built-in value. Numbers are read
// in the invariant culture, the form the DataX parser writes, whatever the device's culture: "0.5"
// is a half everywhere. A value that is absent, of another form or out of its range costs only
// itself: it is logged once (sheet, name and value) and the built-in value stands in for it.
class DataXParameterReader {
public:
    using Sheet = std::map<std::string, std::string>;

    DataXParameterReader(const Sheet& sheet, std::string section) : _sheet(sheet), _section(std::move(section)) {}

    bool Switch(const std::string& name, bool builtIn) const;
    int32_t Integer(const std::string& name, int32_t builtIn, int32_t min = 0,
                    int32_t max = std::numeric_limits<int32_t>::max()) const;
    float Float(const std::string& name, float builtIn, float min, float max) const;
    std::string Text(const std::string& name, const std::string& builtIn) const;
    // A reward, price or cost text: it must read as a resource string.
    std::string ResourceText(const std::string& name, const std::string& builtIn) const;

    // Whether a text reads as a resource string; why not, when it does not.
    static bool ReadsAsResource(const std::string& text, std::string& why);
    // Whether an asset id names one asset of its folder: no separators, no parent steps.
    static bool IsPlainAssetId(const std::string& id);

    // One line per sheet, name and value, however often the document is applied.
    static void ReportFallback(const std::string& section, const std::string& name, const std::string& value, const std::string& why);

private:
    const std::string* Value(const std::string& name) const;
    template <class T>
    T Number(const std::string& name, T builtIn, T min, T max) const;

    const Sheet& _sheet;
    std::string _section;
};

}  // namespace quorvex
