#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Messages/App/Localization.h"

namespace quorvex::levelfakes {

// Answers every key with "<key>" so that a test sees which key was asked.
class FakeLocalization : public platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse> {
public:
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override {
        keys.push_back(request.key);
        return {"<" + request.key + ">"};
    }
    std::vector<std::string> keys;
};

// A bar whose animations run until the test ends them.
class FakeProgressBar : public IGlomitesProgressBar {
public:
    void SetProgress(float currentValue, int32_t maxValue) override { fill = currentValue / static_cast<float>(maxValue); }
    platform::Task<> SetProgressAnimated(float startValue, float targetValue, float maxValue,
                                         platform::CancellationToken) override {
        // The arguments are kept as they came, while the fill jumps straight to the end value: a
        // run from 2 to 6 of 8 leaves fill at 0.75.
        animations.push_back({startValue, targetValue, maxValue});
        // No method here sets this back to false, so a test finishes the animation by clearing the
        // field itself.
        active = true;
        fill = targetValue / maxValue;
        co_return;
    }
    void UpdateAnimationEnd(float targetValue, float maxValue) override {
        // Moving the end changes the fill but adds no entry to animations, so a test can tell a
        // retargeted animation from a new one.
        ++movedEnds;
        fill = targetValue / maxValue;
    }
    void SetAnimationToZero(float) override {
        // Leaves active as it is; emptying the bar does not count as ending its animation.
        ++zeroed;
        fill = 0;
    }
    bool IsProgressBarActive() override { return active; }
    float GetCurrentFill() override { return fill; }

    struct Animation {
        float start, target, max;
    };
    std::vector<Animation> animations;
    bool active = false;
    float fill = 0;
    int movedEnds = 0;
    int zeroed = 0;
};

// Records what the level writes to its display.
class FakeHudScreen : public IQuorvexHudScreen {
public:
    // Holds while holdShow is set, like a show animation still playing.
    platform::Task<> ShowAllAnimated(platform::CancellationToken token) override {
        // Counted before the wait, so a test can see that the show has begun while it is still
        // held.
        ++showAllAnimatedCalls;
        if (holdShow) {
            // The condition reads holdShow through this, so the screen has to outlive the wait.
            // Clearing holdShow lets it finish, and the token is handed on for cancellation.
            auto played = platform::WaitUntil([this] { return !holdShow; }, token);
            co_await played;
        }
    }
    // The lock wins over a request to show: with lockHudHidden set, SetHudContentVisible(true)
    // stores false. Locking alone does not change contentVisible, and neither does unlocking; the
    // next call here does.
    void SetHudContentVisible(bool visible) override { contentVisible = visible && !lockHudHidden; }
    void SetLockHudHidden(bool locked) override { lockHudHidden = locked; }
    std::shared_ptr<IJoystick> GetJoystick() override { return joystick; }
    void SetTimerText(const std::string& text) override { timerTexts.push_back(text); }
    void SetWaveText(const std::string& text, int32_t currentWave, int32_t totalWaves) override {
        waveText = text;
        shownWave = currentWave;
        shownTotalWaves = totalWaves;
    }
    // Stores the share, not the points: 50 of 200 is kept as 0.25.
    void SetBossHealthProgressBar(float current, float maximum) override { bossHealth = current / maximum; }
    platform::Task<> ShowBossFightTextAnimation(platform::CancellationToken, const std::string&) override { co_return; }
    platform::Task<> HideBossFightTextAnimation(platform::CancellationToken) override { co_return; }
    platform::Task<> ShowDeathScreenAnimation(platform::CancellationToken) override { co_return; }
    void HideDeathScreen() override {}
    std::shared_ptr<IGlomitesProgressBar> GetWaveProgressBar() override { return progressBar; }
    platform::ObjectRef<PlayerCollectingView> GetPlayerCollectingView() override { return nullptr; }

    // Checks for an empty list first because back() on an empty vector is undefined.
    std::string LastTimerText() const { return timerTexts.empty() ? std::string() : timerTexts.back(); }

    std::shared_ptr<IGlomitesProgressBar> progressBar;
    std::shared_ptr<IJoystick> joystick;
    bool holdShow = false;
    int showAllAnimatedCalls = 0;
    bool contentVisible = false;
    bool lockHudHidden = false;
    std::vector<std::string> timerTexts;
    std::string waveText;
    int32_t shownWave = 0;
    int32_t shownTotalWaves = 0;
    float bossHealth = 0;
};

}  // namespace quorvex::levelfakes
