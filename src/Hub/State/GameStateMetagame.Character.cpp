/*
 * Forwards the Character page's entry, outro preparation and input to the page object and returns
 * its tasks unchanged, so _characterPage has to be set before any of them runs.
 */
#include "Hub/State/GameStateMetagame.h"

#include <string>
#include <utility>

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::VirtualOnRunCharacter(CancellationToken token) { return _characterPage->Enter(std::move(token)); }

Task<> GameStateMetagame::PrepareCharacterForOutroAnimation() { return _characterPage->PrepareForOutroAnimation(); }

Task<bool> GameStateMetagame::ProcessCharacterInput(std::string inputButtonName, CancellationToken token) {
    return _characterPage->ProcessInput(std::move(inputButtonName), std::move(token));
}

}  // namespace quorvex
