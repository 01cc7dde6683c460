/*
 * Stands in for the reward presenter and for the screen system when the end-of-level states are
 * tested. The presenter answers each request with views spawned from one template and keeps both
 * for later checks. The screen wrapper forwards creation, lookup and disposal to the screen system
 * it holds, but answers null for a class outside the few it knows, so a test can take a window
 * away from the state.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Contracts/IResourceView.h"
#include "Rewards/ResourcePresenter/ResourceView.h"
#include "Messages/Resource/Presentation.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "src/Rewards/ResourcePresenter/ViewTemplates.h"

namespace endwindowfakes {

// Records every presentation and answers it with two real coin views made under the request's
// parent, their content hidden as their template leaves it.
class RecordingPresenter final
    : public platform::IRequestHandler<quorvex::ResourcePresentRequest, quorvex::ResourcePresentResponse> {
public:
    RecordingPresenter() {
        // `Make` hands back the template's view through `made`; what is set on it here is what
        // every spawned view starts with.
        quorvex::ResourceView* made = nullptr;
        viewTemplate = viewtemplates::Make(quorvex::ResourceType::Coins, "Coins", &made);
        made->_hoverTimeline = hover;
        made->_contentTransform.Get()->gameObject()->SetActive(false);
    }

    // Member initialisers run before the constructor body, so this timeline exists when the
    // template takes it.
    std::shared_ptr<platform::TimelineAsset> hover = std::make_shared<platform::TimelineAsset>("Hover", 1.0);
    std::shared_ptr<platform::GameObject> viewTemplate;
    std::vector<quorvex::ResourcePresentRequest> requests;
    std::vector<platform::ObjectRef<quorvex::ResourceView>> views;

    quorvex::ResourcePresentResponse Invoke(const quorvex::ResourcePresentRequest& request) override {
        requests.push_back(request);
        // `views` holds the latest request's pair only, while `requests` grows: two calls leave
        // two requests and two views.
        views.clear();
        quorvex::ResourcePresentResponse response;
        for (int i = 0; i < 2; ++i) {
            auto* view = viewtemplates::Spawn(viewTemplate, request.parent.Get());
            views.emplace_back(view);
            response.resourceViewObjects.push_back(view->KeepAlive<quorvex::ResourceView>());
        }
        return response;
    }
};

// The level's screen system narrowed to one window class, which it creates only when `createsWindow`,
// and knowing a quit confirmation spawned beside it (only the metagame's screen system makes one).
template <typename Window>
class NarrowedScreens final : public quorvex::IScreenSystem {
public:
    // The default `typeid(void)` matches no screen class.
    NarrowedScreens(std::shared_ptr<quorvex::IScreenSystem> level, bool createsWindow,
                    quorvex::MenuScreen* quitScreen = nullptr, std::type_index quitClass = typeid(void))
        : _level(std::move(level)), _createsWindow(createsWindow), _quitScreen(quitScreen), _quitClass(quitClass) {}
    void DisposeScreen(const platform::ObjectRef<quorvex::MenuScreen>& screen) override { _level->DisposeScreen(screen); }

protected:
    quorvex::MenuScreen* CreateScreen(const quorvex::ScreenClass& screenClass) override {
        // The type comparison is exact, so a class derived from `Window` gets null too.
        if (!_createsWindow || screenClass.type != typeid(Window)) return nullptr;
        return _level->CreateScreen<Window>();
    }
    quorvex::MenuScreen* GetScreen(std::type_index screenClass) override {
        if (_quitScreen && screenClass == _quitClass) return _quitScreen;
        if (screenClass == typeid(Window)) return _level->GetScreen<Window>();
        return nullptr;
    }

private:
    std::shared_ptr<quorvex::IScreenSystem> _level;
    bool _createsWindow;
    quorvex::MenuScreen* _quitScreen;
    std::type_index _quitClass;
};

}  // namespace endwindowfakes
