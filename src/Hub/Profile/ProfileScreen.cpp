/*
 * Shows a player's profile with selectable avatars and frames, and lets the player edit the name.
 * LoadProfile fills the whole screen and remembers the name and country, which later updates and a
 * rejected edit fall back on. The two item lists are built on first use and then only switched on
 * and off. A finished name edit is validated asynchronously and published only when accepted;
 * storing it is left to whoever receives the message.
 */
#include "Hub/Profile/ProfileScreen.h"

#include <utility>

#include "platform/compat/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"

#include "Constants/AudioNames.h"
#include "Game/Social/PlayerNameValidator.h"
#include "UI/ScreenReferences.h"
#include "Utils/LocXFormatter.h"
#include "Utils/StringExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::ObjectRef;
using platform::Sprite;

namespace {

void SetSprite(const ObjectRef<platform::Image>& image, ObjectRef<Sprite> sprite) {
    if (auto* present = image.Get()) present->sprite = std::move(sprite);
}

}  // namespace

// Copies only the references that DescribeFields also lists. Spawned items, the listener handle,
// the current name and the injected services start fresh, so a copy never destroys the original's
// items or removes its listener. A new reference field has to be added in both places.
ProfileScreen::ProfileScreen(const ProfileScreen& other)
    : MenuScreen(other),
      _windowAnimator(other._windowAnimator),
      _playerProfileTitle(other._playerProfileTitle),
      _playerName(other._playerName),
      _playerNameInput(other._playerNameInput),
      _countryFlag(other._countryFlag),
      _playerFrameIcon(other._playerFrameIcon),
      _playerIcon(other._playerIcon),
      _globalRanking(other._globalRanking),
      _localRanking(other._localRanking),
      _levelCounter(other._levelCounter),
      _scoreCounter(other._scoreCounter),
      _avatarsScrollContent(other._avatarsScrollContent),
      _framesScrollContent(other._framesScrollContent),
      _avatarsScrollArea(other._avatarsScrollArea),
      _framesScrollArea(other._framesScrollArea),
      _frameListBackground(other._frameListBackground),
      _frameListParent(other._frameListParent),
      _playerInfoItemPrefab(other._playerInfoItemPrefab) {}

void ProfileScreen::OnAwake() {
    _spawnedAvatarItems.clear();
    _spawnedFrameItems.clear();
    _isAvatarSelectionMode = true;
    platform::InputField* field = _playerNameInput.Get();
    // Without a name field there is nothing to edit, and _endEditListener keeps its initial value.
    if (!field) return;
    field->characterLimit = NameCharacterLimit;
    field->contentType = platform::InputField::ContentType::Custom;
    field->onValidateInput = &ProfileScreen::ValidateInputCharacter;
    // The listener holds a reference instead of a bare this, so an edit that ends after the screen
    // is gone does nothing.
    const ObjectRef<ProfileScreen> self = this;
    _endEditListener = field->onEndEdit.AddListener([self](const std::string& name) {
        if (auto* screen = self.Get()) screen->OnPlayerNameEditComplete(name);
    });
}

void ProfileScreen::OnDestroying() {
    if (platform::InputField* field = _playerNameInput.Get()) {
        field->onValidateInput = nullptr;
        // A negative handle means no listener was added. It is set back to -1 below so that it
        // cannot be removed twice.
        if (_endEditListener >= 0) field->onEndEdit.RemoveListener(_endEditListener);
    }
    _endEditListener = -1;
    ClearItems(_spawnedAvatarItems);
    ClearItems(_spawnedFrameItems);
}

// Filters the name one character at a time: "7" and "_" pass unchanged, while "<" gives 0, which
// stands for no character.
char32_t ProfileScreen::ValidateInputCharacter(const std::string&, int32_t, char32_t addedChar) {
    if (platform::Text::IsLetterOrDigit(addedChar) || addedChar == U' ' || addedChar == U'-' || addedChar == U'_' || addedChar == U'.')
        return addedChar;
    return 0;
}

