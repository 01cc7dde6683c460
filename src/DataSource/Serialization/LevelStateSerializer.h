#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Data/Level/LevelState.h"
#include "platform/io/BinaryReader.h"
#include "platform/io/BinaryWriter.h"

namespace quorvex {

// The running level's image: a version byte (5 when written here), a body whose fields depend on
// the version, and from version 2 a common tail. Versions 1 to 4 are still read; any version
// byte outside 2-5 is read with the version-1 layout. Read failures become SaveReadException.
class LevelStateSerializer {
public:
    static constexpr uint8_t SERIALIZED_VERSION = 5;
    static constexpr const char* DEFAULT_BACKGROUND_BUNDLE = "forest_endless_quorvex";

    static std::vector<uint8_t> Serialize(const LevelState& state);
    static std::vector<uint8_t> AsBytes(const LevelState& state) { return Serialize(state); }
    static LevelState Deserialize(std::span<const uint8_t> bytes);
    static LevelState AsBoardState(std::span<const uint8_t> bytes) { return Deserialize(bytes); }

    static LevelState ReadVersion1(platform::BinaryReader& reader);
    static LevelState ReadVersion2(platform::BinaryReader& reader);
    static LevelState ReadVersion3(platform::BinaryReader& reader);
    static LevelState ReadVersion4(platform::BinaryReader& reader);
    static LevelState ReadVersion5(platform::BinaryReader& reader);
    static void ReadData(platform::BinaryReader& reader, LevelState& state);
    static void ReadDefaultData(LevelState& state);
    static void WriteVersion5(platform::BinaryWriter& writer, const LevelState& state);
};

}  // namespace quorvex
