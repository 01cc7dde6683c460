/*
 * Declares a menu popup whose scene parts are public object references and whose working state is
 * private. A caller hands in the player's data through LoadProfile and the smaller Update and Set
 * methods, and chooses between the two lists by passing a configuration to one of the selection
 * methods. The lists live in separate vectors but share one item type, one fill routine and one
 * mode flag. The publisher and the localization handler arrive through the Inject methods after
 * construction and are null until then.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/InputField.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Hub/Profile/PlayerInfoItemComponent.h"
#include "Messages/App/Localization.h"
#include "Messages/Social/Profile.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"

namespace platform {
// A forward declaration is enough, since the class names Fields only as a reference parameter of
// DescribeFields.
template <typename Owner>
class Fields;
}

namespace quorvex {

// The player's profile popup: the editable name, avatar and frame, flag, ranks, level and total
// score, and the list of unlocked avatars or frames to pick from. It checks a finished name
// itself and announces one that passes.
class ProfileScreen : public MenuScreen {
public:
    using NameChangedPublisher = platform::IPublisher<PlayerNameChangedMessage>;

    static constexpr int32_t NameCharacterLimit = 13;

    // Takes no arguments because both services come in later through the Inject methods.
    ProfileScreen() = default;
    // A copy starts with no items and nothing injected.
    ProfileScreen(const ProfileScreen& other);

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _playerProfileTitle;
    platform::ObjectRef<platform::TextLabel> _playerName;
    platform::ObjectRef<platform::InputField> _playerNameInput;
    platform::ObjectRef<platform::Image> _countryFlag;
    platform::ObjectRef<platform::Image> _playerFrameIcon;
    platform::ObjectRef<platform::Image> _playerIcon;
    platform::ObjectRef<platform::TextLabel> _globalRanking;
    platform::ObjectRef<platform::TextLabel> _localRanking;
    platform::ObjectRef<platform::TextLabel> _levelCounter;
    platform::ObjectRef<platform::TextLabel> _scoreCounter;
    platform::ObjectRef<platform::Transform> _avatarsScrollContent;
    platform::ObjectRef<platform::Transform> _framesScrollContent;
    platform::ObjectRef<platform::GameObject> _avatarsScrollArea;
    platform::ObjectRef<platform::GameObject> _framesScrollArea;
    platform::ObjectRef<platform::GameObject> _frameListBackground;
    platform::ObjectRef<platform::GameObject> _frameListParent;
    // One prefab serves both lists: avatar and frame items have the same component type and differ
    // by the PlayerInfoItemType given to Populate.
    platform::ObjectRef<PlayerInfoItemComponent> _playerInfoItemPrefab;

    // Takes a share in the publisher; a later call replaces the earlier one.
    void InjectNameChangePublisher(std::shared_ptr<NameChangedPublisher> publisher) { _nameChangedPublisher = std::move(publisher); }
    void InjectLocalizationHandler(std::shared_ptr<LocalizationHandler> handler) { _localizationHandler = std::move(handler); }

    // The configuration is passed as a plain pointer, so ownership stays with the caller.
    void ShowAvatarSelection(const PlayerProfileConfiguration* config);
    void ShowFrameSelection(const PlayerProfileConfiguration* config);
    // True for avatars, false for frames; a new screen starts with avatars.
    bool IsAvatarSelectionMode() const { return _isAvatarSelectionMode; }
    void RefreshCurrentSelection(const PlayerProfileConfiguration* config);

    // Show and Hide are tasks that can be awaited and cancelled, while HideImmediate is a plain
    // call for when there is nothing to wait for.
    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void HideImmediate();

    // A rank below 1 reads as unranked.
    void LoadProfile(const std::string& username, platform::ObjectRef<platform::Sprite> avatar,
                     platform::ObjectRef<platform::Sprite> frame, platform::ObjectRef<platform::Sprite> countryFlag,
                     const std::string& countryName, int32_t globalRank, int32_t localRank, int32_t totalScore, int32_t level);
    void UpdateRanks(int32_t globalRank, int32_t localRank);
    void UpdateCountryInfo(platform::ObjectRef<platform::Sprite> flagSprite, const std::string& countryName);
    void SetSelectedAvatar(platform::ObjectRef<platform::Sprite> sprite);
    void SetSelectedFrame(platform::ObjectRef<platform::Sprite> sprite);

    // Hands out the live list, not a copy, so iterators into it must not be kept across a call
    // that refills or clears it.
    const std::vector<platform::ObjectRef<PlayerInfoItemComponent>>& AvatarItems() const { return _spawnedAvatarItems; }
    const std::vector<platform::ObjectRef<PlayerInfoItemComponent>>& FrameItems() const { return _spawnedFrameItems; }
    const std::string& CurrentUsername() const { return _currentUsername; }

    // A letter or digit of any script, a blank, "-", "_" or "."; anything else is refused (0).
    static char32_t ValidateInputCharacter(const std::string& text, int32_t charIndex, char32_t addedChar);
    void OnPlayerNameEditComplete(const std::string& newName);
    // Takes the name by value so that the coroutine owns its copy; a reference could dangle once
    // the task suspends and the caller's string is gone.
    platform::Task<> ValidateAndUpdateNameAsync(std::string newName);

    static void DescribeFields(platform::Fields<ProfileScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override;

private:
    using Items = std::vector<platform::ObjectRef<PlayerInfoItemComponent>>;

    // The list, the area and the type must be of the same kind: avatar items go with the avatar
    // area, frame items with the frame area.
    void Populate(Items& items, const platform::ObjectRef<platform::GameObject>& area, PlayerInfoItemType type,
                  const PlayerProfileConfiguration* config);
    static void ClearItems(Items& items);
    std::string LocalizedOr(const std::string& key, const std::string& fallback);
    std::string UnrankedText();
    std::string GlobalLine(int32_t globalRank);
    // Depends on the country name as well as the rank, so a change to either one makes the shown
    // line stale.
    std::string LocalLine(int32_t localRank, const std::string& countryName);
    void RestoreName();

    std::string _currentUsername;
    std::string _currentCountryName;
    Items _spawnedAvatarItems;
    Items _spawnedFrameItems;
    // A single flag for both lists, so one of them is always the current one.
    // RefreshCurrentSelection takes no argument for the kind.
    bool _isAvatarSelectionMode = true;
    std::shared_ptr<NameChangedPublisher> _nameChangedPublisher;
    std::shared_ptr<LocalizationHandler> _localizationHandler;
    // Starts at -1, meaning that no end-edit listener is registered yet.
    int _endEditListener = -1;
};

}  // namespace quorvex
