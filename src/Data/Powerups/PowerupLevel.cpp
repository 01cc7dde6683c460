#include "Data/Powerups/PowerupLevel.h"

namespace quorvex {

std::string ToString(PowerupLevel value) {
    switch (value) {
        case PowerupLevel::Level1: return "Level1";
        case PowerupLevel::Level2: return "Level2";
        case PowerupLevel::Level3: return "Level3";
        case PowerupLevel::Level4: return "Level4";
        case PowerupLevel::Level5: return "Level5";
        case PowerupLevel::Evolution: return "Evolution";
    }
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace quorvex
