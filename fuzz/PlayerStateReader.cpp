// Profile images come from disk and from the cloud: any bytes must either decode or fail with
// SaveReadException, and a decoded profile must write and read back unchanged.
#include <cstdint>
#include <cstring>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayerState state;
    try {
        state = PlayerStateSerializer::Deserialize({data, size});
    } catch (const SaveReadException&) {
        return 0;
    }
    PlayerState again = PlayerStateSerializer::Deserialize(PlayerStateSerializer::Serialize(state));
    // A NaN never equals itself, so the one float field is compared by its bits.
    if (std::memcmp(&state.reservedFloat1, &again.reservedFloat1, sizeof(float)) != 0) __builtin_trap();
    again.reservedFloat1 = state.reservedFloat1 = 0;
    if (!(again == state)) __builtin_trap();
    return 0;
}
