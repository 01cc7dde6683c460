#include "platform/io/BinaryReader.h"

#include <cstring>

#include "platform/Exceptions.h"

namespace platform {

void BinaryReader::Require(size_t count) const {
    if (count > Remaining()) throw IOException("Unable to read beyond the end of the stream.");
}

uint8_t BinaryReader::ReadByte() {
    Require(1);
    return _data[_position++];
}

float BinaryReader::ReadSingle() {
    uint32_t bits = ReadUInt32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t byte = ReadByte();
        // Groups beyond the 32nd bit fall off the top.
        value |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return static_cast<int32_t>(value);
    }
    throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
    int32_t length = Read7BitEncodedInt();
    if (length < 0) {
        throw IOException("BinaryReader encountered an invalid string length of " + std::to_string(length) +
                          " characters.");
    }
    return DecodeUtf8(ReadBytes(static_cast<size_t>(length)));
}

std::span<const uint8_t> BinaryReader::ReadBytes(size_t count) {
    Require(count);
    auto bytes = _data.subspan(_position, count);
    _position += count;
    return bytes;
}

void BinaryReader::StepBack(size_t count) {
    if (count > _position) throw IOException("An attempt was made to move the position before the beginning of the stream.");
    _position -= count;
}

std::string BinaryReader::DecodeUtf8(std::span<const uint8_t> bytes) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string text;
    text.reserve(bytes.size());
    const size_t n = bytes.size();
    size_t start = 0;  // first byte of the valid run not yet copied
    size_t i = 0;
    while (i < n) {
        const uint8_t lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int need = 0;
        uint8_t lower = 0x80, upper = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            need = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            need = 2;
            if (lead == 0xE0) lower = 0xA0;
            if (lead == 0xED) upper = 0x9F;  // no UTF-16 surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            need = 3;
            if (lead == 0xF0) lower = 0x90;
            if (lead == 0xF4) upper = 0x8F;  // nothing above U+10FFFF
        }
        size_t j = i + 1;
        int got = 0;
        while (got < need && j < n && bytes[j] >= lower && bytes[j] <= upper) {
            lower = 0x80;
            upper = 0xBF;
            ++j;
            ++got;
        }
        if (need > 0 && got == need) {
            i = j;
            continue;
        }
        // One replacement per maximal ill-formed prefix; the byte that broke it is read again.
        text.append(reinterpret_cast<const char*>(bytes.data()) + start, i - start);
        text.append(kReplacement, 3);
        i = need == 0 ? i + 1 : j;
        start = i;
    }
    text.append(reinterpret_cast<const char*>(bytes.data()) + start, n - start);
    return text;
}

}  // namespace platform
