/*
 * Drives the hub's evolve page through button names such as "SmallSkill_0" and "EvolveBuyButton",
 * then checks the tooltips, wallets, popups, analytics and active screen that result. The shared
 * fixture wires a real evolve system, wrapped so that a purchase can be made to throw, to
 * recording handlers which answer tooltip, formatting and text requests. Most tests set balances
 * or popup answers first, enter the page, tap a skill to open its tooltip and only then tap the
 * buy button. Simulated time moves only when frames are stepped, so a test can stop in the middle
 * of a purchase and look at the state. Two tests at the end cover the page's lock instead, once
 * through the hub's entry and once on a page built with a fake host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Data/Tooltips/EvolveTooltipTextOnlyRequestData.h"
#include "Game/Evolve/EvolveSystem.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/EvolveScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/State/GameStateMetagame.h"
#include "HubStateWorld.h"
#include "UI/IUIRootService.h"
#include "UI/Tooltips/GameTooltipConfiguration.h"
#include "UI/Tooltips/GameTooltipViews.h"
#include "support/FakeHubPageHost.h"
#include "support/FakeInventory.h"

using namespace hubworld;

namespace quorvex::tests::HubEvolvePageTest {

using TooltipHandler = fakes::Handler<ShowTooltipRequest, ShowTooltipResponse>;
using FormatHandler = fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>;
using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// The real evolve system, with a purchase that can be told to throw once.
class ScriptedEvolve final : public IEvolveSystem {
public:
    explicit ScriptedEvolve(std::shared_ptr<EvolveSystem> real) : _real(std::move(real)) {}
    // One-shot: the next PurchaseSkill call clears it before throwing, so a retry reaches the real
    // system without the test resetting anything.
    bool throwOnNextPurchase = false;
    // Counts calls that reach PurchaseSkill, including the one that throws, so a tap the page
    // ignores shows up as a missing increment.
    int purchases = 0;

    std::optional<BaseEvolveData> GetBaseEvolveConfigEntry(int32_t i, bool s) override { return _real->GetBaseEvolveConfigEntry(i, s); }
    std::optional<SmallSkillsData> GetSmallSkillEntry(int32_t i) override { return _real->GetSmallSkillEntry(i); }
    std::optional<BigSkillsData> GetBigSkillEntry(int32_t i) override { return _real->GetBigSkillEntry(i); }
    int32_t GetEvolveConfigCount(bool s) override { return _real->GetEvolveConfigCount(s); }
    int32_t GetCurrentSmallSkillIndex() override { return _real->GetCurrentSmallSkillIndex(); }
    int32_t GetCurrentBigSkillIndex() override { return _real->GetCurrentBigSkillIndex(); }
    void SetCurrentSmallSkillIndex(int32_t i) override { _real->SetCurrentSmallSkillIndex(i); }
    void SetCurrentBigSkillIndex(int32_t i) override { _real->SetCurrentBigSkillIndex(i); }
    bool CanAffordSkill(int32_t i, bool s) override { return _real->CanAffordSkill(i, s); }
    bool HasRequiredLevel(int32_t i, bool s) override { return _real->HasRequiredLevel(i, s); }
    // Not a coroutine, so the scripted exception leaves the call itself and is not stored in a
    // returned task. The caller therefore meets it before it has anything to await.
    Task<bool> PurchaseSkill(int32_t i, bool s, CancellationToken token) override {
        ++purchases;
        if (throwOnNextPurchase) {
            throwOnNextPurchase = false;
            throw std::runtime_error("the wallet is gone");
        }
        return _real->PurchaseSkill(i, s, std::move(token));
    }
    int32_t GetSkillPrice(int32_t i, bool s) override { return _real->GetSkillPrice(i, s); }
    int32_t GetRequiredLevel(int32_t i, bool s) override { return _real->GetRequiredLevel(i, s); }
    bool IsSkillMaxedOut(bool s) override { return _real->IsSkillMaxedOut(s); }
    bool IsCurrentlyPurchasing() override { return _real->IsCurrentlyPurchasing(); }
    void SetPurchaseInProgress(bool p) override { _real->SetPurchaseInProgress(p); }
    void SetCurrentTooltipContext(bool s) override { _real->SetCurrentTooltipContext(s); }
    bool GetCurrentTooltipIsSmallSkill() override { return _real->GetCurrentTooltipIsSmallSkill(); }
    int32_t GetCurrentTooltipSkillIndex() override { return _real->GetCurrentTooltipSkillIndex(); }

private:
    // Shares the fixture's wallets and player state, so balances and skill indices read through
    // the wrapper are those the real purchase changes.
    std::shared_ptr<EvolveSystem> _real;
};

// Builds a small skill entry in which only price and needed level vary. The fixed texts and the
// added value of 5 are what the tooltip assertions later look for.
SmallSkillsData Small(int32_t price, int32_t neededLevel) {
    SmallSkillsData skill;
    skill.price = price;
    skill.neededLevel = neededLevel;
    skill.descLocXKey = "SMALL.DESC";
    skill.titleLocXKey = "SMALL.TITLE";
    skill.shortPowerupName = "ATK";
    skill.addedValue = 5;
    return skill;
}

// The hub of live chapter 3 with every tutorial step done, its evolve page real over the shipped
// evolve screen and tooltip template; small skills cost 100, 200 and 300 coins (the third needs
// level 5), the big one 40 remnant. Popups are recording states.
struct EvolvePageTest : ::testing::Test, HubStateWorld {
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    std::shared_ptr<EvolveConfiguration> configuration = std::make_shared<EvolveConfiguration>();
    // The evolve system and the hub's services get this same inventory, so both see one balance.
    std::shared_ptr<fakes::Inventory<PlayerWallet>> wallets = std::make_shared<fakes::Inventory<PlayerWallet>>();
    std::shared_ptr<fakes::Publisher<QuestTrackingMessage>> quests = std::make_shared<fakes::Publisher<QuestTrackingMessage>>();
    std::shared_ptr<ScriptedEvolve> evolve;
    std::shared_ptr<GameScreenSystem> gameScreens;
    std::shared_ptr<TooltipHandler> tooltips = std::make_shared<TooltipHandler>();
    std::shared_ptr<FormatHandler> formatting = std::make_shared<FormatHandler>();
    std::shared_ptr<LocalizationHandler> texts = std::make_shared<LocalizationHandler>();
    platform::ObjectRef<GameTooltipConfiguration> tooltipTemplates;
    // Raw pointers to the tooltip copies in the order shown, owned by nobody here. The copies hang
    // under the parent named in the request, so read them while the evolve screen still stands.
    std::vector<platform::GameObject*> shownTooltips;
    // Handed to the game manager and to every page call in the fixture's helpers, so one Cancel in
    // the destructor reaches them all.
    platform::CancellationTokenSource stateToken;
    // Keeps the game manager's task for as long as the fixture lives; the tests never wait for it
    // to finish.
    Task<> running;
    std::shared_ptr<RecordingHub> hub;

    // Everything the hub will use must be in place when this ends, because EnterEvolve starts the
    // game manager straight away. Tests that need other balances or answers change them between
    // construction and the step that reads them.
    explicit EvolvePageTest(int32_t liveChapter = 3) : HubStateWorld(liveChapter) {
        using T = TutorialType;
        tutorial->completed = {T::WelcomeToMeta, T::EvolveComponentTap, T::StoreScreen, T::BuySilverCrate, T::CharacterScreen,
                               T::CharacterEquipStepOne, T::CharacterEquipStepTwo, T::CharacterEquipStepThree, T::CharacterToMeta,
                               T::MetaGoodLuck, T::RookieCalendarEvent, T::LeaderboardTutorial, T::EvolveToMeta};
        // A copy taken now: steps a test later erases from the tutorial's own set stay in this
        // one.
        completedSteps = tutorial->completed;
        configuration->evolveEntries.Set(0, Small(100, 1));
        configuration->evolveEntries.Set(1, Small(200, 1));
        configuration->evolveEntries.Set(2, Small(300, 5));
        BigSkillsData big;
        big.price = 40;
        big.neededLevel = 1;
        big.descLocXKey = "BIG.DESC";
        big.headerLocXKey = "BIG.HEADER";
        configuration->evolveBigEntries.Set(0, big);
        // 150 coins pay for the first skill (100) but leave 50, too little for the second (200),
        // so one purchase leads straight to the out-of-coins case. Zero remnant puts the big
        // skill's 40 out of reach.
        SetWallets(150, 0);
        // Level 1 meets the first two small skills and the big one, and fails only the third,
        // which needs 5.
        playerState->UpdatePlayerLevel(1, 0);
        // The aliasing constructor points at the chapter handlers while sharing ownership of the
        // whole player state, so the handlers cannot outlive the object they belong to. The one
        // object then fills four parameters of the evolve system.
        auto chapters = std::shared_ptr<PlayerStateChapterHandlers>(playerState, &playerState->Chapters());
        auto real = std::make_shared<EvolveSystem>(platform::ObjectRef<EvolveConfiguration>(configuration), playerState, wallets, quests,
                                                   chapters, chapters, chapters, chapters);
        evolve = std::make_shared<ScriptedEvolve>(real);
        gameScreens = std::make_shared<GameScreenSystem>(platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"),
                                                         nullptr, nullptr, sounds, nullptr, nullptr, texts, nullptr, Resolve<IUIRootService>());
        tooltipTemplates = platform::BuiltinAssets::Load<GameTooltipConfiguration>("UI/Tooltips/GameTooltipConfiguration");
        // The tooltip as the tooltip system makes it: the template's copy under the node's anchor.
        tooltips->answer = [this](const ShowTooltipRequest& request) {
            const GameTooltipViewBase* original = tooltipTemplates->_templatesDictionary.At(request.tooltipViewInfo.tooltipTemplateType).Get();
            GameTooltipViewBase* view = platform::Instantiate(original, request.customParent.Get(), false);
            view->ResolveRequestData(request.requestData);
            shownTooltips.push_back(view->gameObject());
            ShowTooltipResponse response;
            response.appearTask = Task<>::Completed();
            response.tooltipObject = view->gameObject();
            platform::ObjectRef<platform::GameObject> shown(view->gameObject());
            // Hiding only deactivates the copy and does not destroy it. The reference is looked up
            // again at that moment because the tooltip may already be gone together with its
            // parent.
            response.hideBubbleMethod = [shown] {
                if (auto* object = shown.Get()) object->SetActive(false);
                return Task<>::Completed();
            };
            return response;
        };
        // The prefix tells which currency was asked for: 100 coins become "c100", and 40 remnant
        // become "r40".
        formatting->answer = [](const ResourceFormatRequest& request) {
            return ResourceFormatResponse{(request.type == ResourceType::Coins ? "c" : "r") + std::to_string(request.amount)};
        };
        // Echoes the key, so an assertion proves which key was requested. The level text is the
        // exception: it carries a placeholder, so that filling in the number can be checked too.
        texts->answer = [](const LocalizedStringRequest& request) {
            if (request.key == "EVOLVE.LEVEL.REQUIRED") return LocalizedStringResponse{"Level {0} needed"};
            return LocalizedStringResponse{"text of " + request.key};
        };
        hubTutorial = tutorial;
        realHubs = true;
        // Puts the fixture's doubles into the services of the game state. It captures this and
        // reads the members when it is called, so they must be set by then.
        addServices = [this](GameStateMetagameServices& s) {
            s._evolveSystem = evolve;
            s._gameScreenSystem = gameScreens;
            s._tooltipHandler = tooltips;
            s._resourceFormattingHandler = formatting;
            s._localizedStringHandler = texts;
            s._analyticsHandler = gameAnalytics;
            s._playerInventorySystem = wallets;
        };
    }
    ~EvolvePageTest() override {
        // Cancel comes first and the frames after it, so that work waiting on the token can unwind
        // while the fixture's members still exist. The screen system is disposed last, once those
        // frames have run.
        stateToken.Cancel();
        Frames(3);
        if (gameScreens) gameScreens->Dispose();
    }

    // Replaces both wallet objects instead of adjusting amounts, so a pointer taken to an earlier
    // wallet would go on showing the old balance. The tests call it before entering the page.
    void SetWallets(int64_t coins, int64_t remnant) {
        auto changes = Resolve<platform::IPublisher<CurrencyChangedMessage>>();
        wallets->wallets[ResourceType::Coins] = std::make_shared<PlayerWallet>(coins, ResourceType::Coins, changes, "", nullptr, 1'000'000);
        wallets->wallets[ResourceType::Remnant] =
            std::make_shared<PlayerWallet>(remnant, ResourceType::Remnant, changes, "", nullptr, 1'000'000);
    }
    template <typename T>
    T Finish(Task<T> task, int frames = 200) {
        // With the default 200 frames of 0.05 this allows 10 simulated seconds. A task that is
        // already complete takes no step at all.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        EXPECT_TRUE(task.IsCompleted());
        // A task that ran out of frames has failed the expectation above and yields a default
        // value, because its result cannot be read yet. GetResult rethrows what the task threw, so
        // a call expected to throw must not go through here.
        if constexpr (!std::is_void_v<T>) return task.IsCompleted() ? task.GetResult() : T{};
        else if (task.IsCompleted()) task.GetResult();
    }
    // The hub at its loop under the game manager, then on its evolve page.
    void EnterEvolve() {
        running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(GameStateMetagameContext{}, stateToken.Token());
        ASSERT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        hub = hubs.back();
        // Set before the switch, since the switch is what brings up the page. The assertions in
        // this helper leave only the helper, not the test that called it.
        hub->realEvolvePage = true;
        ASSERT_TRUE(Finish(hub->SwitchToScreen(ActiveScreen::Evolve, stateToken.Token())));
        Frames(2);
        ASSERT_NE(hub->evolveScreen(), nullptr);
    }
    // Runs one button press to its end and gives two more frames for its effects to settle. The
    // result is true when the press made the hub leave the page, as the shop and trials choices
    // do, and false for a purchase that stays on it.
    bool Tap(const std::string& button) {
        const bool switched = Finish(hub->evolvePage().ProcessInput(button, stateToken.Token()));
        Frames(2);
        return switched;
    }
    // Needs the evolve screen to be open: the pointer to it is not checked, and it is null once
    // the hub has moved to another page.
    EvolveSkillComponent* Node(int32_t index, bool isSmall = true) const { return hub->evolveScreen()->GetSkillComponent(index, isSmall); }
    bool PipShown(int32_t index, bool isSmall = true) const { return Node(index, isSmall)->_redPip->activeSelf(); }
    platform::GameObject* LastTooltip() const { return shownTooltips.empty() ? nullptr : shownTooltips.back(); }
    // The search includes inactive children, so a hidden button is still found and its activeSelf
    // can be checked. A tooltip must have been shown before, since LastTooltip is null until then.
    EvolveButtonComponent* BuyButton() const { return LastTooltip()->FindInChildren<EvolveButtonComponent>(true); }
    EvolveLevelRequiredComponent* LevelLabel() const { return LastTooltip()->FindInChildren<EvolveLevelRequiredComponent>(true); }
    int64_t Coins() const { return wallets->Of(ResourceType::Coins).GetTotalAmount(); }
    // Gives null when the last request carried another kind of data, which is why callers check it
    // first. At least one tooltip request must exist.
    const EvolveTooltipTextOnlyRequestData* LastTexts() const {
        return dynamic_cast<const EvolveTooltipTextOnlyRequestData*>(tooltips->requests.back().requestData.get());
    }
};

TEST_F(EvolvePageTest, BuyingTheCurrentSmallSkillSpendsReportsAndMovesThePipThenTheNextOneOpensTheCoinPopup) {
    EnterEvolve();
    EXPECT_TRUE(PipShown(0)) << "150 coins buy the first skill";
    EXPECT_FALSE(hub->vanScreen()->gameObject()->activeSelf()) << "the van hides behind the tree";

    // The buy button's name carries no skill index, so the node has to be tapped first to select
    // what will be bought.
    Tap("SmallSkill_0");
    ASSERT_EQ(tooltips->requests.size(), 1u);
    const ShowTooltipRequest& request = tooltips->requests.back();
    EXPECT_EQ(std::any_cast<std::string>(request.tooltipContext), "Skill_0");
    EXPECT_EQ(request.layer, 1);
    EXPECT_FALSE(request.flipX) << "the first node sits on the left";
    const EvolveTooltipTextOnlyRequestData* shown = LastTexts();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->skillTitle, "text of SMALL.TITLE");
    EXPECT_EQ(shown->topTypeText, "ATK");
    EXPECT_EQ(shown->topValueText, "5");
    EXPECT_EQ(shown->skillDescription, "text of SMALL.DESC");
    ASSERT_TRUE(BuyButton()->gameObject()->activeSelf());
    EXPECT_EQ(BuyButton()->_buttonText->text(), "c100");
    EXPECT_EQ(BuyButton()->_buyText->text(), "<sprite=1> x");
    EXPECT_TRUE(BuyButton()->_redPip->activeSelf());

    // False because the hub stays on the evolve page. The price of 100 comes off the 150 coins,
    // leaving 50, and the current index moves from 0 to 1.
    EXPECT_FALSE(Tap("EvolveBuyButton"));
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(evolve->GetCurrentSmallSkillIndex(), 1);
    ASSERT_FALSE(gameAnalytics->requests.empty());
    EXPECT_EQ(gameAnalytics->requests.back().eventName, "evolve_aquired");
    EXPECT_EQ(std::any_cast<std::string>(gameAnalytics->requests.back().eventProperties.at("evolve_skill_type")), "evolve_small_skill");
    ASSERT_EQ(quests->published.size(), 1u);
    EXPECT_EQ(quests->published[0].eventType, QuestTrackingMessage::QuestEventType::SmallEvolutionUnlocked);
    EXPECT_FALSE(PipShown(0));
    EXPECT_FALSE(PipShown(1)) << "50 coins do not buy the 200 of the next skill";
    EXPECT_FALSE(evolve->IsCurrentlyPurchasing());

    // The popup's "GoToShop": the store, and the van stays hidden.
    popups->onOpen = [](const PopupRecorder::Push& push) {
        if (auto* context = std::any_cast<GameStateEvolveOutOfResourceContext>(&push.context)) *context->shouldGoToStore = true;
    };
    Tap("SmallSkill_1");
    EXPECT_TRUE(Tap("EvolveBuyButton"));
    const auto* popup = popups->Last<GameStateEvolveOutOfResourceContext>("GameStateEvolveOutOfResource");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isMissingCoins);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Store);
    EXPECT_EQ(hub->evolveScreen(), nullptr) << "the page's screen is disposed";
    EXPECT_FALSE(hub->vanScreen()->gameObject()->activeSelf());
    // Leaving through the popup must release the purchase flag as well, or the next buy tap would
    // be ignored. The coins stay at 50 since nothing was bought.
    EXPECT_FALSE(evolve->IsCurrentlyPurchasing());
    EXPECT_EQ(Coins(), 50);
}

TEST_F(EvolvePageTest, ANodeThatIsNotTheCurrentOneOpensItsTooltipWithoutABuyButton) {
    // With 1000 coins every small skill is affordable, so a hidden buy button can only come from
    // the node's position or level, not from its price.
    SetWallets(1000, 0);
    EnterEvolve();
    // Index 1 is ahead of the current index 0, yet its needed level of 1 is met, so neither the
    // button nor the level label appears.
    Tap("SmallSkill_1");
    ASSERT_NE(LastTooltip(), nullptr);
    EXPECT_FALSE(BuyButton()->gameObject()->activeSelf());
    EXPECT_FALSE(LevelLabel()->gameObject()->activeSelf());
    EXPECT_TRUE(tooltips->requests.back().flipX) << "the second node sits on the right";

    // Too low a level shows the level label, through the tolerant format.
    Tap("SmallSkill_2");
    EXPECT_FALSE(BuyButton()->gameObject()->activeSelf());
    ASSERT_TRUE(LevelLabel()->gameObject()->activeSelf());
    EXPECT_EQ(LevelLabel()->_evolveLevelReqText->text(), "Level 5 needed");

    // A broken remote format shows as it stands.
    texts->answer = [](const LocalizedStringRequest& request) {
        return LocalizedStringResponse{request.key == "EVOLVE.LEVEL.REQUIRED" ? "Level {1} needed" : request.key};
    };
    Tap("SmallSkill_2");
    EXPECT_EQ(LevelLabel()->_evolveLevelReqText->text(), "Level {1} needed");

    // A name whose index the tree has no node for opens nothing.
    const size_t before = tooltips->requests.size();
    Tap("SmallSkill_99");
    Tap("BigSkill_x");
    EXPECT_EQ(tooltips->requests.size(), before);
}

// Pairs the live chapter the hub starts with and the screen expected after the popup's trials
// choice.
struct RemnantCase {
    int32_t liveChapter;
    ActiveScreen after;
};

struct EvolveRemnantTest : EvolvePageTest, ::testing::WithParamInterface<RemnantCase> {
    // The parameter is already readable during construction, which is needed here because the base
    // fixture takes the live chapter in its constructor.
    EvolveRemnantTest() : EvolvePageTest(GetParam().liveChapter) {}
};

TEST_P(EvolveRemnantTest, TooLittleRemnantOpensThePopupForRemnantAndItsTrialsChoiceFollowsTheLiveChapter) {
    // Both cases answer the popup the same way, so a different final screen can only come from the
    // live chapter.
    popups->onOpen = [](const PopupRecorder::Push& push) {
        if (auto* context = std::any_cast<GameStateEvolveOutOfResourceContext>(&push.context)) *context->shouldGoToTrials = true;
    };
    EnterEvolve();
    Tap("BigSkill_0");
    ASSERT_NE(LastTexts(), nullptr);
    // A big skill puts its header in the top line and leaves the title empty, unlike a small
    // skill, which shows its short name and added value there.
    EXPECT_EQ(LastTexts()->topTypeText, "text of BIG.HEADER");
    EXPECT_EQ(LastTexts()->skillTitle, "");
    EXPECT_TRUE(tooltips->requests.back().shouldHideTitleAndValueText);
    EXPECT_FALSE(tooltips->requests.back().flipX);
    EXPECT_EQ(BuyButton()->_buttonText->text(), "r40");
    EXPECT_EQ(BuyButton()->_buyText->text(), "<sprite=16> x");
    // No pip, since the wallet holds 0 remnant against a price of 40. The button itself is still
    // shown, and tapping it is what opens the popup.
    EXPECT_FALSE(BuyButton()->_redPip->activeSelf());
    EXPECT_TRUE(Tap("EvolveBuyButton"));
    const auto* popup = popups->Last<GameStateEvolveOutOfResourceContext>("GameStateEvolveOutOfResource");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isMissingCoins);
    EXPECT_EQ(hub->activeScreen(), GetParam().after);
    EXPECT_TRUE(hub->vanScreen()->gameObject()->activeSelf()) << "a page other than the store shows the van again";
    EXPECT_FALSE(evolve->IsCurrentlyPurchasing());
}

// The values sit on both sides of the boundary: the trials choice falls back to the meta screen in
// chapter 2 and opens the trials in chapter 3.
INSTANTIATE_TEST_SUITE_P(LiveChapters, EvolveRemnantTest,
                         ::testing::Values(RemnantCase{2, ActiveScreen::Meta}, RemnantCase{3, ActiveScreen::Trials}));

TEST_F(EvolvePageTest, ASecondBuyTapWhileAPurchaseRunsIsIgnoredAndAThrowingPurchaseLeavesTheNextOnePossible) {
    SetWallets(1000, 0);
    EnterEvolve();
    Tap("SmallSkill_0");
    evolve->throwOnNextPurchase = true;
    // Called directly and not through Tap, whose Finish would read the result and rethrow inside
    // the helper before the state could be checked.
    auto thrown = hub->evolvePage().ProcessInput("EvolveBuyButton", stateToken.Token());
    Frames(2);
    ASSERT_TRUE(thrown.IsCompleted());
    EXPECT_THROW(thrown.GetResult(), std::runtime_error);
    EXPECT_FALSE(evolve->IsCurrentlyPurchasing()) << "the flag is cleared on the way out of the throw";
    EXPECT_EQ(Coins(), 1000);

    // The tooltip is not opened again, so this also shows that the selected skill survives the
    // failed purchase.
    auto first = hub->evolvePage().ProcessInput("EvolveBuyButton", stateToken.Token());
    // A single step starts the purchase without letting it finish, which leaves the window in
    // which the second tap must be refused.
    runtime.Step(0.05);
    ASSERT_FALSE(first.IsCompleted()) << "the acquisition still plays";
    EXPECT_TRUE(evolve->IsCurrentlyPurchasing());
    auto second = hub->evolvePage().ProcessInput("EvolveBuyButton", stateToken.Token());
    // Only one frame is allowed: the ignored tap has to return at once and must not wait for the
    // first purchase to end.
    EXPECT_FALSE(Finish(std::move(second), 1));
    EXPECT_FALSE(Finish(std::move(first)));
    EXPECT_EQ(evolve->purchases, 2) << "the throw and the first tap; the second tap bought nothing";
    // One price of 100 is taken from 1000. The remaining 900 covers the next skill's 200, hence
    // the pip on node 1.
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(evolve->GetCurrentSmallSkillIndex(), 1);
    EXPECT_TRUE(PipShown(1));
}

TEST_F(EvolvePageTest, TheHubsEntryOnMapOneChapterTwoLeavesEvolveLocked) {
    // The fixture marks this step as done, and that alone would unlock the page, so it is taken
    // out before the hub starts.
    tutorial->completed.erase(TutorialType::EvolveComponentTap);
    // The profile writes itself back when it is disposed.
    playerState->Dispose();
    // The record is edited after the dispose and before the new profile is made; in the other
    // order the write-back could replace these values. The 1 stored here is what the assertion
    // below calls chapter 2.
    storage->record->currentLiveChapter = 1;
    storage->record->currentSelectedChapter = 1;
    MakeProfile();
    // EnterEvolve is not used, because the lock is to be read as the hub's entry leaves it,
    // without a switch to the page.
    running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(GameStateMetagameContext{}, stateToken.Token());
    ASSERT_TRUE(RunUntilPass(1));
    hub = hubs.back();
    ASSERT_FALSE(hub->isEvolveUnlocked());
    EXPECT_TRUE(hub->IsEvolveLocked()) << "map 1, chapter 2";
}

// The page alone: its lock reads only the live chapter and the hub tutorial.
TEST(EvolvePageAlone, EvolveStaysLockedOnMapOneChapterTwoUntilTheTapStepOrChapterThreeAndThenForTheVisit) {
    auto tutorial = std::make_shared<RecordingTutorial>(std::make_shared<std::vector<std::string>>());
    auto liveMap = std::make_shared<LiveMapHandler>();
    liveMap->answer = [](const PlayerStateGetCurrentLiveMapAndChapterRequest&) {
        return PlayerStateGetCurrentLiveMapAndChapterResponse{1, 2, ""};
    };
    support::FakeHubPageHost host;
    host.tutorial = tutorial;
    // Forwards to the recorder at call time, so steps inserted or erased later in the test are
    // seen without touching the host again.
    host.stepCompleted = [tutorial](TutorialType type) { return tutorial->IsTutorialCompleted(type); };
    HubEvolvePage::Dependencies dependencies;
    // Only this dependency is filled in, so the test must stay with the lock calls, which need
    // nothing else.
    dependencies.liveMapAndChapterHandler = liveMap;
    HubEvolvePage page(std::move(dependencies), host);

    ASSERT_FALSE(page.isUnlocked());
    EXPECT_TRUE(page.IsLocked()) << "map 1, chapter 2";
    liveMap->answer = [](const PlayerStateGetCurrentLiveMapAndChapterRequest&) { return PlayerStateGetCurrentLiveMapAndChapterResponse{1, 3, ""}; };
    // IsLocked is more than a query: finding the page open also records it as unlocked. That is
    // why going back to chapter 2 below still gives an unlocked page.
    EXPECT_FALSE(page.IsLocked()) << "map 1, chapter 3";
    liveMap->answer = [](const PlayerStateGetCurrentLiveMapAndChapterRequest&) { return PlayerStateGetCurrentLiveMapAndChapterResponse{1, 2, ""}; };
    EXPECT_FALSE(page.IsLocked()) << "once unlocked, unlocked for the visit";

    // Clears the remembered unlock, so the condition is worked out afresh. Without it the checks
    // that follow would pass on the earlier result from chapter 3.
    page.SetUnlocked(false);
    EXPECT_TRUE(page.IsLocked());
    page.SetUnlocked(false);
    tutorial->completed.insert(TutorialType::EvolveComponentTap);
    EXPECT_FALSE(page.IsLocked()) << "the tap step done";
    // The check just above has remembered the unlock again. Clearing it and erasing the step, with
    // the live chapter still 2, leaves the disabled tutorial as the only reason for the page to
    // open.
    page.SetUnlocked(false);
    tutorial->completed.erase(TutorialType::EvolveComponentTap);
    tutorial->enabled = false;
    EXPECT_FALSE(page.IsLocked()) << "with the hub tutorial off nothing is locked";
}

}  // namespace quorvex::tests::HubEvolvePageTest
