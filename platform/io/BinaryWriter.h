#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Appends little-endian fields to a growing byte buffer, with the encodings of the managed
// runtime's binary writer: bool as one byte, float as its bit pattern, text as its UTF-8 byte
// count in unsigned LEB128 followed by the bytes.
class BinaryWriter {
public:
    BinaryWriter() = default;
    explicit BinaryWriter(size_t capacity) { _buffer.reserve(capacity); }

    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(uint8_t value) { _buffer.push_back(value); }
    void WriteUInt16(uint16_t value) { WriteLittleEndian(value); }
    void WriteInt32(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value)); }
    void WriteUInt32(uint32_t value) { WriteLittleEndian(value); }
    void WriteInt64(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value)); }
    void WriteUInt64(uint64_t value) { WriteLittleEndian(value); }
    void WriteSingle(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        WriteLittleEndian(bits);
    }
    void Write7BitEncodedInt(uint32_t value) {
        while (value >= 0x80) {
            WriteByte(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        WriteByte(static_cast<uint8_t>(value));
    }
    void WriteString(std::string_view text) {
        Write7BitEncodedInt(static_cast<uint32_t>(text.size()));
        WriteBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    void WriteBytes(std::span<const uint8_t> bytes) { _buffer.insert(_buffer.end(), bytes.begin(), bytes.end()); }

    size_t Length() const { return _buffer.size(); }
    const std::vector<uint8_t>& Buffer() const { return _buffer; }
    std::vector<uint8_t> TakeBuffer() { return std::move(_buffer); }

private:
    template <typename U>
    void WriteLittleEndian(U value) {
        uint8_t bytes[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        _buffer.insert(_buffer.end(), bytes, bytes + sizeof(U));
    }

    std::vector<uint8_t> _buffer;
};

}  // namespace platform
