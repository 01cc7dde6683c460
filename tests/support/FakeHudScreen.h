#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IHudScreen.h"

namespace fakes {

// A hub bar that shows at once and records what it is asked: given a log, "<name>:show", ":hide",
// ":gear" and ":store" for the animated shows and hides and the gain animations (each gain then
// runs its hook), and the lock shakes in `shaken`. It is showing until, with `immediateSetsShowing`,
// an immediate hide or show changes that.
class HudScreen final : public quorvex::IHudScreen {
public:
    explicit HudScreen(std::shared_ptr<std::vector<std::string>> log = nullptr, std::string name = {})
        : _log(std::move(log)), _name(std::move(name)) {}

    bool showing = true;
    bool immediateSetsShowing = false;
    std::function<void()> onStoreGain;
    std::function<void()> onGearGain;
    std::vector<quorvex::SelectedBottomHudComponent> shaken;

    bool IsShowing() override { return showing; }
    void ShowImmediate() override {
        if (immediateSetsShowing) showing = true;
    }
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override {
        Note("show");
        return platform::Task<>::Completed();
    }
    void HideImmediate() override {
        if (immediateSetsShowing) showing = false;
    }
    platform::Task<> HideAllAnimated(platform::CancellationToken) override {
        Note("hide");
        return platform::Task<>::Completed();
    }
    void GearGainAnimation() override {
        Note("gear");
        if (onGearGain) onGearGain();
    }
    void StoreGainAnimation() override {
        Note("store");
        if (onStoreGain) onStoreGain();
    }
    platform::Task<> PlayLockShakeAnimationSequence(quorvex::SelectedBottomHudComponent component,
                                                    platform::CancellationToken) override {
        shaken.push_back(component);
        return platform::Task<>::Completed();
    }

private:
    void Note(const char* what) {
        if (_log) _log->push_back(_name + ":" + what);
    }
    std::shared_ptr<std::vector<std::string>> _log;
    std::string _name;
};

}  // namespace fakes
