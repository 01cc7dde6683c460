/*
 * Runs the boot screen frame by frame against a small hand-made content folder, then checks the
 * real boot and main scenes for the references the screen relies on. The fixture wires a timeline
 * and an optional audio source into the screen, and tests step its runtime in slices of 0.1 s
 * until the main scene becomes active. Frame counts stand in for elapsed time, so the expected
 * ranges follow from intro length, time scale and the extra second.
 */
#include "App/Boot/BootScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/ContentAssets.h"
#include "platform/assets/SceneLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

#include "App/Boot/AppScope.h"

using namespace quorvex;

namespace quorvex::tests::BootScreenTest {

namespace {

// A boot scene built by hand over a content folder whose main scene is one object "Main".
struct BootFixture {
    // The content root and the main scene file must be in place before the first Step, because the
    // screen loads the scene by name from there.
    explicit BootFixture(double introLength, bool withAudio = true)
        : timeline(std::make_shared<platform::TimelineAsset>("Intro", introLength)),
          clip(std::make_shared<platform::AudioClip>("IntroAudio", 5.0f)) {
        platform::ContentAssets::Current().SetRoot(folder.Path());
        folder.Write("Scenes/Main.json", R"({"kind": "scene", "roots": [{"name": "Main"}]})");
        auto* object = platform::GameObject::Create("BootScreen");
        director = object->AddComponent<platform::PlayableDirector>();
        director->SetPlayableAsset(timeline.get());
        // A leftover time that the first test uses to tell a restart from a resume: after one step
        // the time must be below 0.7.
        director->SetTime(0.7);
        if (withAudio) {
            audio = object->AddComponent<platform::AudioSource>();
            audio->SetClip(clip.get());
        }
        boot = object->AddComponent<BootScreen>();
        boot->_mainSceneName = "Main";
        boot->_introTimeline = director;
        // Stays null when withAudio is false, which is the silent case.
        boot->_introAudioSource = audio;
    }

    bool Activated() const { return platform::SceneLoader::Current().activeSceneName() == "Main"; }
    // Frames of 0.1 s until the main scene activates, at most 200.
    int FramesUntilActivated() {
        int frames = 0;
        // The cap ends the loop when activation never comes, so a result of 200 together with
        // Activated() being false means the scene was held.
        while (!Activated() && frames < 200) {
            runtime.Step(0.1);
            ++frames;
        }
        return frames;
    }

    TempFolder folder;
    platform::Runtime runtime;
    // The fixture owns the timeline and the clip; the components receive raw pointers to them.
    std::shared_ptr<platform::TimelineAsset> timeline;
    std::shared_ptr<platform::AudioClip> clip;
    platform::PlayableDirector* director = nullptr;
    platform::AudioSource* audio = nullptr;
    BootScreen* boot = nullptr;
};

}  // namespace

TEST(BootScreen, HoldsTheMainSceneWhileTheIntroPlaysInGameTimeThenOneSecondOfRealTime) {
    struct Case {
        double introLength;
        float timeScale;
        int minFrames;
        int maxFrames;
    };
    // An intro of 0 still waits the second; half speed doubles the intro but not the second.
    for (const Case& c : {Case{0.0, 1.0f, 11, 13}, Case{2.0, 1.0f, 31, 33}, Case{2.0, 0.5f, 51, 53}}) {
        SCOPED_TRACE(c.introLength);
        BootFixture boot(c.introLength);
        boot.runtime.SetTimeScale(c.timeScale);
        boot.runtime.Step(0.1);
        auto load = boot.boot->mainSceneLoadOperation();
        ASSERT_NE(load, nullptr);
        EXPECT_FALSE(load->allowActivation);
        // Played from its start, whatever time the timeline had.
        EXPECT_EQ(boot.director->state(), platform::PlayState::Playing);
        EXPECT_LT(boot.director->time(), 0.7);
        EXPECT_TRUE(boot.audio->isPlaying());
        boot.runtime.Step(0.1);
        // A load that may not activate yet stops at 0.9 and finishes only once activation is
        // allowed.
        EXPECT_FLOAT_EQ(load->progress(), 0.9f);
        // Adds the two steps already taken. For 2 s at half speed the intro takes 40 frames and
        // the real second 10, so 50 plus one to three frames of slack gives 51 to 53.
        const int frames = 2 + boot.FramesUntilActivated();
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_TRUE(load->isDone());
        // The boot scene went with the scene change.
        EXPECT_EQ(platform::GameObject::FindByName("BootScreen"), nullptr);
        EXPECT_NE(platform::GameObject::FindByName("Main"), nullptr);
    }
}

TEST(BootScreen, WithoutAudioTheIntroPlaysSilently) {
    BootFixture boot(1.0, false);
    // One second of intro and one of waiting make 20 frames, with two to spare.
    EXPECT_LE(boot.FramesUntilActivated(), 22);
    EXPECT_TRUE(boot.Activated());
}

TEST(BootScreen, AStoppedClockHoldsTheIntroAndDestroyingTheScreenNeverActivates) {
    BootFixture boot(1.0);
    boot.runtime.SetTimeScale(0);
    // 200 frames are 20 s of real time, far beyond the extra second, so the wait must not begin
    // before the intro has ended in game time.
    EXPECT_EQ(boot.FramesUntilActivated(), 200);
    EXPECT_FALSE(boot.Activated());
    platform::Object::Destroy(boot.boot->gameObject());
    boot.runtime.SetTimeScale(1);
    // The clock runs again here, so it is the missing screen, not the stopped time, that keeps the
    // scene from activating.
    EXPECT_EQ(boot.FramesUntilActivated(), 200);
    EXPECT_FALSE(boot.Activated());
}

TEST(BootScreen, TheShippedBootSceneHasAnIntroWithSoundAndLeadsToTheRootScopeWithItsSplash) {
    platform::Runtime runtime;
    auto& content = platform::ContentAssets::Current();
    content.SetRoot(support::RepoContentFolder());
    const auto bootRoots = content.ReadScene(BootScreen::SceneName);
    ASSERT_EQ(bootRoots.size(), 1u);
    const auto* boot = bootRoots[0]->GetComponent<BootScreen>();
    ASSERT_NE(boot, nullptr);
    ASSERT_NE(boot->_introTimeline.Get(), nullptr);
    EXPECT_GT(boot->_introTimeline->duration(), 0.0);
    ASSERT_NE(boot->_introAudioSource.Get(), nullptr);
    EXPECT_NE(boot->_introAudioSource->clip(), nullptr);

    ASSERT_TRUE(content.HasScene(boot->_mainSceneName));
    const AppScope* scope = nullptr;
    const platform::GameObject* splash = nullptr;
    // Kept in a local because scope and splash point into the objects it holds.
    const auto mainRoots = content.ReadScene(boot->_mainSceneName);
    for (const auto& root : mainRoots) {
        if (auto* found = root->GetComponent<AppScope>()) scope = found;
        if (root->GetComponent<SplashScreen>()) splash = root.get();
    }
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(splash, nullptr);
    // The scope must refer to the splash in this same scene, not merely to some splash.
    EXPECT_EQ(scope->_splash->gameObject(), splash);
    EXPECT_NE(scope->_splash->_fadeOutAnimation.Get(), nullptr);
}

}  // namespace quorvex::tests::BootScreenTest
