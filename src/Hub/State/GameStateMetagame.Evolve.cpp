/*
 * Forwards the Evolve page's lock, entry, outro and input to _evolvePage, which has to be set
 * first, and localizes hub text.
 */
#include "Hub/State/GameStateMetagame.h"

#include <string>
#include <utility>

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

bool GameStateMetagame::IsEvolveLocked() { return _evolvePage->IsLocked(); }

Task<> GameStateMetagame::VirtualOnRunEvolve(CancellationToken token) { return _evolvePage->Enter(std::move(token)); }

Task<> GameStateMetagame::PrepareEvolveForOutroAnimation(ActiveScreen nextScreen) {
    return _evolvePage->PrepareForOutroAnimation(nextScreen);
}

Task<bool> GameStateMetagame::ProcessEvolveInput(std::string inputButtonName, CancellationToken token) {
    return _evolvePage->ProcessInput(std::move(inputButtonName), std::move(token));
}

// Without a string handler the key itself comes back, so a label shows the key and does not stay
// blank.
std::string GameStateMetagame::LocalizeHubText(const std::string& key) const {
    return _localizedStringHandler ? _localizedStringHandler->Invoke(LocalizedStringRequest(key)).localizedText : key;
}

}  // namespace quorvex
