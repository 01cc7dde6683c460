/*
 * Reads and writes the tutorial, settings, profile and social fields of the player state. Requests
 * arrive at the Invoke overloads, which mostly forward to the named getters and setters.
 * Single-field writes go through Store, which assigns the field and then marks the record dirty;
 * writes of two settings at once assign both and mark it once. Tutorial and social types are first
 * turned into pointers to members, so one mapping serves both reading and writing.
 */
#include "Game/PlayerState/Handlers/PlayerStateProfileHandlers.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Exceptions.h"

namespace quorvex {

namespace {

// Works as a loop bound only while Unknown is the highest enumerator; a language numbered above it
// would not be found by GetActiveLanguage.
constexpr int32_t LANGUAGE_COUNT = static_cast<int32_t>(platform::SystemLanguage::Unknown) + 1;

// Gives the flag's place within PlayerState, not its value, so the same switch serves the getter
// and the setter. A new step that needs a saved flag must get a case here, since the default
// yields null.
bool PlayerState::*TutorialField(TutorialType tutorialType) {
    switch (tutorialType) {
        case TutorialType::WelcomeToQuorvex: return &PlayerState::isWelcomeToQuorvexTutorialCompleted;
        case TutorialType::QuorvexMovementTutorial: return &PlayerState::isQuorvexMovementTutorialCompleted;
        case TutorialType::WelcomeToMeta: return &PlayerState::isWelcomeToMetaTutorialCompleted;
        case TutorialType::EvolveComponentTap: return &PlayerState::isEvolveComponentTapTutorialCompleted;
        case TutorialType::StoreScreen: return &PlayerState::isStoreScreenTutorialCompleted;
        case TutorialType::BuySilverCrate: return &PlayerState::isBuySilverCrateTutorialCompleted;
        case TutorialType::CharacterScreen: return &PlayerState::isCharacterScreenTutorialCompleted;
        case TutorialType::CharacterEquipStepOne: return &PlayerState::isCharacterEquipStepOneTutorialCompleted;
        case TutorialType::CharacterEquipStepTwo: return &PlayerState::isCharacterEquipStepTwoTutorialCompleted;
        case TutorialType::CharacterEquipStepThree: return &PlayerState::isCharacterEquipStepThreeTutorialCompleted;
        case TutorialType::CharacterToMeta: return &PlayerState::isCharacterToMetaTutorialCompleted;
        case TutorialType::MetaGoodLuck: return &PlayerState::isMetaGoodLuckTutorialCompleted;
        case TutorialType::RookieCalendarEvent: return &PlayerState::isRookieCalendarEventTutorialFinished;
        case TutorialType::LeaderboardTutorial: return &PlayerState::isLeaderboardTutorialCompleted;
        // This step's flag has a different name from the step itself, so a search for the step
        // name will not lead to the field.
        case TutorialType::EvolveToMeta: return &PlayerState::isEvolveBuyButtonTapTutorialCompleted;
        default: return nullptr;
    }
}

// Turns the null result into an exception, because applying a null pointer to member is undefined
// behaviour. IsTutorialCompleted and SetTutorialAsCompleted can therefore use the result without a
// check.
bool PlayerState::*RequireTutorialField(TutorialType tutorialType) {
    if (auto field = TutorialField(tutorialType)) return field;
    throw platform::ArgumentOutOfRangeException(
        "tutorialType",
        "Specified argument was out of the range of valid values. Actual value was " + ToString(tutorialType) + ".");
}

// Unlike TutorialField, this raises by itself for a type without a field, so the result is never
// null and callers apply it directly.
std::string PlayerState::*SocialField(SocialLoginType type) {
    switch (type) {
        case SocialLoginType::Facebook: return &PlayerState::facebookId;
        case SocialLoginType::Google: return &PlayerState::googleId;
        case SocialLoginType::GameCenter: return &PlayerState::gamecenterId;
        case SocialLoginType::Apple: return &PlayerState::appleId;
        default: throw platform::InvalidEnumArgumentException("Missing implementation for social login type " + ToString(type));
    }
}

// The sizes are compared first because std::equal with three iterators reads as many characters
// from b as a has, and would run past the end of a shorter b.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold for non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Value is deduced from both arguments and the two must agree exactly, so the caller has to pass
// the field's own type; that is why SetActiveLanguage builds a std::string first. The mark follows
// even when the new value equals the old one.
template <typename Value>
void PlayerStateProfileHandlers::Store(Value PlayerState::*field, Value value) {
    State().*field = std::move(value);
    _system.MarkDirty();
}

bool PlayerStateProfileHandlers::IsTutorialCompleted(TutorialType tutorialType) const {
    return State().*RequireTutorialField(tutorialType);
}

void PlayerStateProfileHandlers::SetTutorialAsCompleted(TutorialType tutorialType, bool isCompleted) {
    // Sent before the flag is written, so a subscriber that runs during Publish still reads the
    // old flag.
    _tutorialStepCompletePublisher->Publish(TutorialStepCompleteMessage{tutorialType});
    Store(RequireTutorialField(tutorialType), isCompleted);
}

void PlayerStateProfileHandlers::SetIsTutorialFeatureEnabled(bool value) {
    Store(&PlayerState::isTutorialFeatureEnabled, value);
}

// Either condition is enough: with the flag false, chapter 0 gives false and chapter 1 gives true.
// The second and third match getters follow the same rule.
bool PlayerStateProfileHandlers::GetFirstMatchTutorialCompleted() const {
    return State().isFirstMatchTutorialCompleted || State().currentLiveChapter > 0;
}

// Passing false clears the flag, but the getter goes on returning true while currentLiveChapter is
// above 0.
void PlayerStateProfileHandlers::SetFirstMatchTutorialCompleted(bool value) {
    Store(&PlayerState::isFirstMatchTutorialCompleted, value);
}

bool PlayerStateProfileHandlers::GetSecondMatchTutorialCompleted() const {
    return State().isSecondMatchTutorialCompleted || State().currentLiveChapter > 0;
}

void PlayerStateProfileHandlers::SetSecondMatchTutorialCompleted(bool value) {
    Store(&PlayerState::isSecondMatchTutorialCompleted, value);
}

bool PlayerStateProfileHandlers::GetThirdMatchTutorialCompleted() const {
    return State().isThirdMatchTutorialCompleted || State().currentLiveChapter > 0;
}

void PlayerStateProfileHandlers::SetThirdMatchTutorialCompleted(bool value) {
    Store(&PlayerState::isThirdMatchTutorialCompleted, value);
}

void PlayerStateProfileHandlers::SetTermsAndPrivacyAsAccepted() { Store(&PlayerState::didAcceptTermsAndPrivacy, true); }

void PlayerStateProfileHandlers::SetIntroCutsceneAsSeen() { Store(&PlayerState::didSeeIntroCutscene, true); }

// Both switches are written before the single mark, so one call marks the record once.
void PlayerStateProfileHandlers::SetVolumeSettings(bool music, bool sfx) {
    State().enableMusic = music;
    State().enableSfx = sfx;
    _system.MarkDirty();
}

// Turns the stored text back into an enumerator by comparing it with the text of each language in
// turn; a stored "FRENCH" would match an enumerator whose text is "French". Empty text skips the
// search.
platform::SystemLanguage PlayerStateProfileHandlers::GetActiveLanguage() const {
    const auto& stored = State().currentSelectedLanguage;
    if (!stored.empty()) {
        // The range includes Unknown, so a stored name equal to Unknown's text returns Unknown and
        // does not reach the fallback.
        for (int32_t i = 0; i < LANGUAGE_COUNT; ++i) {
            const auto language = static_cast<platform::SystemLanguage>(i);
            if (EqualsIgnoringCase(platform::ToString(language), stored)) return language;
        }
    }
    // The fallback is not written to the record, so the handler is asked again on each call until
    // a recognised name is stored.
    return static_cast<platform::SystemLanguage>(_activeLanguageHandler->Invoke({}).activeLanguage);
}

// Stores the enumerator's text, not its number. GetActiveLanguage compares against the same
// ToString, so changing those texts would make names already stored unrecognisable and send reads
// to the fallback.
void PlayerStateProfileHandlers::SetActiveLanguage(platform::SystemLanguage language) {
    Store(&PlayerState::currentSelectedLanguage, std::string(platform::ToString(language)));
}

void PlayerStateProfileHandlers::SetPlayerName(const std::string& name) { Store(&PlayerState::playerName, name); }

void PlayerStateProfileHandlers::SetProfilePictureId(int32_t id) { Store(&PlayerState::profilePictureId, id); }

void PlayerStateProfileHandlers::SetProfileFrameId(int32_t id) { Store(&PlayerState::profileFrameId, id); }

void PlayerStateProfileHandlers::SetLastPlaceKnownLeaderboard(int32_t rank) {
    Store(&PlayerState::lastKnownPlaceLeaderboard, rank);
}

void PlayerStateProfileHandlers::SetLastWeekRewardChecked(int32_t week) { Store(&PlayerState::lastWeekRewardChecked, week); }

void PlayerStateProfileHandlers::SetPlayerChosenFileSave(bool hasChosen) {
    Store(&PlayerState::hasPlayerChosenFileToSave, hasChosen);
}

std::string PlayerStateProfileHandlers::GetSocialId(SocialLoginType type) const { return State().*SocialField(type); }

GetIsTutorialCompletedResponse PlayerStateProfileHandlers::Invoke(const GetIsTutorialCompletedRequest& request) {
    return {IsTutorialCompleted(request.tutorialType)};
}

SetIsTutorialCompletedResponse PlayerStateProfileHandlers::Invoke(const SetIsTutorialCompletedRequest& request) {
    SetTutorialAsCompleted(request.tutorialType, true);
    return {};
}

// Takes the same path as completion, including the published message, and differs only in the
// value stored.
ResetTutorialCompletedResponse PlayerStateProfileHandlers::Invoke(const ResetTutorialCompletedRequest& request) {
    SetTutorialAsCompleted(request.tutorialType, false);
    return {};
}

GetIsTutorialFeatureEnabledResponse PlayerStateProfileHandlers::Invoke(const GetIsTutorialFeatureEnabledRequest&) {
    return {GetIsTutorialFeatureEnabled()};
}

SetIsTutorialFeatureEnabledResponse PlayerStateProfileHandlers::Invoke(const SetIsTutorialFeatureEnabledRequest& request) {
    SetIsTutorialFeatureEnabled(request.isTutorialEnabled);
    return {};
}

PlayerStateGetSettingsResponse PlayerStateProfileHandlers::Invoke(const PlayerStateGetSettingsReqRes&) {
    const auto& state = State();
    // The four values are matched by position, so the order must follow the response's fields;
    // swapped switches would still compile.
    return {state.enableHaptics, state.enableShake, state.enableMusic, state.enableSfx};
}

PlayerStateSetSettingsResponse PlayerStateProfileHandlers::Invoke(const PlayerStateSetSettingsReqRes& request) {
    // Music and sound effects change only through SetVolumeSettings, which the audio system calls.
    State().enableHaptics = request.enableHaptics;
    State().enableShake = request.enableShake;
    _system.MarkDirty();
    return {};
}

PlayerStateSaveLanguageResponse PlayerStateProfileHandlers::Invoke(const PlayerStateSaveLanguageRequest& request) {
    // The request carries the language in another form than the enum, so it is converted here and
    // then stored as text.
    SetActiveLanguage(static_cast<platform::SystemLanguage>(request.activeLanguage));
    return {};
}

PlayerStateGetSocialIdResponse PlayerStateProfileHandlers::Invoke(const PlayerStateGetSocialIdRequest& request) {
    return {GetSocialId(request.socialLoginType)};
}

PlayerStateSetSocialResponse PlayerStateProfileHandlers::Invoke(const PlayerStateSetSocialRequest& request) {
    // The field is looked up before Store runs, so an unsupported type raises with the record
    // unchanged. The id replaces the previous one as it is, even when empty.
    Store(SocialField(request.socialLoginType), request.socialId);
    return {};
}

}  // namespace quorvex
