/*
 * Removes the tutorial weapon once the third match tutorial is done, and looks up the player's
 * country for the profile popup.
 */
#include "Hub/State/GameStateMetagame.h"

#include "platform/Exceptions.h"

#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/Social/CountryDetectionService.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// Used when the lookup ends without success. A cancelled lookup leaves the cached country as it
// was.
constexpr const char* FallbackCountryCode = "US";
constexpr const char* FallbackCountryName = "United States";

}  // namespace

// Runs on each entry from then on, so both removals have to cope with a weapon that is already
// gone.
void GameStateMetagame::TryRemoveBananaFromInventory() {
    if (!_playerStateSystem->GetThirdMatchTutorialCompleted()) return;
    _playerStateSystem->RemoveBananaGunData(TutorialWeaponAssetId);
    if (_gearAssetsSystem) _gearAssetsSystem->RemoveGearFromOwnedGearAssets(TutorialWeaponAssetId);
}

// Forgotten by the entry: a hub left during the lookup ends it quietly, any other failure reports.
Task<> GameStateMetagame::DetectPlayerCountryInBackground(CancellationToken token) {
    auto self = shared_from_this();
    CountryDetectionResult result;
    try {
        Task<CountryDetectionResult> lookup =
            _detectPlayerCountry ? _detectPlayerCountry(token) : CountryDetectionService::DetectPlayerCountryAsync(token);
        result = co_await lookup;
    } catch (const platform::OperationCanceledException&) {
        co_return;
    }
    // The lookup can also finish normally after the hub was cancelled; its answer is then dropped.
    if (token.IsCancellationRequested()) co_return;
    if (result.IsSuccess) {
        _cachedCountryCode = result.CountryCode;
        _cachedCountryName = result.CountryName;
    } else {
        _cachedCountryCode = FallbackCountryCode;
        _cachedCountryName = FallbackCountryName;
    }
}

}  // namespace quorvex
