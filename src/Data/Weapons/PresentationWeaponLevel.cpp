#include "Data/Weapons/PresentationWeaponLevel.h"

namespace quorvex {

std::string ToString(PresentationWeaponLevel value) {
    switch (value) {
        case PresentationWeaponLevel::Level1: return "Level1";
        case PresentationWeaponLevel::Level2: return "Level2";
        case PresentationWeaponLevel::Level3: return "Level3";
        case PresentationWeaponLevel::Level4: return "Level4";
        case PresentationWeaponLevel::Level5: return "Level5";
        case PresentationWeaponLevel::Evolution: return "Evolution";
    }
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace quorvex