void ProfileScreen::ShowAvatarSelection(const PlayerProfileConfiguration* config) {
    _isAvatarSelectionMode = true;
    SetActiveIfPresent(_avatarsScrollArea, true);
    SetActiveIfPresent(_framesScrollArea, false);
    SetActiveIfPresent(_frameListBackground, false);
    SetActiveIfPresent(_frameListParent, false);
    // Built only while the list is empty; later switches just toggle the areas and keep the items.
    // A changed configuration therefore shows up only through RefreshCurrentSelection.
    if (_spawnedAvatarItems.empty()) Populate(_spawnedAvatarItems, _avatarsScrollArea, PlayerInfoItemType::Avatar, config);
}

void ProfileScreen::ShowFrameSelection(const PlayerProfileConfiguration* config) {
    _isAvatarSelectionMode = false;
    SetActiveIfPresent(_avatarsScrollArea, false);
    SetActiveIfPresent(_framesScrollArea, true);
    // The frame list has a background and a parent object of its own, which ShowAvatarSelection
    // has to switch off again.
    SetActiveIfPresent(_frameListBackground, true);
    SetActiveIfPresent(_frameListParent, true);
    if (_spawnedFrameItems.empty()) Populate(_spawnedFrameItems, _framesScrollArea, PlayerInfoItemType::Frame, config);
}

// Rebuilds only the list now in view; the other keeps its items, even if they are out of date.
void ProfileScreen::RefreshCurrentSelection(const PlayerProfileConfiguration* config) {
    if (_isAvatarSelectionMode) Populate(_spawnedAvatarItems, _avatarsScrollArea, PlayerInfoItemType::Avatar, config);
    else Populate(_spawnedFrameItems, _framesScrollArea, PlayerInfoItemType::Frame, config);
}

void ProfileScreen::ClearItems(Items& items) {
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (auto* live = item->Get()) platform::Object::Destroy(live->gameObject());
    items.clear();
}

void ProfileScreen::Populate(Items& items, const ObjectRef<platform::GameObject>& area, PlayerInfoItemType type,
                             const PlayerProfileConfiguration* config) {
    ClearItems(items);
    const PlayerInfoItemComponent* prefab = _playerInfoItemPrefab.Get();
    platform::GameObject* parent = area.Get();
    // Checked after the old items are cleared, so a missing configuration, prefab or area leaves
    // an empty list rather than a stale one.
    if (!config || !prefab || !parent) return;
    const auto add = [&](int32_t id) {
        PlayerInfoItemComponent* item = platform::Instantiate(prefab, parent->transform());
        // Setup gives the button its final name before the button is registered below.
        item->Setup(id, type, config);
        // Set explicitly so the item shows whatever state the prefab is in.
        item->gameObject()->SetActive(true);
        if (platform::Button* button = item->GetButton()) RegisterButton(button, false);
        items.emplace_back(item);
    };
    // Locked entries get no item at all. Items carry the configured id, not their position: with 1
    // and 4 unlocked and 2 locked, the list holds just 1 and 4.
    if (type == PlayerInfoItemType::Avatar) {
        for (const ProfilePicture& picture : config->_profilePictures)
            if (picture.isUnlocked) add(picture.id);
    } else {
        for (const ProfileFrame& frame : config->_profileFrames)
            if (frame.isUnlocked) add(frame.id);
    }
}

platform::Task<> ProfileScreen::Show(platform::CancellationToken token) {
    auto self = KeepAlive<ProfileScreen>();
    // The object is active before the sound and the animation start.
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> ProfileScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<ProfileScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    // Waits for the animation so that the screen does not vanish in the middle of it; without an
    // animator it goes at once.
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
    HideImmediate();
}

void ProfileScreen::HideImmediate() { gameObject()->SetActive(false); }

