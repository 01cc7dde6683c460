/*
 * Stands in for the level's display and keeps what it is told in public fields for a test to read.
 * Its animations finish at once, so level code awaiting them is not held up, and its widget
 * getters return null references.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Level/IQuorvexHudScreen.h"

namespace quorvex::levelfakes {

// Records what the level writes to its display.
class FakeHudScreen : public IQuorvexHudScreen {
public:
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override {
        ++showAllAnimatedCalls;
        co_return;
    }
    // The lock counts at the moment of this call: showing while locked stores false, but locking
    // afterwards leaves contentVisible as it was.
    void SetHudContentVisible(bool visible) override { contentVisible = visible && !lockHudHidden; }
    void SetLockHudHidden(bool locked) override { lockHudHidden = locked; }
    platform::ObjectRef<Joystick> GetJoystick() override { return nullptr; }
    void SetTimerText(const std::string& text) override { timerTexts.push_back(text); }
    void SetWaveText(const std::string& text, int32_t currentWave, int32_t totalWaves) override {
        waveText = text;
        shownWave = currentWave;
        shownTotalWaves = totalWaves;
    }
    // Stores the fraction, not the points: 25 of 100 becomes 0.25.
    void SetBossHealthProgressBar(float current, float maximum) override { bossHealth = current / maximum; }
    platform::Task<> ShowBossFightTextAnimation(platform::CancellationToken, const std::string&) override { co_return; }
    platform::Task<> HideBossFightTextAnimation(platform::CancellationToken) override { co_return; }
    platform::Task<> ShowDeathScreenAnimation(platform::CancellationToken) override { co_return; }
    void HideDeathScreen() override {}
    platform::ObjectRef<GlomitesProgressBarWidget> GetWaveProgressBar() override { return nullptr; }
    platform::ObjectRef<PlayerCollectingView> GetPlayerCollectingView() override { return nullptr; }

    // Empty both when no text was written and when the last one written was empty; timerTexts
    // tells the two apart.
    std::string LastTimerText() const { return timerTexts.empty() ? std::string() : timerTexts.back(); }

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
