/*
 * Creates, parses and prints GUIDs, holding the bytes in text order so that printing and parsing
 * run straight through them. Only the conversions from and to GUID byte order go through the
 * kGuidOrder table. The random source is process-wide state behind a mutex, and an empty source
 * means getrandom.
 */
#include "platform/compat/Guid.h"

#include <sys/random.h>

#include <mutex>

#include "platform/Exceptions.h"

namespace platform {

namespace {

// Positions of the text-order bytes in GUID byte order: the first three groups are swapped.
constexpr int kGuidOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// A function-local static is built on first use, so a GUID can be made even while other globals
// are still being initialised.
std::mutex& GuidSourceMutex() {
    static std::mutex mutex;
    return mutex;
}

Guid::RandomBytes& GuidSource() {
    static Guid::RandomBytes source;
    return source;
}

void SystemRandom(std::span<uint8_t> out) {
    size_t filled = 0;
    // getrandom may return fewer bytes than asked for, so the loop continues from where it
    // stopped.
    while (filled < out.size()) {
        const ssize_t n = getrandom(out.data() + filled, out.size() - filled, 0);
        if (n < 0) throw SystemException("The system random source failed.");
        filled += static_cast<size_t>(n);
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes are written as they are read, so on failure the array may be half filled; TryParse reads
// into a scratch Guid for that reason.
bool ReadHex(std::string_view digits, std::array<uint8_t, 16>& bytes) {
    if (digits.size() != 32) return false;
    for (size_t i = 0; i < 16; ++i) {
        const int high = HexValue(digits[2 * i]);
        const int low = HexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

bool ReadDashed(std::string_view text, std::array<uint8_t, 16>& bytes) {
    // The length is tested first, which keeps the fixed positions in range. A dash anywhere else
    // lands among the digits and fails in ReadHex.
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return false;
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != 8 && i != 13 && i != 18 && i != 23) digits += text[i];
    }
    return ReadHex(digits, bytes);
}

}  // namespace

Guid::Guid(std::span<const uint8_t, 16> guidOrderBytes) {
    for (int i = 0; i < 16; ++i) _bytes[i] = guidOrderBytes[kGuidOrder[i]];
}

Guid Guid::NewGuid() {
    RandomBytes source;
    {
        // The source is copied under the lock and called after it is released, so a source may
        // itself call SetRandomSource without deadlocking.
        std::lock_guard lock(GuidSourceMutex());
        source = GuidSource();
    }
    Guid g;
    if (source) source(g._bytes);
    else SystemRandom(g._bytes);
    // In text order byte 6 opens the third group, so its high half is that group's first digit:
    // 0xAB becomes 0x4B.
    g._bytes[6] = static_cast<uint8_t>((g._bytes[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10, so 0xFF turns into 0xBF and the fourth group starts with 8, 9, a
    // or b.
    g._bytes[8] = static_cast<uint8_t>((g._bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

void Guid::SetRandomSource(RandomBytes source) {
    std::lock_guard lock(GuidSourceMutex());
    GuidSource() = std::move(source);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // Brackets must match and are accepted only around the dashed form, as 36 + 2 characters.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    Guid parsed;
    const bool ok = text.size() == 32 ? ReadHex(text, parsed._bytes) : ReadDashed(text, parsed._bytes);
    // The caller's value is left untouched when parsing fails.
    if (ok) result = parsed;
    return ok;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (!TryParse(text, result)) throw FormatException("Unrecognized Guid format.");
    return result;
}

std::string Guid::ToString(std::string_view format) const {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool dashes = format.empty() || format == "D" || format == "d" || format == "B" || format == "b" ||
                        format == "P" || format == "p";
    if (!dashes && format != "N" && format != "n") {
        throw FormatException("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    }
    std::string out;
    if (format == "B" || format == "b") out += '{';
    if (format == "P" || format == "p") out += '(';
    for (int i = 0; i < 16; ++i) {
        // Dashes precede bytes 4, 6, 8 and 10, which gives the 8-4-4-4-12 grouping at two digits a
        // byte.
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += kHex[_bytes[i] >> 4];
        out += kHex[_bytes[i] & 15];
    }
    if (format == "B" || format == "b") out += '}';
    if (format == "P" || format == "p") out += ')';
    return out;
}

std::array<uint8_t, 16> Guid::ToByteArray() const {
    std::array<uint8_t, 16> out{};
    // The table indexes the output here and the input in the constructor, so the two undo each
    // other.
    for (int i = 0; i < 16; ++i) out[kGuidOrder[i]] = _bytes[i];
    return out;
}

}  // namespace platform
