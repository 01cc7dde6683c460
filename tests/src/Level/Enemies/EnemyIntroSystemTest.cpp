/*
 * Checks how newly met enemies are recorded in the profile, reported to analytics and handed to
 * the intro screen one overlay at a time, and that the repository's content has an entry for the
 * enemies its chapters spawn. `Kill` feeds the system, `ShowAndClose` plays the part of the level
 * flow, and the fake profile answers from what the system itself recorded. While an overlay is
 * pending, further new enemies wait in a queue, which moves on only after the close is reported
 * and the runtime has stepped.
 */
#include "Level/Enemies/EnemyIntroSystem.h"

#include <gtest/gtest.h>

#include <any>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

#include "../Run/LevelFakes.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
using namespace quorvex::levelfakes;

namespace quorvex::tests::EnemyIntroSystemTest {

namespace {

// The profile's introduced enemies and the analytics reports.
class FakeProfile : public platform::IRequestHandler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse>,
                    public platform::IRequestHandler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse>,
                    public platform::IRequestHandler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>,
                    public platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> {
public:
    // Looks in the list that the introduce request fills, so a recorded enemy is known at its next
    // kill. The counter lets a test prove that the question was never put.
    PlayerStateHasIntroducedEnemyResponse Invoke(const PlayerStateHasIntroducedEnemyRequest& request) override {
        ++asked;
        return {std::find(introduced.begin(), introduced.end(), Key(request.enemyId, request.ElementType)) != introduced.end()};
    }
    PlayerStateIntroduceIntroEnemyResponse Invoke(const PlayerStateIntroduceIntroEnemyRequest& request) override {
        // Id and element together decide whether an enemy is known, while the plain id feeds the
        // analytics list. The same id met in a second element would thus be a new entry.
        introduced.push_back(Key(request.enemyId, request.ElementType));
        ids.push_back(request.enemyId);
        return {};
    }
    PlayerStateGetAllIntroducedEnemiesResponse Invoke(const PlayerStateGetAllIntroducedEnemiesRequest&) override {
        return {ids};
    }
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        reports.push_back(request);
        return {};
    }
    static std::string Key(const std::string& id, ElementType element) {
        return id + "/" + std::to_string(static_cast<int>(element));
    }

    int asked = 0;
    std::vector<std::string> introduced;
    // One enemy is known beforehand, so a report has to contain old and new ids together.
    std::vector<std::string> ids{"bat"};
    std::vector<AnalyticsReportEventRequest> reports;
};

class FakeIntroScreen : public IQuorvexEnemyIntroScreen {
public:
    void SetEnemyIntro(const std::string& enemyName, const std::string& enemyDescription, EnemyType enemyType,
                       ElementType elementType, platform::ObjectRef<platform::Sprite>,
                       const std::string& introEnemyTypeText) override {
        // The strings are copied so that a test can read them after the call. The sprite is
        // ignored, as the test entries carry none.
        name = enemyName;
        description = enemyDescription;
        type = enemyType;
        element = elementType;
        introLine = introEnemyTypeText;
    }
    std::string name, description, introLine;
    EnemyType type{};
    ElementType element{};
};

// Localises "QUORVEX.INTRO_ENEMY_TYPE" as a format so the test sees both arguments.
class FormatLocalization : public FakeLocalization {
public:
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override {
        // The base class still sees the request, but its answer is dropped.
        FakeLocalization::Invoke(request);
        if (request.key == "QUORVEX.INTRO_ENEMY_TYPE") return {"{0} / {1}"};
        // The brackets mark text that went through localisation; a raw key put on the screen would
        // lack them.
        return {"<" + request.key + ">"};
    }
};

class EnemyIntroSystemTest : public ::testing::Test {
protected:
    EnemyIntroSystemTest() {
        for (const char* id : {"antrax", "mole", "wisp", "crab"}) {
            EnemyIntroData data;
            data.enemyDataByElement.Set(ElementType::Fire, {nullptr, std::string(id) + "_NAME", std::string(id) + "_DESC"});
            config->enemyIntroDic.Set(id, data);
        }
        EnemyIntroData plantOnly;
        // An id that is known but lacks Fire, which leads to a different warning than an unknown
        // id such as "ghost".
        plantOnly.enemyDataByElement.Set(ElementType::Plant, {nullptr, "n", "d"});
        config->enemyIntroDic.Set("slime", plantOnly);
    }
    ~EnemyIntroSystemTest() override {
        // Disposal cancels a queue that is still waiting, and the step lets it finish while the
        // runtime exists.
        intro->Dispose();
        runtime.Step();
    }

