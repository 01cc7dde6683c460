/*
 * Runs the settings popup from opening to closing. Two message handlers turn button and toggle
 * messages into a pending input, and a loop waits for that input, acts on it and waits again, so
 * the handlers themselves call no service. The work of an input goes out through the injected
 * dependencies: audio, stored settings, localisation, clipboard and social login. A new Google
 * login also starts a check for a conflicting cloud save, which can push the save-choice state.
 * Subscriptions are made before the screen exists and are released, with the screen, once the run
 * returns or throws.
 */
#include "Hub/Settings/GameStateSettings.h"

#include <array>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/files/AsyncFile.h"
#include "platform/input/Input.h"
#include "platform/io/File.h"

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/ToggleNames.h"
#include "Data/AudioChannel.h"
#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginType.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Hub/Settings/SettingsScreen.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Scene/UiRectExtension.h"
#include "Utils/StringExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;
using Input = SettingsStateInput;

namespace {

// Indexed by GameStateSettings::Language.
constexpr std::array<int32_t, GameStateSettings::LanguageCount> LanguageCodes{10, 14, 15, 21, 34, 28, 29, 20};

// The switch message's input for state 0 (off) and 1 (on); none for any other state.
std::optional<Input> SwitchInput(int32_t state, Input off, Input on) {
    if (state == 0) return off;
    if (state == 1) return on;
    return std::nullopt;
}

}  // namespace

// The enum value is the index into the table, so German (2) gives 15. A value outside the table
// makes at() throw instead of reading past the end; a negative one turns into a huge index and
// throws too.
int32_t GameStateSettings::LanguageCode(Language language) { return LanguageCodes.at(static_cast<size_t>(language)); }

// The reverse lookup: the position of the code is the language, so 34, found at index 4, gives
// Spanish, while 11 matches nothing and gives none. The order of the table must therefore stay in
// step with the enum.
std::optional<GameStateSettings::Language> GameStateSettings::LanguageOfCode(int32_t code) {
    for (size_t i = 0; i < LanguageCodes.size(); ++i)
        if (LanguageCodes[i] == code) return static_cast<Language>(i);
    return std::nullopt;
}

GameStateSettings::GameStateSettings(Dependencies dependencies) : _deps(std::move(dependencies)) {
    // Read from localisation only here. Later changes come through SetLanguage, and the arrows
    // step from this cached value.
    _currentLanguage = GetActiveLanguage();
}

// English stands in twice: when there is no handler to ask, and when the reported code is not in
// the table.
GameStateSettings::Language GameStateSettings::GetActiveLanguage() const {
    if (!_deps.getActiveLanguage) return Language::English;
    return LanguageOfCode(_deps.getActiveLanguage->Invoke({}).activeLanguage).value_or(Language::English);
}

void GameStateSettings::HandleMenuButtonClick(const ButtonClickedMessage& message) {
    const std::string& button = message.buttonName;
    // A BackButton counts only when it comes from the GLOBAL screen, whereas CloseButton and the
    // names below match whichever screen sent them.
    if ((message.screenName == "GLOBAL" && button == "BackButton") || button == "CloseButton") _playerInput.Set(Input::Close);
    else if (button == "PlayerIdContainer") _playerInput.Set(Input::CopyPlayerId);
    else if (button == "LeftLanguageButton") _playerInput.Set(Input::PreviousLanguage);
    else if (button == "RightLanguageButton") _playerInput.Set(Input::NextLanguage);
    else if (button == "GooglePlayGames") _playerInput.Set(Input::GooglePlayGamesAction);
}

