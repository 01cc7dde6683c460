/*
 * Checks the profile side of the player state: tutorial flags, settings, language, player details
 * and social identities. The handlers write into the system's record, and the tests compare that
 * record, its revision and its modified time before and after a call. Tutorial steps are also
 * announced through a broker, whose messages the fixture collects. Tables pair each enum value
 * with a pointer to the record field it should use, so a new value with a field of its own needs a
 * row here.
 */
#include "Game/PlayerState/Handlers/PlayerStateProfileHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Exceptions.h"

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateProfileHandlersTest {

namespace {

// The harness base is built first, so Make() and services are usable in these initializers. The
// handlers refer to the system and are declared after it, which means they are destroyed before
// it.
struct PlayerStateProfileHandlersTest : ::testing::Test, test_support::PlayerStateHarness {
    std::unique_ptr<PlayerStateSystem> system = Make();
    std::shared_ptr<platform::Broker<TutorialStepCompleteMessage>> steps =
        std::make_shared<platform::Broker<TutorialStepCompleteMessage>>();
    std::vector<TutorialType> published;
    platform::Subscription stepLog = steps->Subscribe([this](const TutorialStepCompleteMessage& m) {
        published.push_back(m.tutorialType);
    });
    PlayerStateProfileHandlers handlers{*system, steps, services};

    // Edits a copy of the record and sends it back whole, which lets a test set fields directly,
    // without going through the handlers under test.
    void Overwrite(const std::function<void(PlayerState&)>& edit) {
        auto state = system->State();
        edit(state);
        system->Invoke(PlayerStateOverwriteRequest{state});
    }
};

}  // namespace

TEST_F(PlayerStateProfileHandlersTest, EveryStepHasItsOwnFlagAndPublishesOnSetAndReset) {
    // The pairing is not always evident from the names: EvolveToMeta is kept in the evolve buy
    // button flag, and RookieCalendarEvent in a field ending in Finished instead of Completed.
    const std::pair<TutorialType, bool PlayerState::*> steps[] = {
        {TutorialType::WelcomeToQuorvex, &PlayerState::isWelcomeToQuorvexTutorialCompleted},
        {TutorialType::QuorvexMovementTutorial, &PlayerState::isQuorvexMovementTutorialCompleted},
        {TutorialType::WelcomeToMeta, &PlayerState::isWelcomeToMetaTutorialCompleted},
        {TutorialType::EvolveComponentTap, &PlayerState::isEvolveComponentTapTutorialCompleted},
        {TutorialType::StoreScreen, &PlayerState::isStoreScreenTutorialCompleted},
        {TutorialType::BuySilverCrate, &PlayerState::isBuySilverCrateTutorialCompleted},
        {TutorialType::CharacterScreen, &PlayerState::isCharacterScreenTutorialCompleted},
        {TutorialType::CharacterEquipStepOne, &PlayerState::isCharacterEquipStepOneTutorialCompleted},
        {TutorialType::CharacterEquipStepTwo, &PlayerState::isCharacterEquipStepTwoTutorialCompleted},
        {TutorialType::CharacterEquipStepThree, &PlayerState::isCharacterEquipStepThreeTutorialCompleted},
        {TutorialType::CharacterToMeta, &PlayerState::isCharacterToMetaTutorialCompleted},
        {TutorialType::MetaGoodLuck, &PlayerState::isMetaGoodLuckTutorialCompleted},
        {TutorialType::RookieCalendarEvent, &PlayerState::isRookieCalendarEventTutorialFinished},
        {TutorialType::LeaderboardTutorial, &PlayerState::isLeaderboardTutorialCompleted},
        {TutorialType::EvolveToMeta, &PlayerState::isEvolveBuyButtonTapTutorialCompleted},
    };
    for (const auto& [type, field] : steps) {
        SCOPED_TRACE(ToString(type));
        published.clear();
        // The snapshot is taken anew for each step. Comparing whole records, not just one flag, is
        // what catches a step that writes into another step's field.
        const auto before = system->State();
        const auto revision = system->InternalRevision();
        handlers.Invoke(SetIsTutorialCompletedRequest{type});
        auto expected = before;
        expected.*field = true;
        // Setting a step also stamps the modified time, so that field is taken from the live
        // record to keep it out of the comparison.
        expected.modifiedTime = system->State().modifiedTime;
        EXPECT_EQ(system->State(), expected) << "only the step's own flag changes";
        EXPECT_TRUE(handlers.Invoke(GetIsTutorialCompletedRequest{type}).isCompleted);
        // The reset leaves the flag clear for the next round and publishes the same message as the
        // set, so the log holds the type twice. The revision rises by two, one for each write; the
        // reads in between add nothing.
        handlers.Invoke(ResetTutorialCompletedRequest{type});
        EXPECT_FALSE(handlers.IsTutorialCompleted(type));
        EXPECT_EQ(published, (std::vector<TutorialType>{type, type}));
        EXPECT_EQ(system->InternalRevision(), revision + 2);
    }
}

// FtueSurviveWaves, None and the raw value 4 have no flag behind them, so both reading and setting
// them raise an out-of-range error.
TEST_F(PlayerStateProfileHandlersTest, StepsWithoutAFieldRaiseAfterPublishingAndStoreNothing) {
    for (const auto type : {TutorialType::FtueSurviveWaves, TutorialType::None, static_cast<TutorialType>(4)}) {
        SCOPED_TRACE(ToString(type));
        published.clear();
        const auto before = system->State();
        const auto revision = system->InternalRevision();
        try {
            handlers.Invoke(GetIsTutorialCompletedRequest{type});
            // Reached only if the getter returns normally. A try block is used here instead of
            // EXPECT_THROW because the exception's parameter name and message are checked too.
            ADD_FAILURE() << "the getter answered";
        } catch (const platform::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "tutorialType");
            EXPECT_NE(e.Message().find(ToString(type)), std::string::npos) << e.Message();
        }
        EXPECT_THROW(handlers.Invoke(SetIsTutorialCompletedRequest{type}), platform::ArgumentOutOfRangeException);
        // The log holds one entry, which comes from the setter: it publishes before it raises,
        // while the getter publishes nothing. Subscribers can thus hear of a step that was never
        // stored.
        EXPECT_EQ(published, (std::vector<TutorialType>{type}));
        EXPECT_EQ(system->State(), before);
        // An unchanged revision shows that the failed set did not mark the profile as modified.
        EXPECT_EQ(system->InternalRevision(), revision);
    }
}

