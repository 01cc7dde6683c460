#pragma once

#include <cstdint>
#include <string_view>

#include "platform/io/BinaryWriter.h"

namespace quorvex {

// Masked text: a mask byte, an int32 byte count, then the UTF-8 bytes each XOR the mask. The
// masks come from one table of random bytes in 1-254 per start of the app, drawn in turn.
class BinaryWriterExtension {
public:
    static constexpr int RANDOM_NOISE_BUFFER_SIZE = 128;

    // The next mask: the index advances first, so the first mask after a reset is entry 1 and the
    // sequence repeats every 128 draws. The table is drawn at the first mask, from the one-off
    // generators' seeds.
    static uint8_t GetRandomByte();
    // A new start of the app draws a new table at its first mask and starts again at entry 1, as
    // a new process does.
    static void ResetNoise();
    static void WriteObfuscated(platform::BinaryWriter& writer, std::string_view text);
};

}  // namespace quorvex