void GameStateSettings::HandleMenuToggleClick(const ToggleSwitchedMessage& message) {
    std::optional<Input> input;
    const std::string& toggle = message.toggleName;
    if (toggle == ToggleNames::SETTINGS_MUSIC) input = SwitchInput(message.state, Input::ToggleMusicOff, Input::ToggleMusicOn);
    else if (toggle == ToggleNames::SETTINGS_SOUND) input = SwitchInput(message.state, Input::ToggleSoundOff, Input::ToggleSoundOn);
    else if (toggle == ToggleNames::SETTINGS_HAPTIC)
        input = SwitchInput(message.state, Input::ToggleHapticsOff, Input::ToggleHapticsOn);
    else if (toggle == ToggleNames::SETTINGS_CAMERA_SHAKE)
        input = SwitchInput(message.state, Input::ToggleCameraShakeOff, Input::ToggleCameraShakeOn);
    // Still empty for an unknown toggle name or a state other than 0 and 1; the slot is then left
    // alone, so an input already waiting is not lost.
    if (input) _playerInput.Set(*input);
}

Task<> GameStateSettings::OnRun(CancellationToken token) {
    // Both callbacks hold a raw this, so the subscriptions must be disposed before the state goes
    // away; Release does that.
    _clickSubscription = _deps.clicks->Subscribe([this](const ButtonClickedMessage& message) { HandleMenuButtonClick(message); });
    _toggleSubscription = _deps.toggles->Subscribe([this](const ToggleSwitchedMessage& message) { HandleMenuToggleClick(message); });
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await EndOnCancellation(RunScreen(token), token);
    } catch (...) {
        // A cancelled or failed run must drop its subscriptions and screen just as a normal one
        // does, before the exception travels on.
        Release();
        throw;
    }
    Release();
}

// The subscriptions go first, so that no message reaches the handlers while the screen is being
// disposed. The reference is then cleared, and a later null check finds no screen.
void GameStateSettings::Release() {
    _clickSubscription.Dispose();
    _toggleSubscription.Dispose();
    if (!_settingsScreen.IsNull()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_settingsScreen.Get()));
    _settingsScreen = {};
}

// Forces off whatever the global data switches off. Each such feature loses its row on the screen,
// and the off value is both saved and written into the caller's copy, which FillScreen shows
// afterwards.
void GameStateSettings::ApplyGlobalSwitches(const GameGlobalData& global, PlayerStateGetSettingsResponse& stored) {
    auto* screen = _settingsScreen.Get();
    // The request carries all four settings, so each call sends the current copy whole. With both
    // features off there are two writes: the first has haptics false and shake as it was, the
    // second has both false.
    const auto store = [this, &stored] {
        _deps.setSettings->Invoke(
            PlayerStateSetSettingsReqRes{stored.enableHaptics, stored.enableShake, stored.enableMusic, stored.enableSfx});
    };
    if (!global.isHapticFunctionEnabled) {
        // The screen may be missing here, since RunScreen tests for that only after this call. The
        // setting is saved either way.
        if (screen) screen->HapticsAreDisabled(true);
        stored.enableHaptics = false;
        store();
    }
    if (!global.isCameraShakeFunctionEnabled) {
        if (screen) screen->CameraShakeIsDisabled(true);
        stored.enableShake = false;
        store();
    }
}

// Needs a live screen, as the pointer is not checked here; RunScreen returns early when creation
// gave none.
void GameStateSettings::FillScreen(const PlayerStateGetSettingsResponse& stored) {
    auto* screen = _settingsScreen.Get();
    // Music and sound show what the audio system reports as active, not the enableMusic and
    // enableSfx values in the stored settings.
    screen->ToggleMusic(_deps.audioSystem->GetActiveChannel(AudioChannel::Music));
    screen->ToggleFx(_deps.audioSystem->GetActiveChannel(AudioChannel::Fx));
    screen->ToggleHaptics(stored.enableHaptics);
    screen->ToggleCameraShake(stored.enableShake);
    screen->UpdatePlayerId(_deps.getPlayerId ? _deps.getPlayerId->Invoke({}).userId : std::string());
    screen->UpdateGameVersion(_deps.appVersion);
    screen->UpdateGooglePlayGamesConnection(_deps.socialLogin->IsLoggedInToSocial(SocialLoginType::Google));
}

