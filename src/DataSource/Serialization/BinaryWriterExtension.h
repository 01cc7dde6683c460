#pragma once

#include <cstdint>
#include <string_view>

#include "platform/io/BinaryWriter.h"

namespace quorvex {

// Masked text: a mask byte, an int32 byte count, then the UTF-8 bytes each XOR the mask. The
// masks come from one process-wide table of random bytes in 1-254, drawn in turn.
class BinaryWriterExtension {
public:
    static constexpr int RANDOM_NOISE_BUFFER_SIZE = 128;

    // The next mask: the index advances first, so the first mask of a process is entry 1 and the
    // sequence repeats every 128 draws.
    static uint8_t GetRandomByte();
    static void WriteObfuscated(platform::BinaryWriter& writer, std::string_view text);
};

}  // namespace quorvex
