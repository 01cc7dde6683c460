#pragma once

#include "platform/di/ContainerBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Chapter/ChapterConfiguration.h"

namespace quorvex {

// Registers the game scene system, built on first use with the camera rig template and the real
// background controller, as IGameSceneSystem, as the gameplay camera's request handler and as
// itself. It needs the player state, the current-chapter handler and the global parameters of
// the game scope; the display resolution comes from the root scope when it is there.
void RegisterGameSceneSystem(platform::ContainerBuilder& builder, platform::ObjectRef<platform::GameObject> cameraControllerPrefab,
                             platform::ObjectRef<ChapterConfiguration> chapterConfiguration);

}  // namespace quorvex
