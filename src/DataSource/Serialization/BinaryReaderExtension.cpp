#include "DataSource/Serialization/BinaryReaderExtension.h"

#include <vector>

#include "platform/Exceptions.h"

namespace quorvex {

std::string BinaryReaderExtension::ReadObfuscatedString(platform::BinaryReader& reader) {
    const uint8_t mask = reader.ReadByte();
    const int32_t count = reader.ReadInt32();
    if (count < 0 || static_cast<size_t>(count) > reader.Remaining()) {
        throw platform::InvalidDataException("Masked text of " + std::to_string(count) + " bytes with " +
                                             std::to_string(reader.Remaining()) + " bytes left");
    }
    auto masked = reader.ReadBytes(static_cast<size_t>(count));
    std::vector<uint8_t> plain(masked.begin(), masked.end());
    for (auto& byte : plain) byte ^= mask;
    return platform::BinaryReader::DecodeUtf8(plain);
}

}  // namespace quorvex