Task<> GameStateSettings::RunScreen(CancellationToken token) {
    _settingsScreen = _deps.screenSystem->CreateScreen<SettingsScreen>();
    PlayerStateGetSettingsResponse stored = _deps.getSettings->Invoke({});
    // Without a data source, the defaults of GameGlobalData decide which features count as
    // enabled.
    const GameGlobalData global = _deps.globalData ? _deps.globalData->GetData(0) : GameGlobalData{};
    // Has to come before FillScreen, which would otherwise show a switched-off feature with its
    // old stored value.
    ApplyGlobalSwitches(global, stored);
    if (_settingsScreen.IsNull()) co_return;
    FillScreen(stored);
    co_await _settingsScreen->Show(token);

    while (true) {
        // Drops what was pressed during the opening animation or while the last input was handled,
        // so that only a press made from now on is acted on. That includes a close, which is why
        // the Google branch of HandleInput takes its own look at the slot before returning.
        _playerInput.Clear();
        if (token.IsCancellationRequested()) break;
        const std::optional<Input> input = co_await _playerInput.WaitForInput(token);
        // A wait that ends without an input ends the loop as well.
        if (!input) break;
        if (co_await HandleInput(*input, token)) break;
    }
    // The closing animation plays only on a normal close. On cancellation it is skipped, and
    // Release still disposes the screen.
    if (!token.IsCancellationRequested() && !_settingsScreen.IsNull()) co_await _settingsScreen->Hide(token);
}

Task<bool> GameStateSettings::HandleInput(Input input, CancellationToken token) {
    switch (input) {
        case Input::ToggleMusicOff:
        case Input::ToggleMusicOn: ToggleMusic(input == Input::ToggleMusicOn ? 1 : 0); break;
        case Input::ToggleSoundOff:
        case Input::ToggleSoundOn: ToggleSound(input == Input::ToggleSoundOn ? 1 : 0); break;
        case Input::ToggleHapticsOff:
        case Input::ToggleHapticsOn: ToggleHaptics(input == Input::ToggleHapticsOn ? 1 : 0); break;
        case Input::ToggleCameraShakeOff:
        case Input::ToggleCameraShakeOn: ToggleCameraShake(input == Input::ToggleCameraShakeOn ? 1 : 0); break;
        case Input::PreviousLanguage:
            // LanguageCount is added before the remainder because in C++ a negative number keeps
            // its sign under %. From English (0) this gives (0 + 8 - 1) % 8 = 7, Indonesian, where
            // -1 % 8 would give -1.
            SetLanguage(static_cast<Language>((static_cast<int32_t>(_currentLanguage) + LanguageCount - 1) % LanguageCount));
            break;
        case Input::NextLanguage:
            // Wraps at the other end: Indonesian (7) gives (7 + 1) % 8 = 0, English.
            SetLanguage(static_cast<Language>((static_cast<int32_t>(_currentLanguage) + 1) % LanguageCount));
            break;
        case Input::CopyPlayerId: CopyPlayerId(token); break;
        case Input::GooglePlayGamesAction:
            // Awaited, so the loop handles no other input until the login and the conflict check
            // are done. Messages can still fill the slot in the meantime.
            co_await HandleGooglePlayGamesAction(token);
            // Of what the player pressed meanwhile only a close still counts.
            co_return _playerInput.Take() == Input::Close;
        case Input::Close: co_return true;
        case Input::None: break;
    }
    co_return false;
}

// Music and sound are reported to analytics and switched in the audio system; unlike haptics and
// camera shake they do not go through setSettings here.
void GameStateSettings::ToggleMusic(int32_t state) {
    GameAnalyticsExtension::ReportAudioToggle(*_deps.analytics, "Music", state == 1 ? "on" : "off");
    _deps.audioSystem->ToggleChannel(AudioChannel::Music, state == 1);
}

void GameStateSettings::ToggleSound(int32_t state) {
    GameAnalyticsExtension::ReportAudioToggle(*_deps.analytics, "Fx", state == 1 ? "on" : "off");
    _deps.audioSystem->ToggleChannel(AudioChannel::Fx, state == 1);
}

