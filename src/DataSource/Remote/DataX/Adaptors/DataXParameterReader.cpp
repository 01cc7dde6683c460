#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"

#include "platform/Exceptions.h"
#include "platform/compat/Culture.h"
#include "platform/compat/Parse.h"

namespace quorvex {

namespace {

const std::string& Value(const DataXParameterReader::Sheet& sheet, const std::string& name) {
    auto it = sheet.find(name);
    if (it == sheet.end()) throw platform::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    return it->second;
}

}  // namespace

bool DataXParameterReader::Switch(const Sheet& sheet, const std::string& name) {
    const std::string& value = Value(sheet, name);
    bool result = false;
    if (!platform::Parse::TryBool(value, result)) throw platform::FormatException("String '" + value + "' was not recognized as a valid Boolean.");
    return result;
}

int32_t DataXParameterReader::Integer(const Sheet& sheet, const std::string& name) {
    return platform::Parse::Int32(Value(sheet, name), platform::Culture::Invariant());
}

float DataXParameterReader::Float(const Sheet& sheet, const std::string& name) {
    return platform::Parse::Float(Value(sheet, name), platform::Culture::Invariant());
}

std::string DataXParameterReader::Text(const Sheet& sheet, const std::string& name) { return Value(sheet, name); }

}  // namespace quorvex
