/*
 * Encodes a player profile as a flat byte image and rebuilds it, and defines the templates for
 * single values and arrays that both directions use. Serialize and Deserialize run the numbered
 * write and read methods in ascending order, with the default methods standing in for blocks an
 * older image lacks. The value type picks the encoding at compile time, and an array is an int32
 * count followed by its elements. The class keeps no state of its own: progress lives in the
 * reader or writer that is passed from call to call.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/PlayerRecords/PlayerState.h"
#include "DataSource/Serialization/BinaryReaderExtension.h"
#include "DataSource/Serialization/BinaryWriterExtension.h"
#include "platform/Exceptions.h"
#include "platform/io/BinaryReader.h"
#include "platform/io/BinaryWriter.h"

namespace quorvex {

// The kinds a save image stores as single values.
template <typename T>
concept SaveValue = std::same_as<T, bool> || std::same_as<T, uint8_t> || std::same_as<T, uint16_t> ||
                    std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
                    std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, std::string>;

// The profile image: a version byte (7 when written here) and blocks 1 to 7 of flat
// little-endian fields. Block N belongs to version N; an older image's missing blocks get fixed
// defaults. Every read failure becomes SaveReadException.
class PlayerStateSerializer {
public:
    // Readers infer from this number which blocks are present, so it may only rise together with a
    // new block. Deserialize compares against literal numbers and does not follow a change made
    // here.
    static constexpr uint8_t SERIALIZED_VERSION = 7;
    // Size of each trial bit set in a profile that predates them: room for 1,504 trial bits.
    static constexpr size_t DEFAULT_TRIAL_BYTES = 188;

    static uint8_t SerializerVersion() { return SERIALIZED_VERSION; }

    static std::vector<uint8_t> Serialize(const PlayerState& state);
    // The length of Serialize(state), counted without writing.
    static size_t SerializedSize(const PlayerState& state);
    // Version 0 is rejected. A version above 7 is accepted: its first seven blocks are read and
    // the bytes after them are ignored, so saving that profile again drops whatever they held.
    static PlayerState Deserialize(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> AsBytes(const PlayerState& state) { return Serialize(state); }
    // Standard padded Base64 of the image.
    static std::string AsString(const PlayerState& state);
    // The argument type chooses between the two overloads: a byte span is taken as the raw image,
    // a string as its Base64 text.
    static PlayerState AsPlayerState(std::span<const uint8_t> bytes) { return Deserialize(bytes); }
    // Text that is not Base64 fails with FormatException before any decoding.
    static PlayerState AsPlayerState(std::string_view base64);

    // The number names a block, not a complete image: WriteVersion3 on its own emits the fields of
    // block 3 only, without the version byte or blocks 1 and 2.
    static void WriteVersion1(const PlayerState& state, platform::BinaryWriter& writer);
    static void WriteVersion2(const PlayerState& state, platform::BinaryWriter& writer);
    static void WriteVersion3(const PlayerState& state, platform::BinaryWriter& writer);
    static void WriteVersion4(const PlayerState& state, platform::BinaryWriter& writer);
    static void WriteVersion5(const PlayerState& state, platform::BinaryWriter& writer);
    static void WriteVersion6(const PlayerState& state, platform::BinaryWriter& writer);
    static void WriteVersion7(const PlayerState& state, platform::BinaryWriter& writer);
    static void ReadVersion1(platform::BinaryReader& reader, PlayerState& state);
    static void ReadVersion2(platform::BinaryReader& reader, PlayerState& state);
    static void ReadVersion3(platform::BinaryReader& reader, PlayerState& state);
    static void ReadVersion4(platform::BinaryReader& reader, PlayerState& state);
    static void ReadVersion5(platform::BinaryReader& reader, PlayerState& state);
    static void ReadVersion6(platform::BinaryReader& reader, PlayerState& state);
    static void ReadVersion7(platform::BinaryReader& reader, PlayerState& state);
    // Numbering starts at 2 because every accepted image contains block 1.
    static void DefaultVersion2(PlayerState& state);
    static void DefaultVersion3(PlayerState& state);
    static void DefaultVersion4(PlayerState& state);
    static void DefaultVersion5(PlayerState& state);
    static void DefaultVersion6(PlayerState& state);
    static void DefaultVersion7(PlayerState& state);

    static void WriteSavedDailyData(platform::BinaryWriter& writer, const std::vector<SavedDailyCaseRewardData>& list);
    static std::vector<SavedDailyCaseRewardData> ReadSavedDailyData(platform::BinaryReader& reader);

    template <SaveValue T>
    static void WriteGenericValue(const T& value, platform::BinaryWriter& writer);
    // T appears only in the return type, so the caller has to name it. It must be the type that
    // was written, since the image holds no type information to check against.
    template <SaveValue T>
    static T ReadGenericValue(platform::BinaryReader& reader);
    // The fewest bytes one value of T takes, which bounds an array count by the bytes left.
    template <SaveValue T>
    static constexpr size_t MinEncodedSize() {
        // Even an empty text stores a length byte, hence 1; for the other kinds the size is exact.
        // With 10 bytes left, a count of up to 10 texts passes the check, but only 2 int32 values.
        if constexpr (std::same_as<T, std::string>) return 1;
        else return sizeof(T);
    }

    // The masked form differs from the plain text form, with a mask byte and an int32 count ahead
    // of the text, so a value written here can only be read by its counterpart below.
    static void WriteGenericValueObfuscated(const std::string& value, platform::BinaryWriter& writer) {
        BinaryWriterExtension::WriteObfuscated(writer, value);
    }
    static std::string ReadGenericValueObfuscated(platform::BinaryReader& reader) {
        return BinaryReaderExtension::ReadObfuscatedString(reader);
    }

    // The element writer is called as (element, writer) and has to emit at least the minimum size
    // the matching read passes, or valid arrays could be refused when loaded.
    template <typename T, typename ElementWriter>
    static void WriteGenericArrayWithDelegate(const std::vector<T>& array, platform::BinaryWriter& writer,
                                              ElementWriter&& elementWriter);
    // Fails before allocating when the count is negative or more elements than the remaining
    // bytes could hold at minElementBytes each. The element reader either returns an element or
    // fills one in place, taking (reader, T&).
    template <typename T, typename ElementReader>
    static std::vector<T> ReadGenericArrayWithDelegate(platform::BinaryReader& reader, ElementReader&& elementReader,
                                                       size_t minElementBytes);

    template <SaveValue T>
    static void WriteGenericArray(const std::vector<T>& array, platform::BinaryWriter& writer);
    template <SaveValue T>
    static std::vector<T> ReadGenericArray(platform::BinaryReader& reader);
    static void WriteGenericArrayObfuscated(const std::vector<std::string>& array, platform::BinaryWriter& writer) {
        WriteGenericArrayWithDelegate(array, writer, WriteGenericValueObfuscated);
    }
    static std::vector<std::string> ReadGenericArrayObfuscated(platform::BinaryReader& reader) {
        // A mask byte and an int32 count at the least.
        return ReadGenericArrayWithDelegate<std::string>(reader, ReadGenericValueObfuscated, 5);
    }
};

// Only the branch for T is compiled. The last one takes whatever is left, which is std::string as
// long as every other kind in SaveValue has a branch; a kind added there needs one here and in
// ReadGenericValue.
template <SaveValue T>
void PlayerStateSerializer::WriteGenericValue(const T& value, platform::BinaryWriter& writer) {
    if constexpr (std::same_as<T, bool>) writer.WriteBoolean(value);
    else if constexpr (std::same_as<T, uint8_t>) writer.WriteByte(value);
    else if constexpr (std::same_as<T, uint16_t>) writer.WriteUInt16(value);
    else if constexpr (std::same_as<T, int32_t>) writer.WriteInt32(value);
    else if constexpr (std::same_as<T, uint32_t>) writer.WriteUInt32(value);
    else if constexpr (std::same_as<T, int64_t>) writer.WriteInt64(value);
    else if constexpr (std::same_as<T, uint64_t>) writer.WriteUInt64(value);
    else if constexpr (std::same_as<T, float>) writer.WriteSingle(value);
    else writer.WriteString(value);
}

template <SaveValue T>
T PlayerStateSerializer::ReadGenericValue(platform::BinaryReader& reader) {
    if constexpr (std::same_as<T, bool>) return reader.ReadBoolean();
    else if constexpr (std::same_as<T, uint8_t>) return reader.ReadByte();
    else if constexpr (std::same_as<T, uint16_t>) return reader.ReadUInt16();
    else if constexpr (std::same_as<T, int32_t>) return reader.ReadInt32();
    else if constexpr (std::same_as<T, uint32_t>) return reader.ReadUInt32();
    else if constexpr (std::same_as<T, int64_t>) return reader.ReadInt64();
    else if constexpr (std::same_as<T, uint64_t>) return reader.ReadUInt64();
    else if constexpr (std::same_as<T, float>) return reader.ReadSingle();
    else return reader.ReadString();
}

// Numbers stored as their little-endian bytes: on a little-endian host an array of them is the
// image's bytes as they are, copied as one block.
template <typename T>
concept BlockCopiedValue = SaveValue<T> && !std::same_as<T, bool> && !std::same_as<T, std::string> &&
                           std::endian::native == std::endian::little;

// The count is a signed int32, so an array may hold at most 2,147,483,647 elements.
template <SaveValue T>
void PlayerStateSerializer::WriteGenericArray(const std::vector<T>& array, platform::BinaryWriter& writer) {
    // Both branches produce the same bytes. Bools cannot take the fast one because
    // std::vector<bool> packs its bits and offers no pointer to its elements.
    if constexpr (BlockCopiedValue<T>) {
        writer.WriteInt32(static_cast<int32_t>(array.size()));
        writer.WriteBytes({reinterpret_cast<const uint8_t*>(array.data()), array.size() * sizeof(T)});
    } else {
        // Used for text and bools, and for numbers on a big-endian host, where memory order
        // differs from the stored order.
        WriteGenericArrayWithDelegate(array, writer, [](const T& v, platform::BinaryWriter& w) { WriteGenericValue(v, w); });
    }
}

template <SaveValue T>
std::vector<T> PlayerStateSerializer::ReadGenericArray(platform::BinaryReader& reader) {
    if constexpr (std::same_as<T, std::string>) {
        // Taking a string reference makes the lambda match the in-place form, so each text is read
        // into an element that already exists.
        return ReadGenericArrayWithDelegate<T>(
            reader, [](platform::BinaryReader& r, std::string& text) { r.ReadString(text); }, MinEncodedSize<T>());
    } else {
        // Fixed-width values: the count check holds the whole block to the bytes left.
        const size_t count = BinaryReaderExtension::ReadCount(reader, MinEncodedSize<T>());
        // Taken in one piece: three int32 values are 12 bytes. The reader is past the array before
        // any element is decoded, whichever branch below does it.
        const auto bytes = reader.ReadBytes(count * MinEncodedSize<T>());
        std::vector<T> values(count);
        if constexpr (BlockCopiedValue<T>) {
            // An empty vector may return a null data pointer, which memcpy does not allow even for
            // a length of zero.
            if (count > 0) std::memcpy(values.data(), bytes.data(), bytes.size());
        } else if constexpr (std::same_as<T, bool>) {
            // Any non-zero byte counts as true, so a stored 2 loads as true and would be written
            // back as 1.
            for (size_t i = 0; i < count; ++i) values[i] = bytes[i] != 0;
        } else {
            // A second reader over just this block converts each number from little-endian on
            // hosts where the raw copy is ruled out.
            platform::BinaryReader block(bytes);
            for (auto& value : values) value = ReadGenericValue<T>(block);
        }
        return values;
    }
}

template <typename T, typename ElementWriter>
void PlayerStateSerializer::WriteGenericArrayWithDelegate(const std::vector<T>& array, platform::BinaryWriter& writer,
                                                          ElementWriter&& elementWriter) {
    writer.WriteInt32(static_cast<int32_t>(array.size()));
    for (const auto& element : array) elementWriter(element, writer);
}

template <typename T, typename ElementReader>
std::vector<T> PlayerStateSerializer::ReadGenericArrayWithDelegate(platform::BinaryReader& reader,
                                                                   ElementReader&& elementReader,
                                                                   size_t minElementBytes) {
    // Must come first: the resize or reserve below trusts this count, and the check bounds it by
    // the bytes left.
    const size_t count = BinaryReaderExtension::ReadCount(reader, minElementBytes);
    std::vector<T> elements;
    if constexpr (std::invocable<ElementReader&, platform::BinaryReader&, T&>) {
        elements.resize(count);
        for (auto& element : elements) elementReader(reader, element);
    } else {
        // Reserving and appending avoids default-constructing elements that would be overwritten,
        // and the checked count means the loop never reallocates.
        elements.reserve(count);
        for (size_t i = 0; i < count; ++i) elements.push_back(elementReader(reader));
    }
    return elements;
}

}  // namespace quorvex
