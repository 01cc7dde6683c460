#pragma once

#include "platform/Exceptions.h"
#include "platform/assets/SceneLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "App/Boot/AppScope.h"
#include "App/Boot/BootScreen.h"

namespace quorvex {

// Boots as the runner does: the boot scene's intro brings up the main scene, whose root scope
// takes the configuration provided beforehand. Returns that root scope.
inline AppScope* BootThroughBootScene(platform::Runtime& runtime) {
    platform::SceneLoader::Current().LoadSceneNow(BootScreen::SceneName);
    runtime.RunUntil([] { return platform::GameObject::FindByName("AppScope") != nullptr; }, 1000);
    auto* root = platform::GameObject::FindByName("AppScope");
    AppScope* app = root ? root->GetComponent<AppScope>() : nullptr;
    if (!app) throw platform::InvalidOperationException("The main scene never came up");
    return app;
}

}  // namespace quorvex
