#include "DataSource/Serialization/GearDataSerializer.h"

#include "DataSource/Serialization/NextField.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"

namespace quorvex {
void GearDataSerializer::WriteGearData(platform::BinaryWriter& writer, const std::vector<PlayerStateGearData>& list) {
    writer.WriteUInt32(MAGIC);
    writer.WriteByte(GEAR_SERIALIZED_VERSION);
    writer.WriteInt32(static_cast<int32_t>(list.size()));
    for (const auto& item : list) {
        writer.WriteString(item.id);
        writer.WriteString(item.gearAssetId);
        writer.WriteString(item.gearRarity);
        writer.WriteString(item.gearType);
        writer.WriteString(item.gearElementType);
        writer.WriteInt32(item.gearLevel);
        writer.WriteBoolean(item.newlyAdded);
        writer.WriteInt32(item.gearTier);
    }
}

size_t GearDataSerializer::GearDataSize(const std::vector<PlayerStateGearData>& list) {
    size_t bytes = 4 + 1 + 4 + list.size() * (4 + 1 + 4);
    for (const auto& item : list) {
        for (const auto* text : {&item.id, &item.gearAssetId, &item.gearRarity, &item.gearType, &item.gearElementType}) {
            bytes += platform::BinaryWriter::StringSize(text->size());
        }
    }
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
    const size_t count = PlayerStateSerializer::ReadCount(reader, minItemBytes);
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
