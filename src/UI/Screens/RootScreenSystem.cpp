/*
 * Answers each template lookup with KeyNotFoundException, so CreateScreen stops before it clones
 * or records anything.
 */
#include "UI/Screens/RootScreenSystem.h"

#include "platform/Exceptions.h"

namespace quorvex {

const platform::GameObject* RootScreenSystem::GetPrefabFromConfig(const ScreenClass& screenClass) {
    throw platform::KeyNotFoundException("Undefined root screen of type " + screenClass.fullName);
}

}  // namespace quorvex
