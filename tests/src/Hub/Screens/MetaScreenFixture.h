/*
 * Gives hub screen tests a stepped runtime, recording handlers and a real screen system built from
 * the built-in configuration. A derived SetUp calls this one first, because it sets the content
 * root and creates the system; a derived TearDown disposes its own objects before calling this
 * one. Time moves when a test steps the runtime.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Screens.h"
#include "Hub/Screens/MetagameScreenSystem.h"
#include "UI/UIRootService.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

namespace metascreens {

using SoundHandler = fakes::Handler<quorvex::PlaySoundRequest, quorvex::PlaySoundResponse>;
using LocalizationHandler = fakes::Handler<quorvex::LocalizedStringRequest, quorvex::LocalizedStringResponse>;

// The hub's screen system over the shipped templates. Clicks and sounds are recorded; a key
// localises to "<key>!".
struct MetaScreenFixture : ::testing::Test {
    // Declared first, so it is built before the other members and destroyed after them.
    platform::Runtime runtime;
    std::shared_ptr<SoundHandler> sounds = std::make_shared<SoundHandler>();
    std::shared_ptr<LocalizationHandler> localization = std::make_shared<LocalizationHandler>();
    std::shared_ptr<fakes::Publisher<quorvex::ButtonClickedMessage>> clicks =
        std::make_shared<fakes::Publisher<quorvex::ButtonClickedMessage>>();
    std::shared_ptr<quorvex::MetagameScreenSystem> screens;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        localization->answer = [](const quorvex::LocalizedStringRequest& request) {
            return quorvex::LocalizedStringResponse{request.key + "!"};
        };
        auto config = platform::BuiltinAssets::Load<quorvex::MetagameScreenConfiguration>("Metagame/MetagameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        screens = std::make_shared<quorvex::MetagameScreenSystem>(
            config, clicks, nullptr, sounds, nullptr, nullptr, localization, nullptr,
            std::make_shared<quorvex::UIRootService>(nullptr));
    }
    void TearDown() override {
        // A failed assertion in SetUp can leave this null, and gtest still runs TearDown.
        if (screens) screens->Dispose();
        runtime.Step();
    }

    // The recorded list is not cleared here, so a sound from earlier in the same test counts too.
    bool Played(const std::string& id) const {
        for (const auto& request : sounds->requests)
            if (request.id == id) return true;
        return false;
    }
    // Frames of `dt` stepped until the task ends, at most `limit`; -1 when it does not end.
    int FramesUntilDone(const platform::Task<>& task, double dt = 0.1, int limit = 60) {
        // The check comes before the step: a finished task gives 0, and one that ends during the
        // third step gives 3. The check after the loop catches a task that ends in the last step.
        for (int frames = 0; frames < limit; ++frames) {
            if (task.IsCompleted()) return frames;
            runtime.Step(dt);
        }
        return task.IsCompleted() ? limit : -1;
    }
};

}  // namespace metascreens
