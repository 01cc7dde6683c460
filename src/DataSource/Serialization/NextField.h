#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/BinaryReader.h"

namespace quorvex {

// Stand-ins that read the next field of an image when a record member is initialised from them.
// AppendRecord(list, NextText{r}, NextInt32{r}, ...) builds a record whose members are declared
// in stored order, reading them in that order, with no value-initialised record to fill in.
struct NextText {
    platform::BinaryReader& reader;
    operator std::string() const { return reader.ReadString(); }
};

struct NextInt32 {
    platform::BinaryReader& reader;
    operator int32_t() const { return reader.ReadInt32(); }
};

struct NextBoolean {
    platform::BinaryReader& reader;
    operator bool() const { return reader.ReadBoolean(); }
};

// Builds the record in the list's own storage where aggregates can be initialised from
// parentheses; elsewhere a braced temporary is moved in. Either way the members are initialised,
// and so the fields read, in declaration order.
template <typename Record, typename... Fields>
void AppendRecord(std::vector<Record>& list, const Fields&... fields) {
#if defined(__cpp_aggregate_paren_init)
    list.emplace_back(fields...);
#else
    list.push_back(Record{fields...});
#endif
}

}  // namespace quorvex