TEST_F(PlayerStateProfileHandlersTest, MatchTutorialsCountAsDonePastTheFirstChapter) {
    using Get = bool (PlayerStateProfileHandlers::*)() const;
    // Pointers to the const getters let one loop ask all three, before and after the chapter
    // changes.
    const Get getters[] = {&PlayerStateProfileHandlers::GetFirstMatchTutorialCompleted,
                           &PlayerStateProfileHandlers::GetSecondMatchTutorialCompleted,
                           &PlayerStateProfileHandlers::GetThirdMatchTutorialCompleted};
    for (const auto get : getters) EXPECT_FALSE((handlers.*get)());
    handlers.SetSecondMatchTutorialCompleted(true);
    EXPECT_FALSE(handlers.GetFirstMatchTutorialCompleted());
    EXPECT_TRUE(handlers.GetSecondMatchTutorialCompleted());
    EXPECT_FALSE(handlers.GetThirdMatchTutorialCompleted());
    // With the live chapter at 1 all three getters answer true, although only the second flag was
    // ever set. The answer is the stored flag or progress past chapter 0, so a true result does
    // not prove that the flag is stored.
    Overwrite([](PlayerState& s) { s.currentLiveChapter = 1; });
    for (const auto get : getters) EXPECT_TRUE((handlers.*get)());
}

TEST_F(PlayerStateProfileHandlersTest, SettingsRequestStoresHapticsAndShakeOnly) {
    handlers.SetVolumeSettings(true, false);
    // The last two values are the opposite of the stored volume settings, so the request would
    // visibly flip music and effects if it wrote them. Haptics becomes false and shake true, while
    // music stays on and effects stay off.
    handlers.Invoke(PlayerStateSetSettingsReqRes{false, true, false, true});
    const auto settings = handlers.Invoke(PlayerStateGetSettingsReqRes{});
    EXPECT_FALSE(settings.enableHaptics);
    EXPECT_TRUE(settings.enableShake);
    EXPECT_TRUE(settings.enableMusic);
    EXPECT_FALSE(settings.enableSfx);
    EXPECT_EQ(handlers.GetVolumeSettings(), std::make_pair(true, false));
}

TEST_F(PlayerStateProfileHandlersTest, StoredLanguageReadsIgnoringCaseWithTheActiveLanguageAsFallback) {
    // The harness's localisation service reports German as active.
    const std::pair<const char*, platform::SystemLanguage> cases[] = {
        {"french", platform::SystemLanguage::French},
        {"ChineseSimplified", platform::SystemLanguage::ChineseSimplified},
        {"", platform::SystemLanguage::German},
        {"Klingon", platform::SystemLanguage::German},
    };
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        Overwrite([&](PlayerState& s) { s.currentSelectedLanguage = stored; });
        EXPECT_EQ(handlers.GetActiveLanguage(), expected);
    }
    // The request carries the language as a number, but the profile keeps its name, which is the
    // form the getter parses.
    handlers.Invoke(PlayerStateSaveLanguageRequest{static_cast<int32_t>(platform::SystemLanguage::Japanese)});
    EXPECT_EQ(system->State().currentSelectedLanguage, "Japanese");
}