// The fallback serves two cases: no handler was injected, or the handler answered with an empty
// text.
std::string ProfileScreen::LocalizedOr(const std::string& key, const std::string& fallback) {
    if (!_localizationHandler) return fallback;
    std::string text = _localizationHandler->Invoke(LocalizedStringRequest(key)).localizedText;
    return text.empty() ? fallback : text;
}

std::string ProfileScreen::UnrankedText() { return LocalizedOr("SCREEN_PROFILE_UNRANKED", "Unranked"); }

std::string ProfileScreen::GlobalLine(int32_t globalRank) {
    // Ranks count from 1, so 0 and negative values mean that there is none.
    if (globalRank < 1) return UnrankedText();
    return LocXFormatter::Format("LEADERBOARD_GLOBAL", "#{0} {1}", globalRank, LocalizedOr("LEADERBOARD_GLOBAL", ""));
}

std::string ProfileScreen::LocalLine(int32_t localRank, const std::string& countryName) {
    // Unranked players see the same text here as on the global line, without the country.
    if (localRank <= 0) return UnrankedText();
    // The country's name comes from outside the game: it is shown as text.
    return LocXFormatter::Format("SCREEN_PROFILE_LOCAL_RANK", "#{0} {1}", localRank, StringExtension::EscapeRichText(countryName));
}

void ProfileScreen::LoadProfile(const std::string& username, ObjectRef<Sprite> avatar, ObjectRef<Sprite> frame, ObjectRef<Sprite> countryFlag,
                                const std::string& countryName, int32_t globalRank, int32_t localRank, int32_t totalScore, int32_t level) {
    // Kept for later: RestoreName puts this name back into the field, and UpdateRanks reuses the
    // country for the local line.
    _currentUsername = username;
    _currentCountryName = countryName;
    if (platform::InputField* field = _playerNameInput.Get()) field->SetText(username);
    SetTextIfPresent(_globalRanking, GlobalLine(globalRank));
    SetTextIfPresent(_localRanking, LocalLine(localRank, countryName));
    // The translation is itself the pattern: with the fallback, level 7 reads "Lv. 7".
    const std::string levelFormat = LocalizedOr("PLAYER.INFO_LVL", "Lv. {0}");
    SetTextIfPresent(_levelCounter, LocXFormatter::Format("PLAYER.INFO_LVL", levelFormat, level));
    SetTextIfPresent(_scoreCounter, LocalizedOr("LEADERBOARD.INFO_SCORE", "") + " " + std::to_string(totalScore));
    SetSprite(_playerIcon, std::move(avatar));
    SetSprite(_playerFrameIcon, std::move(frame));
    if (!_countryFlag.IsNull()) SetSprite(_countryFlag, std::move(countryFlag));
}

void ProfileScreen::UpdateRanks(int32_t globalRank, int32_t localRank) {
    SetTextIfPresent(_globalRanking, GlobalLine(globalRank));
    // Ranks can arrive when no country name is known; the line then says "Local" in its place.
    SetTextIfPresent(_localRanking, LocalLine(localRank, _currentCountryName.empty() ? "Local" : _currentCountryName));
}

// Replaces the country in the local line without knowing the rank, which it takes from the text
// already shown.
void ProfileScreen::UpdateCountryInfo(ObjectRef<Sprite> flagSprite, const std::string& countryName) {
    _currentCountryName = countryName;
    SetSprite(_countryFlag, std::move(flagSprite));
    platform::TextLabel* line = _localRanking.Get();
    if (!line) return;
    const std::string& text = line->text();
    // Ranked lines begin with "#"; anything else is treated as unranked and written anew, with no
    // country in it.
    if (text.empty() || text.front() != '#') {
        line->SetText(UnrankedText());
        return;
    }
    // The first blank ends the rank, so "#5 United States" with "Japan" becomes "#5 Japan". A line
    // without a blank stays as it is.
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) return;
    line->SetText(text.substr(0, blank) + " " + StringExtension::EscapeRichText(countryName));
}

