/*
 * Declares the handler through which tutorial progress, settings, profile details and social ids
 * are read and changed. Simple getters are inline and read the current state directly, while
 * setters change it and mark the record dirty. The Invoke overloads offer part of the same
 * operations as messages, chosen by request type. The object keeps no player data of its own:
 * everything is fetched through the record reference, and two shared collaborators announce
 * tutorial steps and supply a fallback language.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/runtime/SystemLanguage.h"

#include "Data/Login/SocialLoginType.h"
#include "Data/TutorialType.h"
#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Settings.h"
#include "Messages/PlayerState/Social.h"
#include "Messages/PlayerState/Tutorial.h"

namespace quorvex {

// Tutorial steps and switches, sound, haptics, shake and language settings, the public profile
// and the social identities.
class PlayerStateProfileHandlers final
    : public platform::IRequestHandler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>,
      public platform::IRequestHandler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>,
      public platform::IRequestHandler<ResetTutorialCompletedRequest, ResetTutorialCompletedResponse>,
      public platform::IRequestHandler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>,
      public platform::IRequestHandler<SetIsTutorialFeatureEnabledRequest, SetIsTutorialFeatureEnabledResponse>,
      public platform::IRequestHandler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>,
      public platform::IRequestHandler<PlayerStateSetSettingsReqRes, PlayerStateSetSettingsResponse>,
      public platform::IRequestHandler<PlayerStateSaveLanguageRequest, PlayerStateSaveLanguageResponse>,
      public platform::IRequestHandler<PlayerStateGetSocialIdRequest, PlayerStateGetSocialIdResponse>,
      public platform::IRequestHandler<PlayerStateSetSocialRequest, PlayerStateSetSocialResponse> {
public:
    using ActiveLanguageHandler =
        platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>;

    // The record is held by reference and must outlive this object. Neither shared pointer is
    // checked before use: the publisher is needed whenever a tutorial step is set, the language
    // handler whenever no stored language name is recognised.
    PlayerStateProfileHandlers(IPlayerStateRecord& system,
                               std::shared_ptr<platform::IPublisher<TutorialStepCompleteMessage>> tutorialStepCompletePublisher,
                               std::shared_ptr<ActiveLanguageHandler> activeLanguageHandler)
        : _system(system),
          _tutorialStepCompletePublisher(std::move(tutorialStepCompletePublisher)),
          _activeLanguageHandler(std::move(activeLanguageHandler)) {}

    // A type without a step field raises ArgumentOutOfRangeException.
    bool IsTutorialCompleted(TutorialType tutorialType) const;
    // The step message goes out first, also for a type that then raises.
    void SetTutorialAsCompleted(TutorialType tutorialType, bool isCompleted);
    // This switch is only reported here; the completion getters and setters do not consult it.
    bool GetIsTutorialFeatureEnabled() const { return State().isTutorialFeatureEnabled; }
    void SetIsTutorialFeatureEnabled(bool value);
    // A player past the first chapter counts as having done all three match tutorials.
    bool GetFirstMatchTutorialCompleted() const;
    // Changes the flag alone. Once the chapter rule applies, the matching getter returns true
    // whatever was set.
    void SetFirstMatchTutorialCompleted(bool value);
    bool GetSecondMatchTutorialCompleted() const;
    void SetSecondMatchTutorialCompleted(bool value);
    bool GetThirdMatchTutorialCompleted() const;
    void SetThirdMatchTutorialCompleted(bool value);
    bool GetTermsAndPrivacyStatus() const { return State().didAcceptTermsAndPrivacy; }
    // Works in one direction: it takes no value and writes true, and this class has no method that
    // withdraws the acceptance.
    void SetTermsAndPrivacyAsAccepted();
    bool GetIntroCutsceneStatus() const { return State().didSeeIntroCutscene; }
    // Also one-way, since no method here sets the flag back to false.
    void SetIntroCutsceneAsSeen();

    // The order is music first, then sound effects, the same as the parameters of
    // SetVolumeSettings; both are bool, so a mix-up would compile.
    std::pair<bool, bool> GetVolumeSettings() const { return {State().enableMusic, State().enableSfx}; }
    void SetVolumeSettings(bool music, bool sfx);
    // The stored name read ignoring case; the localisation service's language when it names none.
    platform::SystemLanguage GetActiveLanguage() const;
    // Once set, the choice takes precedence over the localisation service in GetActiveLanguage.
    void SetActiveLanguage(platform::SystemLanguage language);

    // Returns a copy, which stays valid after the name changes.
    std::string GetPlayerName() const { return State().playerName; }
    void SetPlayerName(const std::string& name);
    int32_t GetProfilePictureId() const { return State().profilePictureId; }
    // The id is stored as given, with no check that such a picture exists; SetProfileFrameId does
    // the same for frames.
    void SetProfilePictureId(int32_t id);
    int32_t GetProfileFrameId() const { return State().profileFrameId; }
    void SetProfileFrameId(int32_t id);
    int32_t GetLastPlaceKnownLeaderboard() const { return State().lastKnownPlaceLeaderboard; }
    // Saves the rank passed in and computes nothing, so the caller decides when the remembered
    // place is replaced.
    void SetLastPlaceKnownLeaderboard(int32_t rank);
    int32_t GetLastWeekRewardChecked() const { return State().lastWeekRewardChecked; }
    void SetLastWeekRewardChecked(int32_t week);
    bool HasPlayerChosenFileSave() const { return State().hasPlayerChosenFileToSave; }
    void SetPlayerChosenFileSave(bool hasChosen);

    // A type without an identity field raises InvalidEnumArgumentException.
    std::string GetSocialId(SocialLoginType type) const;

    GetIsTutorialCompletedResponse Invoke(const GetIsTutorialCompletedRequest& request) override;
    SetIsTutorialCompletedResponse Invoke(const SetIsTutorialCompletedRequest& request) override;
    ResetTutorialCompletedResponse Invoke(const ResetTutorialCompletedRequest& request) override;
    GetIsTutorialFeatureEnabledResponse Invoke(const GetIsTutorialFeatureEnabledRequest& request) override;
    SetIsTutorialFeatureEnabledResponse Invoke(const SetIsTutorialFeatureEnabledRequest& request) override;
    PlayerStateGetSettingsResponse Invoke(const PlayerStateGetSettingsReqRes& request) override;
    PlayerStateSetSettingsResponse Invoke(const PlayerStateSetSettingsReqRes& request) override;
    PlayerStateSaveLanguageResponse Invoke(const PlayerStateSaveLanguageRequest& request) override;
    PlayerStateGetSocialIdResponse Invoke(const PlayerStateGetSocialIdRequest& request) override;
    PlayerStateSetSocialResponse Invoke(const PlayerStateSetSocialRequest& request) override;

private:
    // Fetches the state anew on each call and keeps no pointer to it. Code that writes through
    // this reference must call MarkDirty afterwards, or use Store, which does both.
    PlayerState& State() { return _system.MutableState(); }
    // Compiles in a const method because constness does not extend through a reference member.
    // Returning a const reference restores the protection, so const getters cannot write to the
    // state by accident.
    const PlayerState& State() const { return _system.MutableState(); }
    // The definition sits in the source file with its callers; code in other source files could
    // not instantiate it.
    template <typename Value>
    void Store(Value PlayerState::*field, Value value);

    // Not owned.
    IPlayerStateRecord& _system;
    std::shared_ptr<platform::IPublisher<TutorialStepCompleteMessage>> _tutorialStepCompletePublisher;
    // Asked only when the stored language is empty or matches no known name.
    std::shared_ptr<ActiveLanguageHandler> _activeLanguageHandler;
};

}  // namespace quorvex