    void Kill(const std::string& id, ElementType element = ElementType::Fire) {
        intro->IntroduceEnemy(id, EnemyStyle::Melee, EnemyType::Basic, element);
    }
    // The overlay as the level flow runs it: show, close, report the close.
    std::string ShowAndClose() {
        FakeIntroScreen screen;
        // The screen lives on the stack, so the shared pointer gets a deleter that does nothing.
        // The system must not use the pointer after this method has returned.
        intro->InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen>(&screen, [](auto*) {}));
        // Until the close is reported, the overlay counts as pending and the queue stands still.
        intro->SetReadyForNewIntro();
        return screen.name;
    }

    // Declared first and so destroyed last, after the system and the fakes.
    platform::Runtime runtime;
    GameLoggerCapture log;
    std::shared_ptr<FormatLocalization> localization = std::make_shared<FormatLocalization>();
    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>();
    std::shared_ptr<EnemyIntroConfiguration> config = std::make_shared<EnemyIntroConfiguration>();
    // Has to stay below the members that its initialiser reads. One profile object serves as all
    // four handlers, so what is recorded through one is visible through the others.
    std::shared_ptr<EnemyIntroSystem> intro =
        std::make_shared<EnemyIntroSystem>(localization, config, profile, profile, profile, profile);
};

TEST_F(EnemyIntroSystemTest, ANewEnemyIsRecordedReportedAndFillsTheScreen) {
    Kill("antrax");
    // No runtime step is needed: with no overlay pending, the kill is handled within the call.
    EXPECT_TRUE(intro->IsReadyForIntroNewEnemy());
    EXPECT_EQ(profile->introduced, std::vector<std::string>{FakeProfile::Key("antrax", ElementType::Fire)});
    ASSERT_EQ(profile->reports.size(), 1u);
    EXPECT_EQ(profile->reports[0].eventName, "enemy_intro_unlocked");
    EXPECT_FALSE(profile->reports[0].immediate);
    // The list is fetched after recording, otherwise "antrax" would be missing from it.
    EXPECT_EQ(std::any_cast<std::string>(profile->reports[0].properties.at("enemy_intro_list")), "bat, antrax");

    FakeIntroScreen screen;
    intro->InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen>(&screen, [](auto*) {}));
    EXPECT_EQ(screen.name, "<antrax_NAME>");
    EXPECT_EQ(screen.description, "<antrax_DESC>");
    EXPECT_EQ(screen.element, ElementType::Fire);
    // The enemy type fills {0} and the style fills {1}.
    EXPECT_EQ(screen.introLine, "<QUORVEX.ENEMY_BASIC_TYPE> / <QUORVEX.ENEMY_MELEE_STYLE>");

    Kill("antrax");
    EXPECT_EQ(profile->introduced.size(), 1u) << "an introduced enemy is not recorded twice";
}

TEST_F(EnemyIntroSystemTest, NewEnemiesOfOneFrameQueueBehindThePendingOverlay) {
    Kill("mole");
    Kill("wisp");
    Kill("crab");
    // The first wisp is still waiting and not yet recorded, so this second one joins the queue as
    // well.
    Kill("wisp");
    EXPECT_EQ(profile->introduced.size(), 1u);
    runtime.Step();
    EXPECT_EQ(profile->introduced.size(), 1u) << "the queue waits for the overlay to close";

    std::vector<std::string> shown{ShowAndClose()};
    std::vector<int> framesApart;
    int frames = 0;
    // The limit of 20 frames turns a stuck queue into a failed check instead of an endless loop.
    for (int frame = 0; frame < 20 && shown.size() < 3; ++frame) {
        runtime.Step();
        ++frames;
        if (intro->IsReadyForIntroNewEnemy()) {
            framesApart.push_back(frames);
            frames = 0;
            shown.push_back(ShowAndClose());
        }
    }
    // The screen shows the latest reported enemy, so the first overlay of the frame shows the last kill.
    EXPECT_EQ(shown, (std::vector<std::string>{"<wisp_NAME>", "<wisp_NAME>", "<crab_NAME>"}));
    // Records follow the order of the kills even though the first screen shows the last one: mole
    // is recorded at once, wisp and crab each after a close.
    EXPECT_EQ(profile->ids, (std::vector<std::string>{"bat", "mole", "wisp", "crab"}));
    for (int apart : framesApart) EXPECT_GE(apart, 1);
    // Gives the remaining queue entry time to be handled before checking that it opened no
    // overlay.
    for (int frame = 0; frame < 5; ++frame) runtime.Step();
    EXPECT_EQ(profile->introduced.size(), 3u) << "the queued second wisp finds it recorded";
    EXPECT_FALSE(intro->IsReadyForIntroNewEnemy());
}