// Reads the stored settings afresh and sends the other three back unchanged, because the request
// holds all four. They are given by position as haptics, shake, music, sound: swapped bools would
// still compile and save the wrong setting.
void GameStateSettings::ToggleHaptics(int32_t state) {
    const auto stored = _deps.getSettings->Invoke({});
    _deps.setSettings->Invoke(PlayerStateSetSettingsReqRes{state == 1, stored.enableShake, stored.enableMusic, stored.enableSfx});
}

void GameStateSettings::ToggleCameraShake(int32_t state) {
    const auto stored = _deps.getSettings->Invoke({});
    _deps.setSettings->Invoke(PlayerStateSetSettingsReqRes{stored.enableHaptics, state == 1, stored.enableMusic, stored.enableSfx});
}

// Keeps the cached language, the active one and the saved one in step. Both requests carry the
// table's code and not the enum value, so Spanish goes out as 34, not 4.
void GameStateSettings::SetLanguage(Language language) {
    _currentLanguage = language;
    const int32_t code = LanguageCode(language);
    _deps.setActiveLanguage->Invoke(LocalizationSetActiveLanguageRequest{code});
    _deps.saveLanguage->Invoke(PlayerStateSaveLanguageRequest{code});
}

void GameStateSettings::CopyPlayerId(CancellationToken token) {
    // The id comes from the player state and not from the optional getPlayerId handler, so there
    // is an id to copy even when that handler is absent and the row is empty.
    StringExtension::CopyToClipboard(_deps.getState->Invoke({}).playerState.userId);
    const float x = GetUIClickPosition();
    // Started but not awaited, so the loop can take the next input while the text is still flying.
    if (auto* screen = _settingsScreen.Get())
        TaskExtensions::ForgetQuietly(screen->PlayCopyIDAnimation(x, token), ForgetContexts::GameStateSettings1);
    if (_deps.playSound) {
        PlaySoundRequest sound;
        sound.id = AudioNames::UI_POPUP_OPEN;
        _deps.playSound->Invoke(sound);
    }
}

// Gives the pointer's x in the coordinates of the UI root. When a handler, the camera or a
// rect-shaped root is missing, it falls back to the raw screen x, so the caller always has a
// position to use.
float GameStateSettings::GetUIClickPosition() const {
    const platform::Vector2 pointer = platform::Input::pointerPosition();
    if (!_deps.uiRoot || !_deps.uiCamera) return pointer.x;
    auto root = _deps.uiRoot->Invoke(UIRootRequest{UIRootRequest::RootType::Camera}).rootTransform;
    auto camera = _deps.uiCamera->Invoke(UICameraRequest{}).camera;
    auto* rect = dynamic_cast<platform::RectTransform*>(root.Get());
    if (!rect || camera.IsNull()) return pointer.x;
    return UiRectExtension::TransformScreenPosToUIPos(*rect, pointer, *camera.Get()).x;
}

Task<> GameStateSettings::HandleGooglePlayGamesAction(CancellationToken token) {
    // An existing connection ends here, with no login and no conflict check; the check follows
    // only a login made from this popup.
    if (_deps.socialLogin->IsLoggedInToSocial(SocialLoginType::Google)) {
        GameLogger::LogInformation("[GameStateSettings] Already connected to Google Play Games");
        co_return;
    }
    GameLogger::LogInformation("[GameStateSettings] Connecting to Google Play Games...");
    const bool connected = co_await _deps.socialLogin->LogInFlow(SocialLoginType::Google, SocialLoginMethod::MANUAL_LOGIN, token);
    if (!connected) {
        GameLogger::LogWarning("[GameStateSettings] Failed to connect to Google Play Games");
        co_return;
    }
    GameLogger::LogInformation("[GameStateSettings] Successfully connected to Google Play Games");
    // The screen is looked up again after the await, as it may have gone while the login was
    // running.
    if (auto* screen = _settingsScreen.Get()) screen->UpdateGooglePlayGamesConnection(true);
    co_await CheckForFileSaveConflictAfterConnection(token);
}