TEST_F(PlayerStateProfileHandlersTest, ProfileSettersStoreTheirFieldAndMark) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<bool()> stored;
    };
    // Each value must differ from the profile's default, because the loop first checks that it is
    // not stored yet. That is why the tutorial switch, which starts enabled, is tested by turning
    // it off.
    const Case cases[] = {
        {"name", [&] { handlers.SetPlayerName("Zed"); }, [&] { return handlers.GetPlayerName() == "Zed"; }},
        {"picture", [&] { handlers.SetProfilePictureId(7); }, [&] { return handlers.GetProfilePictureId() == 7; }},
        {"frame", [&] { handlers.SetProfileFrameId(3); }, [&] { return handlers.GetProfileFrameId() == 3; }},
        {"place", [&] { handlers.SetLastPlaceKnownLeaderboard(42); }, [&] { return handlers.GetLastPlaceKnownLeaderboard() == 42; }},
        {"week", [&] { handlers.SetLastWeekRewardChecked(12); }, [&] { return handlers.GetLastWeekRewardChecked() == 12; }},
        {"save choice", [&] { handlers.SetPlayerChosenFileSave(true); }, [&] { return handlers.HasPlayerChosenFileSave(); }},
        {"terms", [&] { handlers.SetTermsAndPrivacyAsAccepted(); }, [&] { return handlers.GetTermsAndPrivacyStatus(); }},
        {"intro", [&] { handlers.SetIntroCutsceneAsSeen(); }, [&] { return handlers.GetIntroCutsceneStatus(); }},
        {"tutorial switch", [&] { handlers.Invoke(SetIsTutorialFeatureEnabledRequest{false}); },
         [&] { return !handlers.Invoke(GetIsTutorialFeatureEnabledRequest{}).isEnabled; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moving the clock before each case gives it a time of its own, so a setter that failed to
        // stamp the record would leave the previous time and fail. The first case expects
        // LOCAL_NOW_MS plus 1000, which also shows that the local clock is used, not UTC.
        services->localNowMs += 1000;
        const auto revision = system->InternalRevision();
        EXPECT_FALSE(c.stored());
        c.set();
        EXPECT_TRUE(c.stored());
        // One setter call means one revision step; the two reads around it do not count.
        EXPECT_EQ(system->InternalRevision(), revision + 1);
        EXPECT_EQ(system->State().modifiedTime, services->localNowMs);
    }
}

TEST_F(PlayerStateProfileHandlersTest, SocialIdentitiesHaveOneFieldPerLoginType) {
    const std::pair<SocialLoginType, std::string PlayerState::*> fields[] = {
        {SocialLoginType::Facebook, &PlayerState::facebookId},
        {SocialLoginType::Google, &PlayerState::googleId},
        {SocialLoginType::GameCenter, &PlayerState::gamecenterId},
        {SocialLoginType::Apple, &PlayerState::appleId},
    };
    for (const auto& [type, field] : fields) {
        SCOPED_TRACE(ToString(type));
        // The id is built from the type's name, so each login type stores a different text, such
        // as "id-" followed by that name.
        const auto id = "id-" + ToString(type);
        handlers.Invoke(PlayerStateSetSocialRequest{type, id});
        EXPECT_EQ(system->State().*field, id);
        EXPECT_EQ(handlers.Invoke(PlayerStateGetSocialIdRequest{type}).socialId, id);
    }
    const auto before = system->State();
    const auto revision = system->InternalRevision();
    // None and a value outside the enum are refused by both the setter and the getter. The
    // snapshot taken above proves that the refused calls change neither the record nor its
    // revision.
    for (const auto type : {SocialLoginType::None, static_cast<SocialLoginType>(7)}) {
        try {
            handlers.Invoke(PlayerStateSetSocialRequest{type, "x"});
            ADD_FAILURE() << "stored an identity for " << ToString(type);
        } catch (const platform::InvalidEnumArgumentException& e) {
            EXPECT_EQ(e.Message(), "Missing implementation for social login type " + ToString(type));
        }
        EXPECT_THROW(handlers.Invoke(PlayerStateGetSocialIdRequest{type}), platform::InvalidEnumArgumentException);
    }
    EXPECT_EQ(system->State(), before);
    EXPECT_EQ(system->InternalRevision(), revision);
}

}  // namespace quorvex::tests::PlayerStateProfileHandlersTest
