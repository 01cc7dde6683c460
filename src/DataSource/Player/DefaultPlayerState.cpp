/*
 * Builds the record a new profile starts from: a blank PlayerState with starting currency, fixed
 * times and switches filled in.
 */
#include "DataSource/Player/DefaultPlayerState.h"

namespace quorvex {

PlayerState DefaultPlayerState::GetDefault() {
    PlayerState state;
    state.creationTime = 1989;
    state.modifiedTime = 1000;
    state.coins = 999;
    state.gems = 5;
    state.lastDailyBonusTime = 1999;
    state.enableMusic = true;
    state.enableSfx = true;
    state.isTutorialFeatureEnabled = true;
    // The seven slots hold the text "none", not an empty id, while nothing is equipped.
    for (auto* id : {&state.equippedWeaponId, &state.equippedHeadwearId, &state.equippedChestwearId,
                     &state.equippedLegwearId, &state.equippedHandwearId, &state.equippedFootwearId,
                     &state.equippedEyewearId})
        *id = "none";
    return state;
}

}  // namespace quorvex
