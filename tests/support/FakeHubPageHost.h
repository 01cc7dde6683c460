#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

#include "Hub/State/HubPageHost.h"

namespace support {

// The hub state as a page built alone sees it: no displays or locators but the van the test sets,
// the hub tutorial and the texts as the test sets them (none, and every key as itself, by
// default), every tutorial step completed unless `stepCompleted` says otherwise. The moves beyond
// the page and the feature unlocks are recorded, and the trials refresh goes to `refreshTrials`
// when set.
class FakeHubPageHost final : public quorvex::IHubPageHost {
public:
    std::vector<std::string> calls;
    std::vector<quorvex::TrialData> chosenTrials;
    std::vector<quorvex::SelectedBottomHudComponent> unlocks;
    quorvex::VanScreen* van = nullptr;
    std::function<void()> refreshTrials;
    std::function<std::string(const std::string&)> localize;
    std::function<bool(quorvex::TutorialType)> stepCompleted;
    std::shared_ptr<quorvex::IMetagameTutorialSystem> tutorial;

    std::shared_ptr<void> HubLifetime() override { return _lifetime; }
    void ActivateVisuals(quorvex::MainScreenTo to) override {
        calls.push_back("visuals " + std::to_string(static_cast<int>(to)));
    }
    quorvex::HubReferences CurrentHubReferences() const override { return {}; }
    std::string LocalizeHubText(const std::string& key) const override { return localize ? localize(key) : key; }
    quorvex::MetagameHudScreen* hudScreen() const override { return nullptr; }
    quorvex::MetagameResourceHudScreen* resourceHudScreen() const override { return nullptr; }
    quorvex::BottomHudScreen* bottomHudScreen() const override { return nullptr; }
    quorvex::VanScreen* vanScreen() const override { return van; }
    quorvex::IResourceLocatorsController* resourceLocatorsController() const override { return nullptr; }
    std::shared_ptr<quorvex::IMetagameTutorialSystem> metagameTutorialSystem() const override { return tutorial; }
    bool IsTutorialStepCompleted(quorvex::TutorialType type) const override {
        return stepCompleted ? stepCompleted(type) : true;
    }
    platform::Task<> UnlockFeature(quorvex::SelectedBottomHudComponent component,
                                   platform::CancellationToken) override {
        unlocks.push_back(component);
        return platform::Task<>::Completed();
    }
    platform::Task<bool> SwitchToScreen(quorvex::ActiveScreen next, platform::CancellationToken) override {
        calls.push_back("switch to " + std::to_string(static_cast<int>(next)));
        return platform::Task<bool>::FromResult(false);
    }
    platform::Task<bool> ProcessGeneralInput(std::string name, platform::CancellationToken) override {
        calls.push_back("hud " + name);
        return platform::Task<bool>::FromResult(false);
    }
    platform::Task<> EnterChosenTrial(quorvex::TrialData trial, platform::CancellationToken) override {
        chosenTrials.push_back(std::move(trial));
        return platform::Task<>::Completed();
    }
    void RefreshTrialsContent() override {
        calls.push_back("refresh trials");
        if (refreshTrials) refreshTrials();
    }

private:
    std::shared_ptr<void> _lifetime = std::make_shared<int>(0);
};

}  // namespace support
