#include "DataSource/Serialization/GearDataSerializer.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"

namespace quorvex {
namespace {

void ReadItem(platform::BinaryReader& reader, PlayerStateGearData& item, bool withTier) {
    item.id = reader.ReadString();
    item.gearAssetId = reader.ReadString();
    item.gearRarity = reader.ReadString();
    item.gearType = reader.ReadString();
    item.gearElementType = reader.ReadString();
    item.gearLevel = reader.ReadInt32();
    item.newlyAdded = reader.ReadBoolean();
    item.gearTier = withTier ? reader.ReadInt32() : 0;
}

}  // namespace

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
    std::vector<PlayerStateGearData> list(count);
    if (format == 0) return list;
    for (auto& item : list) ReadItem(reader, item, format != 1);
    return list;
}

}  // namespace quorvex
