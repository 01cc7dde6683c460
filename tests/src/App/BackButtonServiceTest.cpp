/*
 * Feeds a back button service a scripted escape press through the frame loop and records the frame
 * number of every click message it publishes. The service is never resolved by hand: its
 * registration as a frame tick is what lets Step reach it.
 */
#include "App/BackButtonService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;
using platform::KeyCode;

TEST(BackButtonService, HoldingTheBackKeyClicksOnceOnTheFrameItGoesDown) {
    platform::Runtime runtime;
    auto broker = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::vector<int> clickFrames;
    auto subscription = broker->Subscribe([&](const ButtonClickedMessage& click) {
        EXPECT_EQ(click.screenName, "GLOBAL");
        EXPECT_EQ(click.buttonName, "BackButton");
        clickFrames.push_back(runtime.frameCount());
    });
    auto scope = platform::Container::Build([broker](platform::ContainerBuilder& builder) {
        builder
            .Register<BackButtonService>(platform::Lifetime::Singleton,
                                         [broker](platform::IObjectResolver&) { return std::make_shared<BackButtonService>(broker); })
            .As<IBackButtonService, platform::IFrameTick>();
    });

    // Frame 1: nothing; frame 2: escape goes down and stays held to frame 5; frame 7: another key.
    platform::Input::Script().Wait(1).Press(KeyCode::Escape).Wait(4).Release(KeyCode::Escape).Wait(1).TapKey(KeyCode::Space);
    // Nine steps run past the whole script, so a second click from the release or the space key
    // would show up.
    for (int i = 0; i < 9; ++i) runtime.Step();
    // Braces make a one-element list holding 2, not two zeros, so a repeat on held frames 3 to 5
    // would fail here.
    EXPECT_EQ(clickFrames, std::vector<int>{2});
    scope->Dispose();
}
