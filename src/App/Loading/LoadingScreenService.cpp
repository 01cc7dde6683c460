/*
 * Decides for each request whether it reaches the start-up splash or the loading cover, which is a
 * copy the constructor makes from a template. Direct calls and messages take the same path, since
 * Invoke only translates a request into method calls. The splash reference is the state that most
 * decisions turn on: once it is cleared, requests go to the cover.
 */
#include "App/Loading/LoadingScreenService.h"

#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

LoadingScreenService::LoadingScreenService(platform::ObjectRef<LoadingScreen> loadingScreenTemplate,
                                           platform::ObjectRef<SplashScreen> splash,
                                           const std::shared_ptr<IUIRootService>& uiRoot)
    : _splashScreen(std::move(splash)) {
    auto original = loadingScreenTemplate.Lock();
    // Checked before anything is created, because the copy is made from the template's object.
    if (!original) throw platform::ArgumentNullException("loadingScreenTemplate");
    // The copy goes under the overlay root, or has no parent when there is no UI root.
    auto* copy = platform::Instantiate(original->gameObject(), platform::Vector3::zero(), platform::Quaternion::identity(),
                                       uiRoot ? uiRoot->GetOverlayRootTransform() : nullptr);
    copy->name = original->gameObject()->name;
    _loadingScreen = copy->GetComponent<LoadingScreen>();
    // The copy starts hidden whatever state the template was saved in.
    _loadingScreen->Hide();
}

void LoadingScreenService::DestroySplash() {
    // Forgotten at once: destruction itself only takes effect at the end of the frame.
    if (auto* splash = _splashScreen.Get()) splash->Hide();
    _splashScreen = nullptr;
}

void LoadingScreenService::SetBackgroundColor(platform::Color color) { _loadingScreen->SetBackgroundColor(color); }

void LoadingScreenService::SetBackgroundImage(platform::Object* image) { _loadingScreen->SetBackgroundImage(image); }

void LoadingScreenService::SetBackgroundSplash() { _loadingScreen->SetBackgroundSplash(); }

void LoadingScreenService::Show(const std::string& message, bool withProgress, float progress, bool overrideSplash) {
    if (HasSplash()) {
        if (!overrideSplash) return;
        // The splash goes first, so it cannot remain over the cover shown next.
        DestroySplash();
    }
    _loadingScreen->Show(message, withProgress, progress);
}

void LoadingScreenService::Progress(float v) { _loadingScreen->Progress(v); }

void LoadingScreenService::Hide() {
    if (HasSplash()) {
        // Only the splash is removed here; the cover keeps its state, and a second Hide is needed
        // to reach it.
        DestroySplash();
        return;
    }
    _loadingScreen->Hide();
}

// Unlike Hide, this clears both in one call: the splash and, if it is active, the cover.
void LoadingScreenService::HideSplashScreen() {
    DestroySplash();
    if (auto cover = _loadingScreen.Lock(); cover && cover->gameObject()->activeSelf()) cover->Hide();
}

platform::Task<> LoadingScreenService::FadeIn(const std::string& message, bool withProgress, float progress,
                                              platform::CancellationToken cancellationToken) {
    // While the splash exists the cover is not even shown, and the caller gets a finished task, so
    // awaiting it does not block.
    if (HasSplash()) return platform::Task<>::Completed();
    _loadingScreen->Show(message, withProgress, progress);
    return _loadingScreen->FadeIn(std::move(cancellationToken));
}

platform::Task<> LoadingScreenService::FadeOut(platform::CancellationToken cancellationToken) {
    // _splashScreen stays set while the fade runs, so a Show without overrideSplash is still
    // ignored during it.
    if (auto splash = _splashScreen.Lock()) return splash->FadeOutAndDestroy(std::move(cancellationToken));
    if (_loadingScreen->gameObject()->activeSelf()) return FadeOutAndHide(_loadingScreen, std::move(cancellationToken));
    // An inactive cover has nothing to fade; Hide just brings its alpha to 0 as well.
    _loadingScreen->Hide();
    return platform::Task<>::Completed();
}

platform::Task<> LoadingScreenService::FadeOutAndHide(platform::ObjectRef<LoadingScreen> cover,
                                                      platform::CancellationToken cancellationToken) {
    auto fade = cover->FadeOut(std::move(cancellationToken));
    co_await fade;
    // The cover may have been destroyed during the wait, so it is looked up again before it is
    // touched.
    if (auto alive = cover.Lock()) alive->Hide();
}

LoadingScreenResponse LoadingScreenService::Invoke(const LoadingScreenRequest& request) {
    using Action = LoadingScreenRequest::ScreenAction;
    using Mode = LoadingScreenRequest::BackgroundMode;
    // The background is applied before the action, so a cover that this request shows appears with
    // it from the start. It is applied even if the action is then ignored because of the splash.
    switch (request.backgroundMode) {
        case Mode::SetSplashImage: SetBackgroundSplash(); break;
        case Mode::SetCustomImage: SetBackgroundImage(request.backgroundImage.Get()); break;
        case Mode::SetSolidColor: SetBackgroundColor(request.backgroundColor); break;
        case Mode::UseExisting: break;
    }
    switch (request.action) {
        case Action::Show: Show(request.message, request.showProgress, request.progress, request.overrideSplash); break;
        case Action::UpdateProgress: Progress(request.progress); break;
        case Action::Hide: Hide(); break;
        case Action::FadeIn:
            // The fades hand their task to the requester, who can await the end; the other actions
            // are done when Invoke returns.
            return {FadeIn(request.message, request.showProgress, request.progress, request.cancellationToken)};
        case Action::FadeOut: return {FadeOut(request.cancellationToken)};
        case Action::HideSplashScreen: HideSplashScreen(); break;
    }
    return {platform::Task<>::Completed()};
}

}  // namespace quorvex
