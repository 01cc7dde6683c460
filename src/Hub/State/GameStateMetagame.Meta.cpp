/*
 * Hands the Meta page's outro, intro and button input to the page object. Nothing is awaited here:
 * the page's own task goes back, so its result or failure reaches whoever awaits it.
 */
#include "Hub/State/GameStateMetagame.h"

#include <string>
#include <utility>

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::PrepareMetaForOutroAnimation(ActiveScreen nextScreen, CancellationToken token) {
    return _metaPage->PrepareForOutroAnimation(nextScreen, std::move(token));
}

Task<> GameStateMetagame::PrepareMetaForIntroAnimation(CancellationToken token) { return _metaPage->PrepareForIntroAnimation(std::move(token)); }

Task<bool> GameStateMetagame::ProcessMetaInput(std::string inputButtonName, CancellationToken token) {
    return _metaPage->ProcessInput(std::move(inputButtonName), std::move(token));
}

}  // namespace quorvex
