#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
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
        // Built fresh rather than assigned, so there is no overlap with the old contents to check.
        const auto bytes = ReadStringBytes();
        if (IsAscii(bytes)) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return DecodeUtf8(bytes);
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
    std::span<const uint8_t> ReadStringBytes() {
        const int32_t length = Read7BitEncodedInt();
        if (length < 0) [[unlikely]] ThrowNegativeLength(length);
        return ReadBytes(static_cast<size_t>(length));
    }
    [[noreturn]] static void ThrowNegativeLength(int32_t length);
    // Text is mostly ASCII and short: the bytes are OR-ed a word at a time, the last word
    // reaching back over bytes already seen rather than stepping through a tail.
    static bool IsAscii(std::span<const uint8_t> bytes) {
        const uint8_t* p = bytes.data();
        const size_t n = bytes.size();
        uint64_t seen = 0;
        if (n >= 8) {
            uint64_t head, tail;
            std::memcpy(&head, p, 8);
            std::memcpy(&tail, p + n - 8, 8);
            seen = head | tail;
            for (size_t i = 8; i + 8 < n; i += 8) {
                std::memcpy(&head, p + i, 8);
                seen |= head;
            }
        } else if (n >= 4) {
            uint32_t head, tail;
            std::memcpy(&head, p, 4);
            std::memcpy(&tail, p + n - 4, 4);
            seen = head | tail;
        } else {
            for (size_t i = 0; i < n; ++i) seen |= p[i];
        }
        return (seen & 0x8080808080808080ull) == 0;
    }

    template <typename U>
    U ReadLittleEndian() {
        Require(sizeof(U));
        U value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, _data.data() + _position, sizeof(U));
        } else {
            for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(_data[_position + i]) << (8 * i));
        }
        _position += sizeof(U);
        return value;
    }

    std::span<const uint8_t> _data;
    size_t _position = 0;
};

}  // namespace platform
