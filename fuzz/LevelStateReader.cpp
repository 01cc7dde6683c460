// The level file may be cut off or damaged by a crash: any bytes must either decode or fail with
// SaveReadException, and a decoded level must write and read back to the same image.
#include <cstdint>

#include "DataSource/Serialization/LevelStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image;
    try {
        image = LevelStateSerializer::Serialize(LevelStateSerializer::Deserialize({data, size}));
    } catch (const SaveReadException&) {
        return 0;
    }
    if (LevelStateSerializer::Serialize(LevelStateSerializer::Deserialize(image)) != image) __builtin_trap();
    return 0;
}
