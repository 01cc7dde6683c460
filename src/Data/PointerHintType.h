/*
 * Names the tutorial steps a pointer hint can stand for, across the Evolve, Store, Character,
 * calendar event and leaderboard areas. None is 255, so a zero-initialised value means
 * TutorialOpenEvolveMenu.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PointerHintType : int32_t {
    TutorialOpenEvolveMenu = 0,
    TutorialTapEvolveComponent = 1,
    TutorialEvolveBuyButtonComponent = 2,
    TutorialOpenStoreMenu = 3,
    TutorialBuySilvercrate = 4,
    TutorialOpenCharacterMenu = 5,
    TutorialOpenCharacterWeaponSlot = 6,
    TutorialCharacterTapGear = 7,
    TutorialCharacterTapEquipButton = 8,
    TutorialCharacterToMeta = 9,
    TutorialRookieCalendarEventBadge = 10,
    TutorialOpenLeaderboard = 11,
    None = 255,
};

}  // namespace quorvex
