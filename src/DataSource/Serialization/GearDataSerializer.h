#pragma once

#include <cstdint>
#include <vector>

#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "platform/io/BinaryReader.h"
#include "platform/io/BinaryWriter.h"

namespace quorvex {

// The gear list inside the profile image. It is written as the marker, the list format 2 and the
// items; a list stored without the marker is format 1 (no gearTier).
class GearDataSerializer {
public:
    static constexpr uint32_t MAGIC = 0xCAFEBABE;
    static constexpr uint8_t GEAR_SERIALIZED_VERSION = 2;

    static void WriteGearData(platform::BinaryWriter& writer, const std::vector<PlayerStateGearData>& list);
    // The bytes WriteGearData writes for list.
    static size_t GearDataSize(const std::vector<PlayerStateGearData>& list);
    static std::vector<PlayerStateGearData> ReadGearData(platform::BinaryReader& reader);
};

}  // namespace quorvex
