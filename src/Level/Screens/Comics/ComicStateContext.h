#pragma once

#include <memory>

#include "Messages/UI/Transition.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

using TransitionScreenHandler = platform::IRequestHandler<TransitionScreenRequest, TransitionScreenResponse>;

// What the level hands the comic overlays: its screen system and the fade transition. Only the
// death comic uses the transition.
struct ComicStateContext {
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<TransitionScreenHandler> transitionHandler;
};

using GameStateDeathComicContext = ComicStateContext;
using GameStateWinComicContext = ComicStateContext;
using GameStateWinComic4Context = ComicStateContext;

}  // namespace quorvex
