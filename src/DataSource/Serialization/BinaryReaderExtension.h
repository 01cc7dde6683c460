#pragma once

#include <cstddef>
#include <string>

#include "platform/io/BinaryReader.h"

namespace quorvex {

class BinaryReaderExtension {
public:
    // Reads text written by BinaryWriterExtension::WriteObfuscated; a count below zero or beyond
    // the remaining bytes fails before anything is allocated.
    static std::string ReadObfuscatedString(platform::BinaryReader& reader);
    // Reads an int32 element count and checks it against the bytes left.
    static size_t ReadCount(platform::BinaryReader& reader, size_t minElementBytes);
};

}  // namespace quorvex
