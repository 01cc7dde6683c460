/*
 * Steps the tutorial along with the level state and tells other systems whether an input is
 * accepted and whether a hint is paused. TryShowWelcomeScreen is a task, so its bool is available
 * only once it has finished.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/LevelState.h"

namespace quorvex {

class IQuorvexTutorialSystem {
public:
    virtual ~IQuorvexTutorialSystem() = default;
    virtual bool IsReminderHintPaused() const = 0;
    virtual bool IsInputValid(const std::string& inputName, platform::CancellationToken cancellationToken) = 0;
    virtual void UpdateTutorial(std::shared_ptr<LevelState> levelState, platform::CancellationToken cancellationToken) = 0;
    virtual void OnGameFinished() = 0;
    virtual platform::Task<bool> TryShowWelcomeScreen(platform::CancellationToken cancellationToken) = 0;
    virtual bool IsTutorialPlaying() = 0;
};

}  // namespace quorvex
