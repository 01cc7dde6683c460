#pragma once

#include <filesystem>
#include <functional>

#include "platform/di/ContainerBuilder.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/AccountLink/GameStateChooseFileSaveContext.h"

namespace quorvex {

class IGameManager;

// Pushes the save-choice state over the settings and ends when it has ended.
using PushChooseFileSaveState =
    std::function<platform::Task<>(IGameManager&, GameStateChooseFileSaveContext, platform::CancellationToken)>;

// For the game scope: the settings popup, new per push, pushed by its class. It reads the
// cloud-save download at downloadedSaveFile.
void RegisterSettingsState(platform::ContainerBuilder& builder, std::filesystem::path downloadedSaveFile,
                           PushChooseFileSaveState pushChooseFileSave);

}  // namespace quorvex
