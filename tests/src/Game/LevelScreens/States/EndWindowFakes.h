#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Contracts/IResourceView.h"
#include "Messages/Resource/Presentation.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"

namespace endwindowfakes {

// A shown reward that records what the windows do with it.
class RecordingView final : public quorvex::IResourceView {
public:
    // Net balance of show and hide calls, not a count of shows: show, show, hide leaves 1, and a
    // hide with no earlier show gives -1.
    int contentShown = 0;
    // Raised by the PlayHover overload that takes just a token; the overload with a leading double
    // leaves it alone.
    int hoversStarted = 0;

    platform::GameObject* gameObject() const override { return nullptr; }
    bool IsAmountHidden() const override { return false; }
    std::string ResourceId() const override { return {}; }
    platform::ObjectRef<platform::Image> ResourceIcon() const override { return {}; }
    void SetResourceIcon(platform::ObjectRef<platform::Image>) override {}
    platform::ObjectRef<platform::GameObject> FrameImage() const override { return {}; }
    bool HasCustomAnimation() const override { return false; }
    void SetHasCustomAnimation(bool) override {}
    quorvex::ResourceType GetResourceType() const override { return {}; }
    platform::ObjectRef<platform::GameObject> GetContentRoot() const override { return {}; }
    platform::ObjectRef<platform::PlayableDirector> GetTimelineDirector() const override { return {}; }
    bool HasResourceData(quorvex::ResourceType, const std::string&) const override { return false; }
    void SetSize(float, float) override {}
    void SetFontSize(float) override {}
    void SetHideAmount(bool) override {}
    void EnableText(bool) override {}
    void EnableParticle(bool) override {}
    void SetTextAlignment(platform::TextAlignment) override {}
    void SetTextMargin(platform::Vector4) override {}
    void DisableCanvasSorting() override {}
    void SetLayerOrder(int16_t) override {}
    void SetValue(const std::string&) override {}
    void EnableCanvasSorting(bool) override {}
    std::string GetTextValue() const override { return {}; }
    void SetTextValue(const std::string&) override {}
    platform::Task<> AnimateValue(int64_t, int64_t, float, float, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    void ToggleContentVisibility(bool show) override { contentShown += show ? 1 : -1; }
    void SetAnimationToPos(platform::Vector3, bool) override {}
    // The callback is dropped, not called. A caller that awaits the task goes on at once, but work
    // placed in the callback does not run under this fake. HideAnimated treats its two callbacks
    // and the handle the same way.
    platform::Task<> ShowAnimated(std::function<void()>, int32_t, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> HideAnimated(std::function<void()>, int32_t, std::shared_ptr<quorvex::ICompleteHandle>,
                                  std::function<void()>, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> PlayHover(platform::CancellationToken) override {
        ++hoversStarted;
        return platform::Task<>::Completed();
    }
    void ShowImmediate() override {}
    void HideImmediate() override {}
    void HideResourceContentRoot() override {}
    void SetInvisible() override {}
    void SetIsInLocalSpace(bool) override {}
    platform::Task<> PlayHover(double, platform::CancellationToken) override { return platform::Task<>::Completed(); }
    void SetAnimationFromPos(platform::Vector3) override {}
    void SetPresentationAnimation(std::shared_ptr<quorvex::ResourcePresentationAnimation>) override {}
    void SetResourcePosition(platform::Vector3) override {}
    void SetPresentationAnimationHideContentScale(platform::AnimationCurve) override {}
    void PlayShowAnimation() override {}
};

// Answers every presentation with two recording views.
class RecordingPresenter final
    : public platform::IRequestHandler<quorvex::ResourcePresentRequest, quorvex::ResourcePresentResponse> {
public:
    // Grows over the presenter's whole life, while `views` holds the pair from the latest call
    // alone.
    std::vector<quorvex::ResourcePresentRequest> requests;
    std::vector<std::shared_ptr<RecordingView>> views;

    quorvex::ResourcePresentResponse Invoke(const quorvex::ResourcePresentRequest& request) override {
        requests.push_back(request);
        // Assigning a new pair restarts the counters at zero. A test that wants to check an
        // earlier presentation must copy `views` before the next request arrives.
        views = {std::make_shared<RecordingView>(), std::make_shared<RecordingView>()};
        // The response is built from the same pointers, so what a window does to its views shows
        // up in the counters here.
        return {{}, {views.begin(), views.end()}};
    }
};

// The level's screen system narrowed to one window class, which it creates only when `createsWindow`,
// and knowing a quit confirmation spawned beside it (only the metagame's screen system makes one).
template <typename Window>
class NarrowedScreens final : public quorvex::IScreenSystem {
public:
    NarrowedScreens(std::shared_ptr<quorvex::IScreenSystem> level, bool createsWindow,
                    quorvex::MenuScreen* quitScreen = nullptr, std::type_index quitClass = typeid(void))
        : _level(std::move(level)), _createsWindow(createsWindow), _quitScreen(quitScreen), _quitClass(quitClass) {}
    void DisposeScreen(const platform::ObjectRef<quorvex::MenuScreen>& screen) override { _level->DisposeScreen(screen); }

protected:
    quorvex::MenuScreen* CreateScreen(const quorvex::ScreenClass& screenClass) override {
        // A null result stands for a window that could not be created, both when creation is
        // switched off and when another class is asked for.
        if (!_createsWindow || screenClass.type != typeid(Window)) return nullptr;
        return _level->CreateScreen<Window>();
    }
    // Lookup does not consult `_createsWindow`: a window that already exists in the level is still
    // found when creation is off.
    quorvex::MenuScreen* GetScreen(std::type_index screenClass) override {
        // Tested before the window class, so the quit screen wins if both classes are the same.
        // With the default null pointer this branch is skipped, whatever `_quitClass` holds.
        if (_quitScreen && screenClass == _quitClass) return _quitScreen;
        if (screenClass == typeid(Window)) return _level->GetScreen<Window>();
        return nullptr;
    }

private:
    std::shared_ptr<quorvex::IScreenSystem> _level;
    bool _createsWindow;
    // Not owned, unlike `_level`: the test has to keep the quit screen alive for as long as this
    // object may be asked for it.
    quorvex::MenuScreen* _quitScreen;
    std::type_index _quitClass;
};

}  // namespace endwindowfakes