void ProfileScreen::SetSelectedAvatar(ObjectRef<Sprite> sprite) { SetSprite(_playerIcon, std::move(sprite)); }
void ProfileScreen::SetSelectedFrame(ObjectRef<Sprite> sprite) { SetSprite(_playerFrameIcon, std::move(sprite)); }

void ProfileScreen::OnPlayerNameEditComplete(const std::string& newName) {
    // The edit event cannot wait for a result, so the check runs on its own and reports back
    // through the field and the publisher.
    TaskExtensions::ForgetQuietly(ValidateAndUpdateNameAsync(newName), "ProfileScreen1");
}

void ProfileScreen::RestoreName() {
    // Set without notification, so that putting the name back does not look like another change by
    // the player.
    if (platform::InputField* field = _playerNameInput.Get()) field->SetTextWithoutNotify(_currentUsername);
}

platform::Task<> ProfileScreen::ValidateAndUpdateNameAsync(std::string newName) {
    // The screen may be destroyed while the name is being checked, so after the wait it is reached
    // only through this reference.
    const ObjectRef<ProfileScreen> self = this;
    // A name cannot be checked offline; the edit is dropped and the last accepted name returns.
    if (platform::Runtime::Current().device().reachability == platform::NetworkReachability::NotReachable) {
        RestoreName();
        co_return;
    }
    try {
        const PlayerNameValidationResult result = co_await PlayerNameValidator::ValidateNameWithAPI(newName, true, DestroyToken());
        ProfileScreen* screen = self.Get();
        if (!screen) co_return;
        // Both are required: a result marked valid but carrying no name counts as rejected.
        if (!result.IsValid || !result.ValidatedName) {
            screen->RestoreName();
            co_return;
        }
        // Stored before RestoreName runs, so that the call shows the validated name, which may
        // differ from what was typed.
        screen->_currentUsername = *result.ValidatedName;
        screen->RestoreName();
        // Published last, when the screen already shows the accepted name; GameStateProfile picks
        // the message up and stores the name.
        if (screen->_nameChangedPublisher)
            screen->_nameChangedPublisher->Publish(PlayerNameChangedMessage{*result.ValidatedName, screen->gameObject()->name});
    } catch (...) {
        // Any failure, cancellation included, ends with the last accepted name in the field,
        // provided the screen still exists.
        if (ProfileScreen* screen = self.Get()) screen->RestoreName();
    }
}

void ProfileScreen::DescribeFields(platform::Fields<ProfileScreen>& fields) {
    using C = ProfileScreen;
    // Each string repeats the member's name. Only references from the template are listed, not
    // what the screen creates or receives while running.
    fields.Add("_windowAnimator", &C::_windowAnimator)
        .Add("_playerProfileTitle", &C::_playerProfileTitle)
        .Add("_playerName", &C::_playerName)
        .Add("_playerNameInput", &C::_playerNameInput)
        .Add("_countryFlag", &C::_countryFlag)
        .Add("_playerFrameIcon", &C::_playerFrameIcon)
        .Add("_playerIcon", &C::_playerIcon)
        .Add("_globalRanking", &C::_globalRanking)
        .Add("_localRanking", &C::_localRanking)
        .Add("_levelCounter", &C::_levelCounter)
        .Add("_scoreCounter", &C::_scoreCounter)
        .Add("_avatarsScrollContent", &C::_avatarsScrollContent)
        .Add("_framesScrollContent", &C::_framesScrollContent)
        .Add("_avatarsScrollArea", &C::_avatarsScrollArea)
        .Add("_framesScrollArea", &C::_framesScrollArea)
        .Add("_frameListBackground", &C::_frameListBackground)
        .Add("_frameListParent", &C::_frameListParent)
        .Add("_playerInfoItemPrefab", &C::_playerInfoItemPrefab);
}

PLATFORM_REGISTER_TYPE(ProfileScreen)

}  // namespace quorvex
