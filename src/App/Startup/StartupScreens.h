#pragma once

#include <memory>

#include "Game/Screens/GameScreenConfiguration.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/di/IObjectResolver.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The screen road of the two start-up states: the game screen system, or by hand a clone under
// the overlay root set up as the screen system sets up its own, for a state that runs before the
// game's screens should be owned by anyone.
class StartupScreens {
public:
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<IUIRootService> uiRootService;
    platform::ObjectRef<GameScreenConfiguration> configuration;
    std::shared_ptr<MenuScreen::ClickPublisher> clickPublisher;
    std::shared_ptr<MenuScreen::TogglePublisher> togglePublisher;
    std::shared_ptr<MenuScreen::PlaySoundHandler> playSoundHandler;
    std::shared_ptr<MenuScreen::StopSoundHandler> stopSoundHandler;
    std::shared_ptr<MenuScreen::LocalizationHandler> localizationHandler;
    std::shared_ptr<MenuScreen::LanguageChangedSubscriber> languageChangedSubscriber;
    std::shared_ptr<MenuScreen::HapticHandler> hapticFeedbackHandler;

    // From the game scope, with the shipped screen configuration: the screen system and the
    // interface root must be there, an absent messaging reference is skipped by the screens.
    static StartupScreens Resolve(platform::IObjectResolver& resolver);

    // The configuration's template for T cloned at the origin under the overlay root, named like
    // the template and stretched over it; null without a template or when its root lacks T.
    template <typename T>
        requires std::is_base_of_v<MenuScreen, T>
    T* CreateScreenInMainScene(GameScreenConfiguration::Template GameScreenConfiguration::*field) const {
        return static_cast<T*>(CreateScreenInMainScene(ScreenClass::Of<T>(), field));
    }
    // Destroys a screen made by hand, or hands it back to the screen system; a screen already gone
    // is left alone.
    void Release(const platform::ObjectRef<MenuScreen>& screen, bool isManuallyCreated) const;

private:
    MenuScreen* CreateScreenInMainScene(const ScreenClass& screenClass,
                                        GameScreenConfiguration::Template GameScreenConfiguration::*field) const;
};

}  // namespace quorvex
