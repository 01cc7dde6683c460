/*
 * Passes the store page's entry, outro and button input straight to the page object. The arguments
 * are moved on and the page's own task is returned, so waiting and handling its failure are left
 * to the caller.
 */
#include "Hub/State/GameStateMetagame.h"

#include <string>
#include <utility>

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::VirtualOnRunStore(ActiveScreen prevScreen, CancellationToken token) {
    return _storePage->Enter(prevScreen, std::move(token));
}

Task<> GameStateMetagame::PrepareStoreForOutroAnimation(ActiveScreen nextScreen, CancellationToken token) {
    return _storePage->PrepareForOutroAnimation(nextScreen, std::move(token));
}

Task<bool> GameStateMetagame::ProcessStoreInput(std::string inputButtonName, CancellationToken token) {
    return _storePage->ProcessInput(std::move(inputButtonName), std::move(token));
}

}  // namespace quorvex
