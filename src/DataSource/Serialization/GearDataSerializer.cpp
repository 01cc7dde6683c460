#include "DataSource/Serialization/GearDataSerializer.h"

#include "DataSource/Serialization/BinaryReaderExtension.h"
#include "DataSource/Serialization/NextField.h"

namespace quorvex {
namespace {

size_t ItemSize(const PlayerStateGearData& item) {
    using platform::BinaryWriter;
    return BinaryWriter::StringSize(item.id.size()) + BinaryWriter::StringSize(item.gearAssetId.size()) +
           BinaryWriter::StringSize(item.gearRarity.size()) + BinaryWriter::StringSize(item.gearType.size()) +
           BinaryWriter::StringSize(item.gearElementType.size()) + 4 + 1 + 4;
}

}  // namespace

void GearDataSerializer::WriteGearData(platform::BinaryWriter& writer, const std::vector<PlayerStateGearData>& list) {
    using platform::BinaryWriter;
    writer.WriteUInt32(MAGIC);
    writer.WriteByte(GEAR_SERIALIZED_VERSION);
    writer.WriteInt32(static_cast<int32_t>(list.size()));
    for (const auto& item : list) {
        // One claim per item instead of one per field.
        uint8_t* at = writer.Claim(ItemSize(item));
        at = BinaryWriter::PutString(at, item.id);
        at = BinaryWriter::PutString(at, item.gearAssetId);
        at = BinaryWriter::PutString(at, item.gearRarity);
        at = BinaryWriter::PutString(at, item.gearType);
        at = BinaryWriter::PutString(at, item.gearElementType);
        at = BinaryWriter::PutInt32(at, item.gearLevel);
        at = BinaryWriter::PutBoolean(at, item.newlyAdded);
        BinaryWriter::PutInt32(at, item.gearTier);
    }
}

size_t GearDataSerializer::GearDataSize(const std::vector<PlayerStateGearData>& list) {
    size_t bytes = 4 + 1 + 4;
    for (const auto& item : list) bytes += ItemSize(item);
    return bytes;
}

std::vector<PlayerStateGearData> GearDataSerializer::ReadGearData(platform::BinaryReader& reader) {
    uint8_t format = 1;
    if (reader.ReadUInt32() == MAGIC) {
        format = reader.ReadByte();
    } else {
        reader.StepBack(4);
    }
    // Five texts of at least one byte, the level and the flag, then the tier from format 2. A
    // format-0 item stores nothing, yet its count is still held to the bytes left so a forged
    // count cannot make the reader build millions of items.
    const size_t minItemBytes = format == 0 ? 1 : format == 1 ? 5 + 4 + 1 : 5 + 4 + 1 + 4;
    const size_t count = BinaryReaderExtension::ReadCount(reader, minItemBytes);
    if (format == 0) return std::vector<PlayerStateGearData>(count);
    std::vector<PlayerStateGearData> list;
    list.reserve(count);
    // The members are declared in stored order; a format-1 item has no tier.
    const NextText text{reader};
    for (size_t i = 0; i < count; ++i) {
        if (format == 1) {
            AppendRecord(list, text, text, text, text, text, NextInt32{reader}, NextBoolean{reader}, int32_t{0});
        } else {
            AppendRecord(list, text, text, text, text, text, NextInt32{reader}, NextBoolean{reader}, NextInt32{reader});
        }
    }
    return list;
}

}  // namespace quorvex
