#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

class GameObject;

// One scene load. The content is read at the next frame's Begin step (progress 0.9); the scene
// is activated there as soon as allowActivation is true, which makes isDone true and progress 1.
// A scene that does not read is logged and ends the operation without touching the scene.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    bool allowActivation = true;

    const std::string& sceneName() const { return _sceneName; }
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // True when the scene was activated; false when it did not read.
    bool succeeded() const { return _succeeded; }
    // Completes when the operation is done.
    Task<> completion() const { return _completion.GetTask(); }

private:
    friend class SceneLoader;

    std::string _sceneName;
    float _progress = 0.0f;
    bool _done = false;
    bool _succeeded = false;
    bool _read = false;
    std::vector<std::shared_ptr<GameObject>> _roots;
    TaskCompletionSource<> _completion;
};

}  // namespace platform
