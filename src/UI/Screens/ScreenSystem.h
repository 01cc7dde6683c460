#pragma once

#include <memory>
#include <vector>

#include "UI/IUIRootService.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/di/EntryPoints.h"

namespace quorvex {

// The screen system of one scope: clones screen templates under the interface root, hands each
// screen the scope's messaging references and destroys what it made when the scope goes. A
// concrete system says which template belongs to which screen class.
class ScreenSystem : public IScreenSystem, public platform::IDisposable {
public:
    ScreenSystem(std::shared_ptr<MenuScreen::ClickPublisher> clickPublisher,
                 std::shared_ptr<MenuScreen::TogglePublisher> togglePublisher,
                 std::shared_ptr<MenuScreen::PlaySoundHandler> playSoundHandler,
                 std::shared_ptr<MenuScreen::StopSoundHandler> stopSoundHandler,
                 std::shared_ptr<IUIRootService> uiRootService,
                 std::shared_ptr<MenuScreen::LocalizationHandler> localizationHandler,
                 std::shared_ptr<MenuScreen::LanguageChangedSubscriber> languageChangedSubscriber,
                 std::shared_ptr<MenuScreen::HapticHandler> hapticFeedbackHandler);

    using IScreenSystem::CreateScreen;
    using IScreenSystem::GetScreen;

    void DisposeScreen(const platform::ObjectRef<MenuScreen>& screen) override;
    void Dispose() override;

    size_t spawnedCount() const { return _spawnedInstances.size(); }

protected:
    MenuScreen* CreateScreen(const ScreenClass& screenClass) override;
    MenuScreen* GetScreen(std::type_index screenClass) override;

    // The template configured for the screen class (one whose root does not carry the class
    // counts as none). Throws for a class the system does not know.
    virtual const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) = 0;

private:
    std::shared_ptr<MenuScreen::ClickPublisher> _clickPublisher;
    std::shared_ptr<MenuScreen::TogglePublisher> _togglePublisher;
    std::shared_ptr<MenuScreen::PlaySoundHandler> _playSoundHandler;
    std::shared_ptr<MenuScreen::StopSoundHandler> _stopSoundHandler;
    std::shared_ptr<IUIRootService> _uiRootService;
    std::shared_ptr<MenuScreen::LocalizationHandler> _localizationHandler;
    std::shared_ptr<MenuScreen::LanguageChangedSubscriber> _languageChangedSubscriber;
    std::shared_ptr<MenuScreen::HapticHandler> _hapticFeedbackHandler;
    // In creation order; handles, so a screen destroyed with its parent just reads null.
    std::vector<platform::ObjectRef<MenuScreen>> _spawnedInstances;
    bool _wasDisposed = false;
};

}  // namespace quorvex
