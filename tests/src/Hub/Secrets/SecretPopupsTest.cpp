/*
 * Runs the found-secret popup and the secrets list on shipped screens, with recording fakes in
 * place of the services around them. PushFound and PushList start a popup on the fixture's
 * services and cancellation source and return its task. A test then publishes clicks through the
 * shared broker or scripts a tap, steps the runtime, and reads the screen's fields and the
 * recorded requests. The found vector stands for the player's stored list: the get fake returns it
 * and the set fake edits it, so it must be filled before a popup is pushed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/input/Input.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Secrets/GameStateSecretFound.h"
#include "Hub/Secrets/GameStateSecrets.h"
#include "Hub/Secrets/SecretFoundScreen.h"
#include "Hub/Secrets/SecretsScreen.h"
#include "UI/UIRootService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::SecretPopupsTest {

using platform::ObjectRef;
using platform::Task;

template <typename Req, typename Resp>
using Fake = fakes::Handler<Req, Resp>;

// Secrets 5, 2 and 9 in that order, each with keys of its own, a locked tint and sprites of the
// shipped content.
std::shared_ptr<SecretsConfiguration> ThreeSecrets() {
    auto configuration = std::make_shared<SecretsConfiguration>();
    const auto icon = platform::BuiltinAssets::Load<platform::Sprite>("Game/Secrets/Sprites/secret_totem_1");
    const auto frame = platform::BuiltinAssets::Load<platform::Sprite>("Game/Secrets/Sprites/secret_frame");
    // The order 5, 2, 9 is neither ascending nor descending, so a list that sorted its ids could
    // not pass for one that keeps the configuration's order.
    for (const int32_t id : {5, 2, 9}) {
        SecretData data;
        const std::string n = std::to_string(id);
        data.totemTitleLocXKey = "TITLE" + n;
        data.totemDescLocXKey = "DESC" + n;
        data.totemSolvedLocXKey = "SOLVED" + n;
        data.riddleDescLocXKey = "RIDDLE" + n;
        data.icon = icon;
        data.frameSprite = frame;
        // Ten times the id makes the filled description traceable to its secret: id 2 turns "+{0}
        // DESC2" into "+20 DESC2".
        data.abilityValue = id * 10;
        // Red depends on the id (0.5, 0.2 and 0.9), so a row tinted with another secret's colour
        // is noticed.
        data.lockedColor = platform::Color(0.1f * static_cast<float>(id), 0.2f, 0.3f, 1.0f);
        configuration->_secretsData.Set(id, data);
    }
    return configuration;
}

// Holds everything a popup needs. The runtime is declared first, so it is built before the other
// members and destroyed after them.
struct SecretPopupsTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<GameScreenSystem> screens;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<Fake<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reports =
        std::make_shared<Fake<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    std::shared_ptr<Fake<HapticServiceActivateRequest, HapticServiceActivateResponse>> haptics =
        std::make_shared<Fake<HapticServiceActivateRequest, HapticServiceActivateResponse>>();
    std::shared_ptr<Fake<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<Fake<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<Fake<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>> setSecrets =
        std::make_shared<Fake<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>>();
    std::shared_ptr<Fake<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>> getSecrets =
        std::make_shared<Fake<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>>();
    std::shared_ptr<Fake<PlaySoundRequest, PlaySoundResponse>> sounds = std::make_shared<Fake<PlaySoundRequest, PlaySoundResponse>>();
    std::shared_ptr<SecretsConfiguration> configuration;
    // The player state's found list.
    std::vector<int32_t> found;
    // Keeps the popup's state object alive while its Run task waits for frames or clicks. Another
    // push drops this reference, so the tests that push in a loop let the earlier popup finish
    // first.
    std::shared_ptr<IGameState> state;
    platform::CancellationTokenSource token;

    void SetUp() override {
        // The content root comes first, because ThreeSecrets and the screen configuration below
        // load assets by their shipped paths.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        configuration = ThreeSecrets();
        auto config = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        screens = std::make_shared<GameScreenSystem>(config, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     std::make_shared<UIRootService>(nullptr));
        texts->answer = [](const LocalizedStringRequest& request) {
            LocalizedStringResponse response;
            // Searching backwards from position 0 is a "starts with" test. Keys beginning with
            // DESC get a placeholder to fill, so "DESC5" gives "+{0} DESC5", while "TITLE5" gives
            // "loc TITLE5".
            response.localizedText = request.key.rfind("DESC", 0) == 0 ? "+{0} " + request.key : "loc " + request.key;
            return response;
        };
        // The list is read at the time of the request, so a test may assign found at any point
        // before it pushes a popup.
        getSecrets->answer = [this](const PlayerStateGetSecretsRequest&) { return PlayerStateGetSecretsResponse{found}; };
        setSecrets->answer = [this](const PlayerStateSetSecretsRequest& request) {
            const auto at = std::find(found.begin(), found.end(), request.index);
            // An id is added once at most and removed only when present, so repeated requests
            // leave the list as it was.
            if (request.shouldAddInArray && at == found.end()) found.push_back(request.index);
            if (!request.shouldAddInArray && at != found.end()) found.erase(at);
            return PlayerStateSetSecretsResponse{};
        };
    }
    void TearDown() override {
        // Cancelling and stepping lets a popup that a test left open finish while its screen still
        // exists. The screens are disposed after that, and the last step runs whatever the
        // disposal put off to a later frame.
        token.Cancel();
        runtime.Step();
        // gtest calls TearDown even when SetUp stopped at its assert, and in that case screens is
        // still null.
        if (screens) screens->Dispose();
        runtime.Step();
    }

    SecretPopupServices Services() {
        // The members are filled by position, so this order must match the declaration of
        // SecretPopupServices.
        return SecretPopupServices{screens, clicks, reports, haptics, texts, setSecrets, getSecrets, sounds, configuration};
    }
    // Run goes as far as its first wait before the task is returned. That is why tests can inspect
    // the screen and the requests straight after this call.
    Task<> PushFound(int32_t secretId) {
        auto popup = std::make_shared<GameStateSecretFound>(Services());
        state = popup;
        return popup->Run(GameStateSecretFoundContext{secretId}, token.Token());
    }
    Task<> PushList() {
        auto popup = std::make_shared<GameStateSecrets>(Services());
        state = popup;
        return popup->Run(GameStateSecretsContext{}, token.Token());
    }
    // A dynamic_cast of null gives null, so this also serves to check that the screen is gone.
    SecretFoundScreen* FoundScreen() { return dynamic_cast<SecretFoundScreen*>(screens->GetScreen<SecretFoundScreen>()); }
    SecretsScreen* ListScreen() { return dynamic_cast<SecretsScreen*>(screens->GetScreen<SecretsScreen>()); }
    void Click(const char* screen, const char* button) { clicks->Publish(ButtonClickedMessage{screen, button}); }
    // With the default step, Frames(5) moves the runtime on by 0.5 in five frames.
    void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) runtime.Step(dt);
    }
    std::vector<std::string> SoundIds() const {
        std::vector<std::string> ids;
        for (const auto& request : sounds->requests) ids.push_back(request.id);
        return ids;
    }
    // Covers what a popup sends outwards. Text lookups and reads of the found list are left out,
    // as they change nothing and may happen before a popup decides not to show.
    bool NothingSent() const {
        return reports->requests.empty() && haptics->requests.empty() && sounds->requests.empty() && setSecrets->requests.empty();
    }
};

// What a player would see of one riddle row, copied out so that it can be compared after the
// screen has gone.
struct RowLook {
    std::string text;
    platform::Color tint;
    bool unlockedBackground;
};

std::vector<RowLook> Riddles(SecretsScreen& screen) {
    std::vector<RowLook> rows;
    auto* parent = screen._riddlesParent.Get();
    // Rows are read in sibling order under the parent, so the result also proves the order on
    // screen.
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* row = parent->GetChild(i)->gameObject()->GetComponent<RiddleComponent>();
        // Whether a row counts as solved is read from its background: it must be the very sprite
        // the screen holds for unlocked secrets.
        rows.push_back({row->RiddleText()->text(), row->LockedTotemImage()->color,
                        row->BackgroundImage()->sprite.Get() == screen._unlockedSecretSprite.Get()});
    }
    return rows;
}

std::vector<std::string> Totems(SecretsScreen& screen) {
    std::vector<std::string> rows;
    auto* parent = screen._totemsParent.Get();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* row = parent->GetChild(i)->gameObject()->GetComponent<TotemComponent>();
        // Title and description are joined into one string so that a whole list can be compared,
        // as in "loc TITLE2 | +20 DESC2".
        rows.push_back(row->Title()->text() + " | " + row->Description()->text());
    }
    return rows;
}

TEST_F(SecretPopupsTest, ANewSecretIsRecordedAnnouncedAndClosedByTheBackKey) {
    found = {9};
    auto popup = PushFound(2);
    ASSERT_NE(FoundScreen(), nullptr);
    // No frame has been stepped, so the new id is already stored when the popup has just opened.
    // It follows the 9 that was there before.
    EXPECT_EQ(found, (std::vector<int32_t>{9, 2})) << "recorded before it shows";
    ASSERT_EQ(haptics->requests.size(), 1u);
    EXPECT_EQ(haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::SecretFound);
    ASSERT_EQ(reports->requests.size(), 1u);
    EXPECT_EQ(reports->requests[0].eventName, "pop_up_secret_found");
    EXPECT_FALSE(reports->requests[0].immediate);
    ASSERT_EQ(reports->requests[0].properties.size(), 1u);
    // any_cast throws unless the stored type is exactly int32_t, so the property's type is checked
    // together with its value.
    EXPECT_EQ(std::any_cast<int32_t>(reports->requests[0].properties.at("secret_found_id")), 2);
    EXPECT_EQ(SoundIds(), std::vector<std::string>{"secrets_open_ingame"});
    EXPECT_EQ(FoundScreen()->_titleText->text(), "loc TITLE2");
    EXPECT_EQ(FoundScreen()->_descriptionText->text(), "+20 DESC2");
    EXPECT_EQ(FoundScreen()->_iconSprite->sprite.Get(), configuration->_secretsData.At(2).icon.Get());

    Frames(5);
    EXPECT_FALSE(popup.IsCompleted()) << "waits for a button";
    Click("GLOBAL", "BackButton");
    Frames(5);
    ASSERT_TRUE(popup.IsCompleted());
    EXPECT_EQ(popup.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"secrets_open_ingame", "secrets_close_ingame"}));
    // The screen is looked for one frame after the task has ended, which leaves a frame for its
    // removal.
    runtime.Step();
    EXPECT_EQ(FoundScreen(), nullptr);
    EXPECT_EQ(std::count(found.begin(), found.end(), 2), 1);
}

TEST_F(SecretPopupsTest, AFoundOrUnconfiguredSecretShowsAndSendsNothing) {
    struct Case {
        int32_t secretId;
        bool warns;
    };
    // Secret 9 is already in the found list and is passed over quietly. Secret 7 is not among 5, 2
    // and 9, so it is passed over with one warning.
    for (const Case c : {Case{9, false}, Case{7, true}}) {
        found = {9};
        // Made anew for each case, so that the warning of one case is not counted in the next.
        GameLoggerCapture capture;
        auto popup = PushFound(c.secretId);
        EXPECT_TRUE(popup.IsCompleted()) << c.secretId;
        EXPECT_EQ(popup.Status(), platform::TaskStatus::Succeeded);
        EXPECT_TRUE(NothingSent()) << c.secretId;
        EXPECT_EQ(found, std::vector<int32_t>{9});
        runtime.Step();
        EXPECT_EQ(FoundScreen(), nullptr) << c.secretId;
        EXPECT_EQ(capture.Messages(LogLevel::Warning).size(), c.warns ? 1u : 0u) << c.secretId;
    }
}

TEST_F(SecretPopupsTest, ATapDuringTheShowJumpsToItsEndAndTheQuestionsPanelClosesOnTheNextTap) {
    auto popup = PushFound(5);
    // A short step leaves the show timeline still running, which the assert on the window's
    // director confirms before the tap.
    runtime.Step(0.05);
    SecretFoundScreen* screen = FoundScreen();
    ASSERT_NE(screen, nullptr);
    auto* window = screen->_windowAnimator->_director.Get();
    ASSERT_TRUE(platform::PlayableDirector::IsPlaying(window));
    platform::Input::Script().Tap({100, 100});
    // These two steps add just 0.02 of play time, so the timeline reaches its full duration
    // through the jump and not by playing on.
    runtime.Step(0.01);
    runtime.Step(0.01);
    EXPECT_FALSE(platform::PlayableDirector::IsPlaying(window)) << "the show timeline was put at its end";
    EXPECT_DOUBLE_EQ(window->evaluatedTime(), window->duration());
    EXPECT_FALSE(popup.IsCompleted());

    Click("SecretFoundScreen", "QuestionButton");
    Frames(5);
    EXPECT_TRUE(screen->_questionsPopup->activeSelf());
    Click("SecretFoundScreen", "QuestionButton");
    // The panel closes on a tap of the input, not on a click message, so this second click must
    // leave it open.
    Frames(2);
    EXPECT_TRUE(screen->_questionsPopup->activeSelf()) << "a second question button while open does nothing";
    platform::Input::Script().Tap({300, 300});
    Frames(5);
    EXPECT_FALSE(screen->_questionsPopup->activeSelf());
    // The tap closed the panel alone; the popup still waits for its own close button.
    EXPECT_FALSE(popup.IsCompleted());
    Click("SecretFoundScreen", "CloseButton");
    Frames(5);
    EXPECT_TRUE(popup.IsCompleted());
}

TEST_F(SecretPopupsTest, CancellingTheFoundPopupEndsNormallyAndReleasesItsScreen) {
    auto popup = PushFound(5);
    Frames(5);
    ASSERT_NE(FoundScreen(), nullptr);
    token.Cancel();
    Frames(2);
    ASSERT_TRUE(popup.IsCompleted());
    // Cancelling counts as a normal end here, so the caller sees Succeeded and has no Canceled
    // task to handle.
    EXPECT_EQ(popup.Status(), platform::TaskStatus::Succeeded);
    runtime.Step();
    EXPECT_EQ(FoundScreen(), nullptr);
    EXPECT_EQ(found, std::vector<int32_t>{5}) << "a cancelled popup still counts the secret";
}

TEST_F(SecretPopupsTest, ABrokenRemoteDescriptionIsShownUnfilled) {
    texts->answer = [](const LocalizedStringRequest& request) {
        LocalizedStringResponse response;
        // The ability value fills placeholder 0, and there is no argument 1 for "+{1}". The text
        // must then appear as it came, with a single error logged, and the popup must still open.
        response.localizedText = request.key == "DESC2" ? "+{1}" : request.key;
        return response;
    };
    GameLoggerCapture capture;
    auto popup = PushFound(2);
    ASSERT_NE(FoundScreen(), nullptr);
    EXPECT_EQ(FoundScreen()->_descriptionText->text(), "+{1}");
    EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 1u);
}

TEST_F(SecretPopupsTest, TheListShowsUnsolvedRiddlesFirstThenSolvedOnesAndATotemPerFoundSecret) {
    struct Case {
        std::vector<int32_t> found;
        std::vector<std::string> riddles;
        std::vector<bool> solved;
        std::vector<std::string> totems;
    };
    // Configuration order decides, not the order of finding. With {9, 2} found, unsolved 5 comes
    // first, then 2 and 9, and the totems are also 2 before 9.
    const Case cases[] = {
        {{9, 2}, {"loc RIDDLE5", "loc SOLVED2", "loc SOLVED9"}, {false, true, true}, {"loc TITLE2 | +20 DESC2", "loc TITLE9 | +90 DESC9"}},
        {{}, {"loc RIDDLE5", "loc RIDDLE2", "loc RIDDLE9"}, {false, false, false}, {}},
        // A found id the configuration lacks is ignored.
        {{5, 2, 9, 4}, {"loc SOLVED5", "loc SOLVED2", "loc SOLVED9"}, {true, true, true},
         {"loc TITLE5 | +50 DESC5", "loc TITLE2 | +20 DESC2", "loc TITLE9 | +90 DESC9"}},
    };
    for (const Case& c : cases) {
        found = c.found;
        // The fakes collect requests over the whole test, so these two are emptied to make the
        // counts of one below hold per case.
        reports->requests.clear();
        haptics->requests.clear();
        auto popup = PushList();
        SecretsScreen* screen = ListScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(reports->requests.size(), 1u);
        EXPECT_EQ(reports->requests[0].eventName, "pop_up_secrets_screen_opened");
        EXPECT_TRUE(reports->requests[0].properties.empty());
        ASSERT_EQ(haptics->requests.size(), 1u);
        EXPECT_EQ(haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::ActionDenied);

        const auto rows = Riddles(*screen);
        ASSERT_EQ(rows.size(), c.riddles.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].text, c.riddles[i]);
            EXPECT_EQ(rows[i].unlockedBackground, c.solved[i]) << rows[i].text;
            // The last character of the text is the id, as in "loc SOLVED9". This works while the
            // configured ids have one digit.
            const int32_t id = std::stoi(rows[i].text.substr(rows[i].text.size() - 1));
            // Solved rows are drawn untinted in white; an unsolved row takes the locked colour of
            // its own secret.
            const platform::Color tint = c.solved[i] ? platform::Color::white() : configuration->_secretsData.At(id).lockedColor;
            EXPECT_EQ(rows[i].tint, tint) << rows[i].text;
        }
        EXPECT_EQ(Totems(*screen), c.totems);
        EXPECT_TRUE(setSecrets->requests.empty()) << "the list changes nothing";

        Click("GLOBAL", "BackButton");
        Frames(8);
        EXPECT_TRUE(popup.IsCompleted());
        runtime.Step();
        EXPECT_EQ(ListScreen(), nullptr);
    }
}

TEST_F(SecretPopupsTest, TheSwitchButtonsFlipBetweenTheListsAndBack) {
    found = {2};
    auto popup = PushList();
    SecretsScreen* screen = ListScreen();
    ASSERT_NE(screen, nullptr);
    Frames(5);
    // Lists the eight switched objects in a fixed order: the riddle list and its parent, the totem
    // list and its parent, the two titles, then the two switch buttons. The expected vectors below
    // follow the same order.
    const auto shown = [screen] {
        return std::vector<bool>{screen->_riddlesParent->gameObject()->activeSelf(),
                                 screen->_riddlesParent->parent()->gameObject()->activeSelf(),
                                 screen->_totemsParent->gameObject()->activeSelf(),
                                 screen->_totemsParent->parent()->gameObject()->activeSelf(),
                                 screen->_riddleTitle->activeSelf(),
                                 screen->_totemTitle->activeSelf(),
                                 screen->_riddleSwitchButton->activeSelf(),
                                 screen->_totemSwitchButton->activeSelf()};
    };
    // The two vectors are exact opposites, so one half is hidden whenever the other is shown. The
    // list opens on the riddles.
    const std::vector<bool> riddles{true, true, false, false, true, false, true, false};
    const std::vector<bool> totems{false, false, true, true, false, true, false, true};
    ASSERT_EQ(shown(), riddles);
    Click("SecretsScreen", "SwitchButton");
    Frames(2);
    EXPECT_EQ(shown(), totems);
    Click("SecretsScreen", "TotemsSwitchButton");
    Frames(2);
    EXPECT_EQ(shown(), riddles);
    EXPECT_FALSE(popup.IsCompleted());
    Click("SecretsScreen", "CloseButton");
    Frames(8);
    EXPECT_TRUE(popup.IsCompleted());
}

TEST_F(SecretPopupsTest, HidingKeepsTheFoundScreenActiveAndDeactivatesTheList) {
    // This local name hides the fixture's found vector for the rest of the test.
    auto* found = screens->CreateScreen<SecretFoundScreen>();
    auto* list = screens->CreateScreen<SecretsScreen>();
    const ObjectRef<SecretFoundScreen> foundRef = found;
    const ObjectRef<SecretsScreen> listRef = list;
    auto shownFound = found->Show(token.Token());
    auto shownList = list->Show(token.Token());
    Frames(5);
    ASSERT_TRUE(shownFound.IsCompleted() && shownList.IsCompleted());
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(found->_playableDirector)) << "the idle loop runs after the show";
    auto hiddenFound = found->Hide(token.Token());
    auto hiddenList = list->Hide(token.Token());
    Frames(5);
    ASSERT_TRUE(hiddenFound.IsCompleted() && hiddenList.IsCompleted());
    // After hiding, the two screens differ: the found screen's object stays active, while the list
    // deactivates its own.
    EXPECT_TRUE(foundRef->gameObject()->activeSelf());
    EXPECT_FALSE(listRef->gameObject()->activeSelf());
}

TEST_F(SecretPopupsTest, AQuestionsPanelWithoutItsPlayerCompletesAtOnceAndStaysHidden) {
    auto* list = screens->CreateScreen<SecretsScreen>();
    // Without a director there is nothing to play or wait for, so both calls must return finished
    // tasks before a frame is stepped.
    list->_questionsPlayableDirector = nullptr;
    auto opened = list->ShowQuestionsPopup(token.Token());
    EXPECT_TRUE(opened.IsCompleted());
    EXPECT_FALSE(list->_questionsPopup->activeSelf());
    EXPECT_TRUE(list->HideQuestionsPopup(token.Token()).IsCompleted());
}

}  // namespace quorvex::tests::SecretPopupsTest
