#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Chapter.h"
#include "support/FakeLevelScene.h"
#include "support/FakeSoundHandlers.h"

namespace quorvex::collectingfakes {

// A bar whose animations hold until `finishAnimation`, recording everything shown.
class FakeBar : public IGlomitesProgressBar {
public:
    // The fill is a plain ratio, so 4 of 10 gives 0.4; the maximum must not be 0.
    void SetProgress(float currentValue, int32_t maxValue) override {
        shown = {currentValue, static_cast<float>(maxValue)};
        fill = currentValue / static_cast<float>(maxValue);
    }
    // The call is recorded before the wait, so a test can inspect a held animation. The bar counts
    // as active until the wait ends, and the fill changes after that.
    platform::Task<> SetProgressAnimated(float startValue, float targetValue, float maxValue,
                                         platform::CancellationToken token) override {
        animations.push_back({startValue, targetValue, maxValue});
        shown = {targetValue, maxValue};
        active = true;
        auto done = platform::WaitUntil([this] { return !holdAnimations; }, token);
        co_await done;
        active = false;
        fill = targetValue / maxValue;
    }
    // Leaves the animation list and the fill alone, which lets a test tell a moved end from a
    // newly started animation.
    void UpdateAnimationEnd(float targetValue, float maxValue) override { shown = {targetValue, maxValue}; }
    void SetAnimationToZero(float maxValue) override { shown = {0, maxValue}; }
    bool IsProgressBarActive() override { return active; }
    float GetCurrentFill() override { return fill; }
    void SetTierText(const std::string& text) override { tierText = text; }
    platform::Task<> DoLevelUpAnimation(platform::CancellationToken) override {
        ++levelUps;
        co_return;
    }
    void SetDirectorWrapModeNone() override { ++wrapNone; }
    platform::Transform* GetTransform() override { return node ? node->transform() : nullptr; }

    struct Shown {
        float value, max;
    };
    struct Animation {
        float start, target, max;
    };
    std::vector<Animation> animations;
    Shown shown{0, 0};
    // Public so that a test can pretend an animation is running without starting one.
    bool active = false;
    // While true, a started animation stays suspended; clearing it lets the wait finish.
    bool holdAnimations = false;
    float fill = 0;
    std::string tierText;
    int levelUps = 0;
    int wrapNone = 0;
    // Null unless a test needs the bar to have a place in the hierarchy.
    platform::GameObject* node = nullptr;
};

using FakeScene = fakes::LevelScene;

class FakeChapterIndex : public platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse> {
public:
    // Reads the field on each request, so a test can switch chapters between two pickups.
    GetCurrentChapterIndexResponse Invoke(const GetCurrentChapterIndexRequest&) override { return {index}; }
    int32_t index = 0;
};

}  // namespace quorvex::collectingfakes
