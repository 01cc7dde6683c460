/*
 * Gathers what a start-up screen needs, and makes or disposes of such screens. Resolve fills the
 * bundle from a container, CreateScreenInMainScene clones a template and runs the set-up steps on
 * the copy itself, and Release ends the screen's life. Release has to be told which way the screen
 * was made, because a clone made here is destroyed here, while any other goes back to the screen
 * system.
 */
#include "App/Startup/StartupScreens.h"

#include "platform/assets/BuiltinAssets.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

StartupScreens StartupScreens::Resolve(platform::IObjectResolver& r) {
    StartupScreens screens;
    screens.screenSystem = r.Resolve<IScreenSystem>();
    screens.uiRootService = r.Resolve<IUIRootService>();
    // The asset the game scope's screen system is built with.
    screens.configuration = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
    screens.clickPublisher = r.TryResolve<MenuScreen::ClickPublisher>();
    screens.togglePublisher = r.TryResolve<MenuScreen::TogglePublisher>();
    screens.playSoundHandler = r.TryResolve<MenuScreen::PlaySoundHandler>();
    screens.stopSoundHandler = r.TryResolve<MenuScreen::StopSoundHandler>();
    screens.localizationHandler = r.TryResolve<MenuScreen::LocalizationHandler>();
    screens.languageChangedSubscriber = r.TryResolve<MenuScreen::LanguageChangedSubscriber>();
    screens.hapticFeedbackHandler = r.TryResolve<MenuScreen::HapticHandler>();
    return screens;
}

MenuScreen* StartupScreens::CreateScreenInMainScene(const ScreenClass& screenClass,
                                                    GameScreenConfiguration::Template GameScreenConfiguration::*field) const {
    const GameScreenConfiguration* config = configuration.Get();
    const platform::GameObject* prefab = config ? (config->*field).Get() : nullptr;
    // The template is checked before anything is cloned, so a missing configuration, template or
    // component returns null and leaves no half-made object in the scene. The lookup on the copy
    // below relies on this check and is not tested again.
    if (!prefab || !screenClass.findOn(*prefab)) return nullptr;
    platform::RectTransform* overlay = uiRootService ? uiRootService->GetOverlayRootTransform() : nullptr;
    platform::GameObject* copy =
        platform::Instantiate(prefab, platform::Vector3::zero(), platform::Quaternion::identity(), overlay);
    copy->name = prefab->name;
    if (platform::RectTransform* rect = copy->rectTransform()) MenuScreen::StretchScreen(rect);
    MenuScreen* screen = screenClass.findOn(*copy);
    screen->Inject(clickPublisher, togglePublisher, playSoundHandler, stopSoundHandler, localizationHandler,
                   languageChangedSubscriber, hapticFeedbackHandler);
    screen->RegisterAudioPlayers();
    screen->Localize();
    screen->RegisterLanguageChangeListener();
    screen->RegisterHapticFeedback();
    return screen;
}

void StartupScreens::Release(const platform::ObjectRef<MenuScreen>& screen, bool isManuallyCreated) const {
    MenuScreen* live = screen.Get();
    if (!live) return;
    // Destroys the whole game object, not just the screen component on it, since the clone was
    // made as a whole.
    if (isManuallyCreated) platform::Object::Destroy(live->gameObject());
    else screenSystem->DisposeScreen(screen);
}

}  // namespace quorvex
