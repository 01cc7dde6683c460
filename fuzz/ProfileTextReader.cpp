// A profile travels as Base64 text: any text must either give a profile or fail with
// FormatException (not Base64) or SaveReadException (not a profile), and a profile read from text
// must write back to text that reads to the same profile.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "platform/Exceptions.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerState state;
    try {
        state = PlayerStateSerializer::AsPlayerState(text);
    } catch (const platform::FormatException&) {
        return 0;
    } catch (const SaveReadException&) {
        return 0;
    }
    // Written texts differ from write to write (obfuscated strings take a fresh mask), so the
    // profiles are compared; a NaN never equals itself, so the one float field counts by its bits.
    PlayerState again = PlayerStateSerializer::AsPlayerState(PlayerStateSerializer::AsString(state));
    if (std::memcmp(&state.reservedFloat1, &again.reservedFloat1, sizeof(float)) != 0) __builtin_trap();
    again.reservedFloat1 = state.reservedFloat1 = 0;
    if (!(again == state)) __builtin_trap();
    return 0;
}
