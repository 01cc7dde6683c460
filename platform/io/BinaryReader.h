#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Consumes little-endian fields from the front of a byte span, the counterpart of BinaryWriter.
// Every read checks the bytes that remain first: running out raises IOException "Unable to read
// beyond the end of the stream.", a length prefix of more than five bytes FormatException, a
// negative length IOException. Text is decoded as UTF-8 with invalid sequences replaced by
// U+FFFD, as the managed runtime's decoder does, so no malformed text leaves the reader.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : _data(data) {}

    bool ReadBoolean() { return ReadByte() != 0; }
    uint8_t ReadByte();
    uint16_t ReadUInt16() { return ReadLittleEndian<uint16_t>(); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadLittleEndian<uint32_t>()); }
    uint32_t ReadUInt32() { return ReadLittleEndian<uint32_t>(); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadLittleEndian<uint64_t>()); }
    uint64_t ReadUInt64() { return ReadLittleEndian<uint64_t>(); }
    float ReadSingle();
    int32_t Read7BitEncodedInt();
    std::string ReadString();
    std::span<const uint8_t> ReadBytes(size_t count);

    // Moves the read position back over bytes already read.
    void StepBack(size_t count);

    size_t Position() const { return _position; }
    size_t Remaining() const { return _data.size() - _position; }

    static std::string DecodeUtf8(std::span<const uint8_t> bytes);

private:
    void Require(size_t count) const;

    template <typename U>
    U ReadLittleEndian() {
        Require(sizeof(U));
        U value = 0;
        for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(_data[_position + i]) << (8 * i));
        _position += sizeof(U);
        return value;
    }

    std::span<const uint8_t> _data;
    size_t _position = 0;
};

}  // namespace platform
