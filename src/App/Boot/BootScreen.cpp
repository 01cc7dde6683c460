/*
 * Starts the main scene's load before the intro, so that loading and playback overlap, and keeps
 * one shared load operation whose activation is the flow's last step.
 */
#include "App/Boot/BootScreen.h"

#include "platform/assets/SceneLoader.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

// Nothing awaits this task, so the shared pointer it holds keeps the component's fields valid
// across the waits.
void BootScreen::OnStart() { TaskExtensions::Forget(Intro(KeepAlive<BootScreen>(), DestroyToken()), ""); }

platform::Task<> BootScreen::Intro(std::shared_ptr<BootScreen> self, platform::CancellationToken token) {
    auto load = platform::SceneLoader::Current().LoadScene(self->_mainSceneName);
    // Set before the first co_await, while the flow has not yet yielded.
    load->allowActivation = false;
    self->_mainSceneLoadOp = load;
    // Stays 0 without a timeline, leaving just the one-second wait.
    double introLength = 0.0;
    if (platform::PlayableDirector* timeline = self->_introTimeline.Get()) {
        timeline->SetTime(0.0);
        timeline->Play();
        introLength = timeline->duration();
    }
    if (platform::AudioSource* audio = self->_introAudioSource.Get()) {
        audio->SetTime(0.0f);
        audio->Play();
    }
    // At time scale 0.5 a 3-second timeline takes 6 real seconds here, 7 with the next wait.
    co_await platform::Delay(introLength, platform::DelayType::Scaled, token);
    co_await platform::Delay(1.0, platform::DelayType::Unscaled, token);
    load->allowActivation = true;
}

// The load operation is not listed, as Intro creates it at run time.
void BootScreen::DescribeFields(platform::Fields<BootScreen>& fields) {
    fields.Add("_mainSceneName", &BootScreen::_mainSceneName)
        .Add("_introTimeline", &BootScreen::_introTimeline)
        .Add("_introAudioSource", &BootScreen::_introAudioSource);
}

PLATFORM_REGISTER_TYPE(BootScreen)

}  // namespace quorvex
