#pragma once

#include <memory>
#include <string>

#include "platform/assets/SceneLoadOperation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The boot scene's intro. On start it loads the main scene (the root scope) held back, plays the
// intro timeline and its audio from 0, waits the timeline's length in game time and then one
// second of real time, and lets the main scene come up, which replaces the boot scene. Destroyed
// before then, it cancels the flow and the main scene never activates.
class BootScreen : public platform::Component {
public:
    // The scene the app starts in.
    static constexpr const char* SceneName = "Boot";

    BootScreen() = default;
    BootScreen(const BootScreen& other) = default;

    std::string _mainSceneName;
    platform::ObjectRef<platform::PlayableDirector> _introTimeline;
    // May be absent: the intro then plays silently.
    platform::ObjectRef<platform::AudioSource> _introAudioSource;

    // Null before the flow starts.
    const std::shared_ptr<platform::SceneLoadOperation>& mainSceneLoadOperation() const { return _mainSceneLoadOp; }

    static void DescribeFields(platform::Fields<BootScreen>& fields);

protected:
    void OnStart() override;

private:
    static platform::Task<> Intro(std::shared_ptr<BootScreen> self, platform::CancellationToken token);

    std::shared_ptr<platform::SceneLoadOperation> _mainSceneLoadOp;
};

}  // namespace quorvex
