#pragma once

#include <algorithm>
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
    // Room for capacity bytes up front; a writer given the exact length never grows.
    explicit BinaryWriter(size_t capacity) : _buffer(capacity) {}

    void WriteBoolean(bool value) { PutBoolean(Claim(1), value); }
    void WriteByte(uint8_t value) { PutByte(Claim(1), value); }
    void WriteUInt16(uint16_t value) { PutLittleEndian(Claim(sizeof value), value); }
    void WriteInt32(int32_t value) { PutInt32(Claim(sizeof value), value); }
    void WriteUInt32(uint32_t value) { PutLittleEndian(Claim(sizeof value), value); }
    void WriteInt64(int64_t value) { PutLittleEndian(Claim(sizeof value), static_cast<uint64_t>(value)); }
    void WriteUInt64(uint64_t value) { PutLittleEndian(Claim(sizeof value), value); }
    void WriteSingle(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        PutLittleEndian(Claim(sizeof bits), bits);
    }
    void Write7BitEncodedInt(uint32_t value) { Put7BitEncodedInt(Claim(PrefixSize(value)), value); }
    void WriteString(std::string_view text) { PutString(Claim(StringSize(text.size())), text); }
    void WriteBytes(std::span<const uint8_t> bytes) { Copy(Claim(bytes.size()), bytes.data(), bytes.size()); }

    // The bytes WriteString takes for text of the given UTF-8 length.
    static constexpr size_t StringSize(size_t bytes) { return PrefixSize(static_cast<uint32_t>(bytes)) + bytes; }

    // For a record of known size: claims its bytes at once, for the Put functions to fill. Each
    // stores what the Write function of its name writes and returns where the next field starts.
    uint8_t* Claim(size_t count) {
        // The members are read once: any byte stored through the result may alias them.
        const size_t length = _length;
        if (count > _buffer.size() - length) [[unlikely]] Grow(count);
        _length = length + count;
        return _buffer.data() + length;
    }
    static uint8_t* PutByte(uint8_t* at, uint8_t value) {
        *at = value;
        return at + 1;
    }
    static uint8_t* PutBoolean(uint8_t* at, bool value) { return PutByte(at, value ? 1 : 0); }
    static uint8_t* PutInt32(uint8_t* at, int32_t value) { return PutLittleEndian(at, static_cast<uint32_t>(value)); }
    static uint8_t* PutString(uint8_t* at, std::string_view text) {
        at = Put7BitEncodedInt(at, static_cast<uint32_t>(text.size()));
        Copy(at, text.data(), text.size());
        return at + text.size();
    }

    size_t Length() const { return _length; }
    std::span<const uint8_t> Buffer() const { return {_buffer.data(), _length}; }
    std::vector<uint8_t> TakeBuffer() {
        _buffer.resize(_length);
        _length = 0;
        return std::move(_buffer);
    }

private:
    static constexpr size_t PrefixSize(uint32_t value) {
        return value < (1u << 7) ? 1 : value < (1u << 14) ? 2 : value < (1u << 21) ? 3 : value < (1u << 28) ? 4 : 5;
    }
    static uint8_t* Put7BitEncodedInt(uint8_t* at, uint32_t value) {
        while (value >= 0x80) {
            *at++ = static_cast<uint8_t>(value | 0x80);
            value >>= 7;
        }
        *at++ = static_cast<uint8_t>(value);
        return at;
    }
    template <typename U>
    static uint8_t* PutLittleEndian(uint8_t* at, U value) {
        uint8_t bytes[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        std::memcpy(at, bytes, sizeof(U));
        return at + sizeof(U);
    }
    // Most texts are a few bytes long: those are copied as two words that may overlap, which
    // costs less than the call to memcpy.
    static void Copy(uint8_t* to, const void* from, size_t count) {
        const auto* source = static_cast<const uint8_t*>(from);
        if (count >= 8 && count <= 16) {
            uint64_t head, tail;
            std::memcpy(&head, source, 8);
            std::memcpy(&tail, source + count - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + count - 8, &tail, 8);
        } else if (count >= 4 && count < 8) {
            uint32_t head, tail;
            std::memcpy(&head, source, 4);
            std::memcpy(&tail, source + count - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + count - 4, &tail, 4);
        } else if (count < 4) {
            for (size_t i = 0; i < count; ++i) to[i] = source[i];
        } else {
            std::memcpy(to, source, count);
        }
    }
    void Grow(size_t count) { _buffer.resize(std::max({_buffer.size() * 2, _length + count, size_t{64}})); }

    // The written bytes, then zeroed room for more: sized ahead, so an append is a plain copy.
    std::vector<uint8_t> _buffer;
    size_t _length = 0;
};

}  // namespace platform
