/*
 * Clones a screen template under the interface root, wires the copy and keeps a handle to it until
 * it is disposed of. CreateScreen asks the concrete system for the template, then injects, sets up
 * and records the copy, in that order. GetScreen and DisposeScreen work on that record alone, so a
 * screen made elsewhere is neither found nor destroyed here. Dispose destroys what is still alive
 * and turns later disposals into no-ops.
 */
#include "UI/Screens/ScreenSystem.h"

#include <algorithm>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

ScreenSystem::ScreenSystem(std::shared_ptr<MenuScreen::ClickPublisher> clickPublisher,
                           std::shared_ptr<MenuScreen::TogglePublisher> togglePublisher,
                           std::shared_ptr<MenuScreen::PlaySoundHandler> playSoundHandler,
                           std::shared_ptr<MenuScreen::StopSoundHandler> stopSoundHandler,
                           std::shared_ptr<IUIRootService> uiRootService,
                           std::shared_ptr<MenuScreen::LocalizationHandler> localizationHandler,
                           std::shared_ptr<MenuScreen::LanguageChangedSubscriber> languageChangedSubscriber,
                           std::shared_ptr<MenuScreen::HapticHandler> hapticFeedbackHandler)
    : _clickPublisher(std::move(clickPublisher)),
      _togglePublisher(std::move(togglePublisher)),
      _playSoundHandler(std::move(playSoundHandler)),
      _stopSoundHandler(std::move(stopSoundHandler)),
      _uiRootService(std::move(uiRootService)),
      _localizationHandler(std::move(localizationHandler)),
      _languageChangedSubscriber(std::move(languageChangedSubscriber)),
      _hapticFeedbackHandler(std::move(hapticFeedbackHandler)) {}

MenuScreen* ScreenSystem::CreateScreen(const ScreenClass& screenClass) {
    const platform::GameObject* prefab = GetPrefabFromConfig(screenClass);
    // A template without the class is no template for it.
    if (prefab && !screenClass.findOn(*prefab)) prefab = nullptr;
    // Without a root service the parent passed on is null.
    platform::Transform* root = _uiRootService ? _uiRootService->GetRootTransform() : nullptr;
    // Instantiate refuses a missing template with the engine's own error.
    platform::GameObject* copy = platform::Instantiate(prefab, root, false);
    copy->name = prefab->name;
    MenuScreen* screen = screenClass.findOn(*copy);
    // Inject precedes the four setup calls, which take no arguments and so can work just with what
    // the screen already holds.
    screen->Inject(_clickPublisher, _togglePublisher, _playSoundHandler, _stopSoundHandler, _localizationHandler,
                   _languageChangedSubscriber, _hapticFeedbackHandler);
    screen->RegisterAudioPlayers();
    screen->Localize();
    screen->RegisterLanguageChangeListener();
    screen->RegisterHapticFeedback();
    // Screens destroyed with their parent leave only a dead handle behind.
    std::erase_if(_spawnedInstances, [](const auto& spawned) { return spawned.IsNull(); });
    _spawnedInstances.emplace_back(screen);
    return screen;
}

MenuScreen* ScreenSystem::GetScreen(std::type_index screenClass) {
    for (const auto& spawned : _spawnedInstances) {
        MenuScreen* screen = spawned.Get();
        // Compares the exact runtime class, so asking for a base class does not find a derived
        // screen; with two of one class the older wins.
        if (screen && std::type_index(typeid(*screen)) == screenClass) return screen;
    }
    return nullptr;
}

void ScreenSystem::DisposeScreen(const platform::ObjectRef<MenuScreen>& screen) {
    MenuScreen* live = screen.Get();
    // A dead handle or a disposed system ends here, so the throw below is kept for a live screen
    // that this system has no record of.
    if (!live || _wasDisposed) return;
    auto found = std::find(_spawnedInstances.begin(), _spawnedInstances.end(), screen);
    if (found == _spawnedInstances.end()) {
        throw platform::InvalidOperationException("Trying to dispose of screen that was not spawned through this system!");
    }
    // Erased before Destroy, so GetScreen stops returning the screen whatever moment the engine
    // removes it.
    _spawnedInstances.erase(found);
    platform::Object::Destroy(live->gameObject());
}

void ScreenSystem::Dispose() {
    if (_wasDisposed) return;
    for (const auto& spawned : _spawnedInstances) {
        if (MenuScreen* screen = spawned.Get()) platform::Object::Destroy(screen->gameObject());
    }
    _spawnedInstances.clear();
    _wasDisposed = true;
}

}  // namespace quorvex
