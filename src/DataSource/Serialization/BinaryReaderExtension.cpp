/*
 * Reads length-prefixed data from a binary reader, testing each stored count against the bytes
 * left before relying on it.
 */
#include "DataSource/Serialization/BinaryReaderExtension.h"

#include <span>

#include "platform/Exceptions.h"

namespace quorvex {

std::string BinaryReaderExtension::ReadObfuscatedString(platform::BinaryReader& reader) {
    const uint8_t mask = reader.ReadByte();
    const int32_t count = reader.ReadInt32();
    if (count < 0 || static_cast<size_t>(count) > reader.Remaining()) {
        throw platform::InvalidDataException("Masked text of " + std::to_string(count) + " bytes with " +
                                             std::to_string(reader.Remaining()) + " bytes left");
    }
    const auto masked = reader.ReadBytes(static_cast<size_t>(count));
    std::string plain(reinterpret_cast<const char*>(masked.data()), masked.size());
    // XOR with the same mask undoes itself: 0x41 under mask 0x0F is stored as 0x4E, and 0x4E ^
    // 0x0F gives 0x41 again.
    for (auto& c : plain) c = static_cast<char>(static_cast<uint8_t>(c) ^ mask);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
    // Text that is well formed to its last byte is returned as it is; only other text goes through
    // the decoder.
    if (platform::BinaryReader::WellFormedUtf8Prefix(bytes) == bytes.size()) return plain;
    return platform::BinaryReader::DecodeUtf8(bytes);
}

size_t BinaryReaderExtension::ReadCount(platform::BinaryReader& reader, size_t minElementBytes) {
    const int32_t count = reader.ReadInt32();
    if (count < 0) throw platform::InvalidDataException("Negative array count " + std::to_string(count));
    // Dividing avoids the overflow a multiplication could have: with 10 bytes left and 4 per
    // element, 10 / 4 = 2, so a count of 3 is refused. A minimum of 0 skips this test.
    if (minElementBytes > 0 && static_cast<size_t>(count) > reader.Remaining() / minElementBytes) {
        throw platform::InvalidDataException("Array count " + std::to_string(count) + " exceeds the " +
                                             std::to_string(reader.Remaining()) + " bytes left");
    }
    return static_cast<size_t>(count);
}

}  // namespace quorvex
