#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/assets/SceneLoadOperation.h"
#include "platform/core/Subscription.h"

namespace platform {

// Loads scenes from the content folder ("Scenes/{name}.json") into the runtime's scene, through
// the runtime's scene-activation step: one operation at a time, in the order asked. Activation
// tears down every root that is not persistent, builds the scene's roots (their creation
// callbacks run in pre-order) and restarts timeSinceSceneLoad.
class SceneLoader {
public:
    SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    static SceneLoader& Current();

    // Throws ArgumentException for a scene the content folder does not have.
    std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& name);
    // Replaces the scene at once (the runner, tests); throws when it does not read.
    void LoadSceneNow(const std::string& name);

    // The last scene activated; empty before the first.
    const std::string& activeSceneName() const { return _activeScene; }

private:
    void Advance();
    void Activate(const std::string& name, const std::vector<std::shared_ptr<class GameObject>>& roots);

    std::deque<std::shared_ptr<SceneLoadOperation>> _pending;
    std::string _activeScene;
    Subscription _hook;
};

}  // namespace platform