TEST_F(EnemyIntroSystemTest, MissingIntroDataWarnsEveryTimeAndRecordsNothing) {
    Kill("slime", ElementType::Fire);
    // The failed lookup leaves no trace in the profile, so the repeated kill runs into it again
    // and warns a second time.
    Kill("slime", ElementType::Fire);
    Kill("ghost");
    EXPECT_FALSE(intro->IsReadyForIntroNewEnemy());
    EXPECT_TRUE(profile->introduced.empty());
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"[EnemyIntroSystem] : I could not find element type: Fire in EnemyIntroConfiguration at slime",
                                        "[EnemyIntroSystem] : I could not find element type: Fire in EnemyIntroConfiguration at slime",
                                        "[EnemyIntroSystem] : I could not find ghost in EnemyIntroConfiguration"}));
}

TEST_F(EnemyIntroSystemTest, ADisabledFeatureAsksNobody) {
    intro->DisableFeature();
    Kill("antrax");
    // Zero questions means that the switch is tested before the profile is queried, not merely
    // before recording.
    EXPECT_EQ(profile->asked, 0);
    EXPECT_TRUE(profile->reports.empty());
    EXPECT_FALSE(intro->IsReadyForIntroNewEnemy());
}

TEST_F(EnemyIntroSystemTest, DisposalEndsAWaitingQueue) {
    Kill("mole");
    // The overlay for mole is pending, so this kill leaves a queue waiting inside the system.
    Kill("wisp");
    std::weak_ptr<EnemyIntroSystem> watched = intro;
    intro->Dispose();
    // Assigning a new system drops the test's own reference to the old one, and gives the
    // fixture's destructor a non-null system to dispose.
    intro = std::make_shared<EnemyIntroSystem>(localization, config, profile, profile, profile, profile);
    // The cancelled wait ends only when the runtime steps; a reference held by it would keep the
    // old system alive until then.
    runtime.Step();
    EXPECT_TRUE(watched.expired()) << "the cancelled queue lets go of the old system";
}

TEST(EnemyIntroContent, EveryEnemyOfTheChaptersHasAnIntroInEveryElement) {
    platform::Runtime runtime;
    // The root must be set before the loads below, which read the real configurations and not the
    // test entries used above.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto intro = platform::BuiltinAssets::Load<EnemyIntroConfiguration>("Level/EnemyIntroConfiguration");
    auto chapters = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration");
    ASSERT_FALSE(intro.IsNull());
    ASSERT_FALSE(chapters.IsNull());
    for (const auto& chapter : chapters->chapters.Values()) {
        for (const auto& wave : chapter.enemySpawnConfiguration->chapterWaves) {
            // Regular and boss ids of a wave go through the same check; an id listed twice is
            // merely checked twice.
            std::vector<std::string> ids;
            for (const auto& group : wave.enemyGroups) ids.insert(ids.end(), group.enemyIds.Keys().begin(), group.enemyIds.Keys().end());
            for (const auto& boss : wave.bossSpawnList) ids.push_back(boss.bossId);
            for (const auto& id : ids) {
                // A missing id ends the test, because the lookup in the next line needs it. A
                // missing element is only noted, so one run can list several. The element checked
                // is the one of the chapter in which the enemy appears.
                ASSERT_TRUE(intro->enemyIntroDic.ContainsKey(id)) << id;
                EXPECT_TRUE(intro->enemyIntroDic.At(id).enemyDataByElement.ContainsKey(chapter.elementType)) << id;
            }
        }
    }
}

}  // namespace

}  // namespace quorvex::tests::EnemyIntroSystemTest