// Looks for a conflict in two steps: a downloaded save already on disk that decodes, and failing
// that, the login system's own check. Failures are logged and kept inside, so the popup stays open
// after them; only a cancellation of this token is passed on.
Task<> GameStateSettings::CheckForFileSaveConflictAfterConnection(CancellationToken token) {
    const std::filesystem::path& path = _deps.downloadedSaveFile;
    try {
        bool conflict = false;
        if (platform::File::Exists(path)) {
            GameLogger::LogInformation("[GameStateSettings] Remote save file found locally at: " + path.string());
            try {
                // An empty file is not decoded and leaves conflict false. If the size cannot be
                // read, file_size throws and the file counts as invalid.
                if (std::filesystem::file_size(path) >= 1) {
                    const std::vector<uint8_t> bytes = co_await platform::AsyncFile::ReadAllBytesAsync(path, token, PlayerStateStorage::MAX_FILE_BYTES);
                    // The decoded state is thrown away: what matters is that decoding did not
                    // throw.
                    static_cast<void>(PlayerStateSerializer::AsPlayerState(bytes));
                    conflict = true;
                    GameLogger::LogInformation("[GameStateSettings] Valid remote save file found, conflict detected");
                }
            } catch (const platform::OperationCanceledException&) {
                // Cancellation must not pass for an unreadable file, or the check would carry on
                // with the download.
                throw;
            } catch (const std::exception& error) {
                GameLogger::LogWarning("[GameStateSettings] Error validating local remote save file: " + platform::MessageOf(error));
            }
        }
        if (!conflict) {
            GameLogger::LogInformation("[GameStateSettings] No local remote save file found, checking via download...");
            // Also reached when a file is there but is empty or does not decode.
            conflict = co_await _deps.socialLogin->CheckForRemoteSaveConflict(token);
        }
        if (!conflict) {
            GameLogger::LogInformation("[GameStateSettings] No file save conflict detected");
            co_return;
        }
        GameLogger::LogInformation("[GameStateSettings] File save conflict detected, showing choose file save screen");
        // This reads the file again from disk, so a conflict reported by the download check leads
        // to a choice only if a decodable file is now at that path.
        std::optional<GameStateChooseFileSaveContext> choice = co_await CreateRemoteSaveContext(token);
        if (!choice) {
            GameLogger::LogError("[GameStateSettings] Could not create remote save context");
            co_return;
        }
        choice->spawnInMain = false;
        if (_deps.pushChooseFileSave) co_await _deps.pushChooseFileSave(*choice, token);
    } catch (const platform::OperationCanceledException& error) {
        // The popup itself is being closed: that is no error of the check.
        if (token.IsCancellationRequested()) throw;
        // A cancellation that did not come from this token is treated like any other failed check.
        GameLogger::LogError("[GameStateSettings] Error checking for file save conflict: " + error.Message());
    } catch (const std::exception& error) {
        GameLogger::LogError("[GameStateSettings] Error checking for file save conflict: " + platform::MessageOf(error));
    }
}

Task<std::optional<GameStateChooseFileSaveContext>> GameStateSettings::CreateRemoteSaveContext(CancellationToken) {
    // Held as a separate value, so the comparison uses the local state from before the file was
    // read.
    const PlayerState local = _deps.getState->Invoke({}).playerState;
    const std::filesystem::path& path = _deps.downloadedSaveFile;
    if (!platform::File::Exists(path)) co_return std::nullopt;
    PlayerState remote;
    try {
        const std::vector<uint8_t> bytes = co_await platform::AsyncFile::ReadAllBytesAsync(path, {}, PlayerStateStorage::MAX_FILE_BYTES);
        remote = PlayerStateSerializer::AsPlayerState(bytes);
    } catch (const std::exception& error) {
        GameLogger::LogError("[GameStateSettings] Error reading remote save file: " + platform::MessageOf(error));
        // The caller takes none as "no choice to offer" and ends its check there.
        co_return std::nullopt;
    }
    co_return GameStateChooseFileSaveContext::Between(local, remote, /*fromStartUp=*/false);
}

}  // namespace quorvex
