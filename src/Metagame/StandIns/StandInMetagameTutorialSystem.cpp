/*
 * Answers whether a tutorial step is done, from the player state handler or true without one.
 */
#include "Metagame/StandIns/StandInMetagameTutorialSystem.h"

namespace quorvex {

bool StandInMetagameTutorialSystem::IsTutorialCompleted(TutorialType tutorialType) {
    if (!_completedHandler) return true;
    return _completedHandler->Invoke(GetIsTutorialCompletedRequest{tutorialType}).isCompleted;
}

}  // namespace quorvex
