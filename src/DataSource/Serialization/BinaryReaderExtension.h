#pragma once

#include <string>

#include "platform/io/BinaryReader.h"

namespace quorvex {

class BinaryReaderExtension {
public:
    // Reads text written by BinaryWriterExtension::WriteObfuscated; a count below zero or beyond
    // the remaining bytes fails before anything is allocated.
    static std::string ReadObfuscatedString(platform::BinaryReader& reader);
};

}  // namespace quorvex
