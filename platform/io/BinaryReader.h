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
    uint8_t ReadByte() {
        Require(1);
        return _data[_position++];
    }
    uint16_t ReadUInt16() { return ReadLittleEndian<uint16_t>(); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadLittleEndian<uint32_t>()); }
    uint32_t ReadUInt32() { return ReadLittleEndian<uint32_t>(); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadLittleEndian<uint64_t>()); }
    uint64_t ReadUInt64() { return ReadLittleEndian<uint64_t>(); }
    float ReadSingle();
    int32_t Read7BitEncodedInt() {
        // Nearly every prefix is a single byte.
        if (_position < _data.size() && _data[_position] < 0x80) return _data[_position++];
        return ReadMultiByte7BitEncodedInt();
    }
    std::string ReadString() {
        std::string text;
        ReadString(text);
        return text;
    }
    // Reads the next text into text, reusing its storage.
    void ReadString(std::string& text);
    std::span<const uint8_t> ReadBytes(size_t count) {
        Require(count);
        auto bytes = _data.subspan(_position, count);
        _position += count;
        return bytes;
    }

    // Moves the read position back over bytes already read.
    void StepBack(size_t count);

    size_t Position() const { return _position; }
    size_t Remaining() const { return _data.size() - _position; }

    static std::string DecodeUtf8(std::span<const uint8_t> bytes);
    // Replaces the contents of text with the decoded bytes.
    static void DecodeUtf8(std::span<const uint8_t> bytes, std::string& text);
    // The length of the longest well-formed UTF-8 prefix of bytes; bytes.size() when all of it is.
    static size_t WellFormedUtf8Prefix(std::span<const uint8_t> bytes);

private:
    void Require(size_t count) const {
        if (count > Remaining()) [[unlikely]] ThrowEndOfStream();
    }
    [[noreturn]] static void ThrowEndOfStream();
    int32_t ReadMultiByte7BitEncodedInt();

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
