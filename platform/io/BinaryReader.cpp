/*
 * Holds the reader's longer paths: multi-byte length prefixes, text that is not plain ASCII, and
 * the throws. Decoding alternates two steps: WellFormedUtf8Prefix measures a run that can be
 * copied unchanged, then SequenceAt sizes the bad bytes that one replacement stands for.
 */
#include "platform/io/BinaryReader.h"

#include <cstring>

#include "platform/Exceptions.h"

namespace platform {
namespace {

// The length of the well-formed sequence that starts at p[i], a byte of 0x80 or more, or minus
// the length of its maximal ill-formed prefix.
int SequenceAt(const uint8_t* p, size_t i, size_t n) {
    const uint8_t lead = p[i];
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
    // Continuation bytes, 0xC0 and 0xC1 (overlong forms) and anything above 0xF4 cannot lead, so
    // each is rejected alone.
    if (need == 0) return -1;
    size_t j = i + 1;
    int got = 0;
    // The narrowed bounds hold for the second byte only, hence the reset inside. E2 82 41 stops at
    // 41 with got 1 and returns -2, leaving 41 to be read again.
    while (got < need && j < n && p[j] >= lower && p[j] <= upper) {
        lower = 0x80;
        upper = 0xBF;
        ++j;
        ++got;
    }
    return got == need ? 1 + need : -(1 + got);
}

}  // namespace

void BinaryReader::ThrowEndOfStream() { throw IOException("Unable to read beyond the end of the stream."); }

void BinaryReader::ThrowNegativeLength(int32_t length) {
    throw IOException("BinaryReader encountered an invalid string length of " + std::to_string(length) + " characters.");
}

float BinaryReader::ReadSingle() {
    uint32_t bits = ReadUInt32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int32_t BinaryReader::ReadMultiByte7BitEncodedInt() {
    uint32_t value = 0;
    // Five groups at most, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. A fifth byte with bit
    // 3 set makes the result negative, which ReadStringBytes rejects.
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t byte = ReadByte();
        // Groups beyond the 32nd bit fall off the top.
        value |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return static_cast<int32_t>(value);
    }
    throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

void BinaryReader::ReadString(std::string& text) {
    const auto bytes = ReadStringBytes();
    if (IsAscii(bytes)) {
        text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    } else {
        DecodeUtf8(bytes, text);
    }
}

void BinaryReader::StepBack(size_t count) {
    // Checked before subtracting, as the unsigned position would wrap round.
    if (count > _position) throw IOException("An attempt was made to move the position before the beginning of the stream.");
    _position -= count;
}

size_t BinaryReader::WellFormedUtf8Prefix(std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            // Step over ASCII a word at a time.
            uint64_t word;
            while (i + sizeof word <= n) {
                std::memcpy(&word, p + i, sizeof word);
                // Some byte in this word is not ASCII; the byte loop below walks up to it.
                if (word & 0x8080808080808080ull) break;
                i += sizeof word;
            }
            while (i < n && p[i] < 0x80) ++i;
            continue;
        }
        const int length = SequenceAt(p, i, n);
        if (length < 0) return i;
        i += static_cast<size_t>(length);
    }
    return n;
}

std::string BinaryReader::DecodeUtf8(std::span<const uint8_t> bytes) {
    std::string text;
    DecodeUtf8(bytes, text);
    return text;
}

void BinaryReader::DecodeUtf8(std::span<const uint8_t> bytes, std::string& text) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    const auto* p = reinterpret_cast<const char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = WellFormedUtf8Prefix(bytes);
    text.assign(p, i);
    if (i == n) return;
    // Exact for one bad byte, which grows from one to three: 41 FF 42 becomes five bytes. Further
    // replacements may make the string grow.
    text.reserve(n + 2);
    while (i < n) {
        // One replacement per maximal ill-formed prefix; the byte that broke it is read again.
        text.append(kReplacement, 3);
        // The prefix scan stopped short of n, so SequenceAt is negative here and i advances by at
        // least one.
        i += static_cast<size_t>(-SequenceAt(bytes.data(), i, n));
        const size_t run = WellFormedUtf8Prefix(bytes.subspan(i));
        text.append(p + i, run);
        i += run;
    }
}

}  // namespace platform
