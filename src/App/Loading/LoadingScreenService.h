/*
 * Declares the one place that controls both start-up splash and loading cover, reachable as a
 * service or through LoadingScreenRequest messages. The cover is created in the constructor and
 * reused for every request, while the splash is handed in and can only go away.
 */
#pragma once

#include <memory>
#include <string>

#include "App/Loading/ILoadingScreenService.h"
#include "App/Loading/LoadingScreen.h"
#include "App/Loading/SplashScreen.h"
#include "Messages/App/LoadingScreen.h"
#include "UI/IUIRootService.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Drives the loading cover and the start-up splash. While the splash exists it has priority:
// ordinary requests to show the cover are ignored, and hiding removes the splash first.
class LoadingScreenService final : public ILoadingScreenService,
                                   public platform::IRequestHandler<LoadingScreenRequest, LoadingScreenResponse> {
public:
    // Throws ArgumentNullException if the template is gone. uiRoot may be null and is used only
    // during construction.
    LoadingScreenService(platform::ObjectRef<LoadingScreen> loadingScreenTemplate,
                         platform::ObjectRef<SplashScreen> splash, const std::shared_ptr<IUIRootService>& uiRoot);

    void Show(const std::string& message, bool withProgress, float progress, bool overrideSplash) override;
    void SetBackgroundColor(platform::Color color) override;
    void SetBackgroundImage(platform::Object* image) override;
    void Progress(float v) override;
    void Hide() override;

    void SetBackgroundSplash();
    void HideSplashScreen();
    platform::Task<> FadeIn(const std::string& message, bool withProgress, float progress,
                            platform::CancellationToken cancellationToken);
    // Fades the splash if there is one, otherwise the cover if it is active, otherwise completes
    // at once.
    platform::Task<> FadeOut(platform::CancellationToken cancellationToken);

    LoadingScreenResponse Invoke(const LoadingScreenRequest& request) override;

    LoadingScreen* loadingScreen() const { return _loadingScreen.Get(); }
    bool HasSplash() const { return !_splashScreen.IsNull(); }

private:
    // Harmless without a splash: it then only clears a reference that is already empty.
    void DestroySplash();
    // Static, with its own reference to the cover, so a running fade does not depend on the
    // service.
    static platform::Task<> FadeOutAndHide(platform::ObjectRef<LoadingScreen> cover,
                                           platform::CancellationToken cancellationToken);

    platform::ObjectRef<LoadingScreen> _loadingScreen;
    // Cleared by DestroySplash and not set again after construction.
    platform::ObjectRef<SplashScreen> _splashScreen;
};

}  // namespace quorvex
