/*
 * Loads the shipped profile screen with its configuration and checks its name field, its rank
 * lines and its avatar and frame lists. ShippedProfileScreen builds the world for a test: it sets
 * the content root before loading assets, injects the click broker and name publisher, and then
 * loads a fixed player. The tests drive the screen through its own widgets and methods and read
 * back widget text, published messages and list items. The network state is reached through the
 * current runtime, so the fixture puts it back when it is destroyed.
 */
#include "Hub/Profile/ProfileScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/compat/Text.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::ProfileScreenTest {

using Localization = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// The runtime is declared first, so it is built before the other members and destroyed after them.
// The screen and config are plain pointers that this struct does not delete.
struct ShippedProfileScreen {
    platform::Runtime runtime;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::Publisher<PlayerNameChangedMessage>> names = std::make_shared<fakes::Publisher<PlayerNameChangedMessage>>();
    ProfileScreen* screen = nullptr;
    const PlayerProfileConfiguration* config = nullptr;

    ShippedProfileScreen() {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto shipped = platform::BuiltinAssets::Load<platform::GameObject>("Game/Screens/Profile/ProfileScreen");
        EXPECT_FALSE(shipped.IsNull());
        screen = platform::Instantiate(shipped.Get())->GetComponent<ProfileScreen>();
        // With no localization handler given, the screen shows its built-in texts such as
        // "Unranked" and "Lv. 12", which the rank test relies on.
        screen->Inject(clicks, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        screen->InjectNameChangePublisher(names);
        config = platform::BuiltinAssets::Load<PlayerProfileConfiguration>("Player/PlayerProfileConfiguration").Get();
        // The last four numbers are global rank, local rank, score and level. Both ranks start at
        // 0, and "Mia" is the name a refused edit must fall back to.
        screen->LoadProfile("Mia", {}, {}, {}, "France", 0, 0, 1500, 12);
    }
    // The body runs before the members are destroyed, so the runtime still exists while the
    // offline case's change is undone.
    ~ShippedProfileScreen() { platform::Runtime::Current().device().reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork; }
    platform::InputField& Field() { return *screen->_playerNameInput; }
    // Sets the text without notifying and raises the end-of-edit event by hand, so the name
    // reaches the final check without passing the typing filter. The predicate stays false, so the
    // run uses its whole limit of 10 and gives the check time to finish.
    void Finish(const std::string& name) {
        Field().SetTextWithoutNotify(name);
        Field().onEndEdit.Invoke(name);
        runtime.RunUntil([] { return false; }, 10);
    }
};

TEST(ProfileScreen, TheNameFieldTakesLettersOfAnyScriptAndFewSignsUpToThirteen) {
    ShippedProfileScreen world;
    platform::InputField& field = world.Field();
    field.SetTextWithoutNotify("");
    // The two escaped bytes are the UTF-8 form of one accented letter, so this text counts as 8
    // UTF-16 units although it holds 9 bytes.
    field.Type("Zo\xC3\xA9 _-.7");
    EXPECT_EQ(field.text(), "Zo\xC3\xA9 _-.7");
    field.Type("!<>");
    EXPECT_EQ(field.text(), "Zo\xC3\xA9 _-.7");
    // With 8 of 13 units used, just 5 of these 8 letters fit, which leaves "abcde".
    field.Type("abcdefgh");
    EXPECT_EQ(platform::Text::Utf16Length(field.text()), 13u);
    EXPECT_EQ(field.text(), "Zo\xC3\xA9 _-.7abcde");
}

TEST(ProfileScreen, AFinishedEditIsCheckedAndOnlyANameThatPassesIsAnnounced) {
    struct Case {
        const char* name;
        const char* typed;
        bool offline;
        const char* shown;
        bool announced;
    };
    // The accented case shows that the final check is stricter than typing: the field accepts the
    // letter, yet the finished edit puts "Mia" back.
    const Case cases[] = {
        {"a valid name, trimmed", "  Nova ", false, "Nova", true},
        {"an accented letter is refused", "Zo\xC3\xA9", false, "Mia", false},
        {"offline nothing is asked", "Nova", true, "Mia", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShippedProfileScreen world;
        if (c.offline) platform::Runtime::Current().device().reachability = platform::NetworkReachability::NotReachable;
        world.Finish(c.typed);
        EXPECT_EQ(world.Field().text(), c.shown);
        EXPECT_EQ(world.screen->CurrentUsername(), c.shown);
        // Fatal on a mismatch, because the lines below index the first published message.
        ASSERT_EQ(world.names->published.size(), c.announced ? 1u : 0u);
        if (!c.announced) continue;
        EXPECT_EQ(world.names->published[0].newName, "Nova");
        EXPECT_EQ(world.names->published[0].screenName, world.screen->gameObject()->name);
    }
}

TEST(ProfileScreen, RankLinesReadUnrankedAtZeroAndNameTheCountry) {
    ShippedProfileScreen world;
    ProfileScreen& screen = *world.screen;
    EXPECT_EQ(screen._globalRanking->text(), "Unranked");
    EXPECT_EQ(screen._localRanking->text(), "Unranked");
    EXPECT_EQ(screen._levelCounter->text(), "Lv. 12");
    // The first argument is the global rank and the second the local one, so a single call shows
    // the unranked text next to a numbered line.
    screen.UpdateRanks(0, 7);
    EXPECT_EQ(screen._globalRanking->text(), "Unranked");
    EXPECT_EQ(screen._localRanking->text(), "#7 France");

    auto localization = std::make_shared<Localization>();
    localization->answer = [](const LocalizedStringRequest& r) {
        if (r.key == "LEADERBOARD_GLOBAL") return LocalizedStringResponse{"Global"};
        if (r.key == "SCREEN_PROFILE_UNRANKED") return LocalizedStringResponse{"Sans rang"};
        if (r.key == "PLAYER.INFO_LVL") return LocalizedStringResponse{"Niveau {1}"};
        if (r.key == "LEADERBOARD.INFO_SCORE") return LocalizedStringResponse{"Score"};
        return LocalizedStringResponse{};
    };
    screen.InjectLocalizationHandler(localization);
    // The country now looks like markup, but local rank 0 keeps it out of the line until
    // UpdateRanks passes 2 below.
    screen.LoadProfile("Mia", {}, {}, {}, "<b>Fr</b>", 3, 0, 1500, 12);
    EXPECT_EQ(screen._globalRanking->text(), "#3 Global");
    EXPECT_EQ(screen._localRanking->text(), "Sans rang");
    // A remote format that does not fit shows as it stands.
    EXPECT_EQ(screen._levelCounter->text(), "Niveau {1}");
    EXPECT_EQ(screen._scoreCounter->text(), "Score 1500");
    screen.UpdateRanks(3, 2);
    std::u32string shown;
    // Reads the characters laid out for display, where tags taken as formatting would be missing.
    // Finding them here proves the country is shown literally.
    for (const auto& c : screen._localRanking->textInfo().characters) shown += c.character;
    EXPECT_EQ(shown, U"#2 <b>Fr</b>");
}

TEST(ProfileScreen, EachListFillsOnceWithTheUnlockedEntriesAndItsTapsAreNamed) {
    ShippedProfileScreen world;
    ASSERT_NE(world.config, nullptr);
    ProfileScreen& screen = *world.screen;
    size_t unlockedFrames = 0;
    for (const auto& frame : world.config->_profileFrames) unlockedFrames += frame.isUnlocked ? 1 : 0;
    // At least one frame must be locked, or the count below could not tell a filtered list from a
    // full one.
    ASSERT_LT(unlockedFrames, world.config->_profileFrames.size());
    screen.ShowAvatarSelection(world.config);
    EXPECT_TRUE(screen.IsAvatarSelectionMode());
    screen.ShowFrameSelection(world.config);
    EXPECT_FALSE(screen.IsAvatarSelectionMode());
    EXPECT_TRUE(screen._frameListParent->activeSelf());
    EXPECT_FALSE(screen._avatarsScrollArea->activeSelf());
    ASSERT_EQ(screen.FrameItems().size(), unlockedFrames);
    // Kept to compare after switching to avatars and back: equal items mean the second visit
    // neither rebuilt the list nor added duplicates.
    const auto first = screen.FrameItems();
    screen.ShowAvatarSelection(world.config);
    screen.ShowFrameSelection(world.config);
    EXPECT_EQ(screen.FrameItems(), first);
    for (const auto& item : screen.FrameItems()) {
        EXPECT_EQ(item->GetButton()->gameObject()->name, "FrameButton_" + std::to_string(item->GetItemId()));
        EXPECT_EQ(item->_playerFrameIcon->sprite.Get(), world.config->FindFrame(item->GetItemId()).Get());
    }

    std::vector<std::string> taps;
    auto subscription = world.clicks->Subscribe([&](const ButtonClickedMessage& m) { taps.push_back(m.buttonName); });
    screen.ShowAvatarSelection(world.config);
    ASSERT_FALSE(screen.AvatarItems().empty());
    const auto& last = screen.AvatarItems().back();
    last->GetButton()->Press();
    // Comparing the whole vector also proves that one press publishes exactly one message.
    EXPECT_EQ(taps, std::vector<std::string>{"AvatarButton_" + std::to_string(last->GetItemId())});
}

}  // namespace quorvex::tests::ProfileScreenTest
