/*
 * Queues scene loads and works through them from a frame hook, handling only the front operation
 * on each call. Advance reads an operation's content once, then stays on that entry until
 * allowActivation lets it through, so a held operation also holds back those queued behind it. The
 * queued path and LoadSceneNow both end in Activate, which swaps the roots.
 */
#include "platform/assets/SceneLoader.h"

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/log/Log.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace platform {

SceneLoader::SceneLoader() {
    _hook = Runtime::Current().AddFrameHook(FrameHook::SceneActivation, [this] { Advance(); });
}

SceneLoader& SceneLoader::Current() {
    RequireMainThread("Scene loading");
    return Runtime::Current().Module<SceneLoader>();
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadScene(const std::string& name) {
    if (!ContentAssets::Current().HasScene(name)) {
        throw ArgumentException("Scene '" + name + "' couldn't be loaded because the content folder has no such scene.",
                                "name");
    }
    auto operation = std::make_shared<SceneLoadOperation>(name);
    _pending.push_back(operation);
    return operation;
}

// The read is an argument, so it finishes before Activate starts; if it throws, the current scene
// stays.
void SceneLoader::LoadSceneNow(const std::string& name) { Activate(name, ContentAssets::Current().ReadScene(name)); }

void SceneLoader::Advance() {
    if (_pending.empty()) return;
    auto operation = _pending.front();
    if (!operation->_read) {
        // Set before the read, because a held operation comes back here on later calls and must
        // not be read again.
        operation->_read = true;
        try {
            operation->_roots = ContentAssets::Current().ReadScene(operation->_sceneName);
            operation->_progress = 0.9f;
        } catch (...) {
            Log::LogException(std::current_exception());
            _pending.pop_front();
            operation->_progress = 1.0f;
            operation->_done = true;
            operation->_completion.TrySetResult();
            return;
        }
    }
    if (!operation->allowActivation) return;
    // Popped before activation, so callbacks run by Activate no longer find this operation in the
    // queue; the local shared pointer keeps it alive.
    _pending.pop_front();
    auto roots = std::move(operation->_roots);
    Activate(operation->_sceneName, roots);
    operation->_progress = 1.0f;
    operation->_done = true;
    operation->_succeeded = true;
    operation->_completion.TrySetResult();
}

void SceneLoader::Activate(const std::string& name, const std::vector<std::shared_ptr<GameObject>>& roots) {
    auto& scene = SceneManager::Current();
    scene.DestroyNonPersistentRoots();
    // Name and load time change before the new roots go in, so their creation callbacks already
    // see the new scene's values.
    _activeScene = name;
    Runtime::Current().ResetSceneLoadTime();
    scene.AddRoots(roots);
}

}  // namespace platform
