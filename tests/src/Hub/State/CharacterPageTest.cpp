/*
 * Tests the hub's character page by building it under a fake hub, pressing its buttons by name and
 * reading the outcome from the screen, the profile and recorded calls. A press goes into the
 * page's ProcessInput; when the page pushes a popup, a scripted one writes the player's answer
 * into the shared context, and the page acts on it once the popup has closed. Hub, popups and
 * tutorial append to one call list, so their order can be compared. A popup's script has to be set
 * before the press that opens it, and gear has to be owned before entry to be shown on entry.
 * Longer scenarios are fixture tests, while button behaviour is a table of rows run by one
 * parameterised test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/TaskCompletionSource.h"

#include "Game/Character/CharacterSystem.h"
#include "Game/GearMerge/GameStateGearInfo.h"
#include "Game/GearMerge/GameStateMergeGear.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "Game/Screens/GameScreenSystem.h"
#include "Hub/Screens/CharacterScreen.h"
#include "Hub/State/HubCharacterPage.h"
#include "HubStateWorld.h"
#include "UI/UIRootService.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeDataSource.h"
#include "support/FakeHubPageHost.h"

using namespace hubworld;

namespace quorvex::tests::CharacterPageTest {

using LocalizationHandler = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;
using ResourcesHandler = fakes::Handler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>;
using DuplicatesHandler = fakes::Handler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>;

// Lets a check walk the category tabs one by one, so that it also sees a tab that was wrongly left
// highlighted.
constexpr GearType AllTypes[] = {GearType::Headwear, GearType::Eyewear,  GearType::Chestwear, GearType::Handwear,
                                 GearType::Legwear,  GearType::Footwear, GearType::Weapon};

// Health and attack totals that differ, whatever is worn.
class FixedStats final : public ICharacterStatsRequests {
public:
    // Two distinct values make a swap of the two texts visible: "250/40" would turn into "40/250".
    GetCharacterStatResponse Invoke(const GetCharacterStatRequest& request) override {
        return {request.powerupId == PowerupId::MaxHealth ? 250.0f : request.powerupId == PowerupId::Attack ? 40.0f : 0.0f};
    }
    SetCharacterStatDebugResponse Invoke(const SetCharacterStatDebugRequest&) override { return {}; }
    UpdateDebugModeForStatsResponse Invoke(const UpdateDebugModeForStatsRequest&) override { return {}; }
};

// The profile's gear with a picture each, loaded at once unless a load is held back; the gear
// objects of the figure are recorded as they load.
class PageGearAssets final : public IGearAssetsSystem {
public:
    // Read again at each listing, so gear added or removed later shows up in the next one. It must
    // be set before the first listing, because it is dereferenced unchecked.
    std::shared_ptr<PlayerStateSystem> profile;
    // Empty means that picture loads finish at once. A test that wants to act in the middle of a
    // load emplaces a source before entering the page and completes it later.
    std::optional<platform::TaskCompletionSource<>> loading;
    // One "id type" line per figure load, in call order, for example "h1 Headwear". Tests compare
    // the whole list or its size to tell whether the figure was redrawn.
    std::vector<std::string> loads;
    // Copied into each loaded asset whatever its slot, so it is up to the code under test to heed
    // it for headwear alone.
    bool headwearHidesHair = true;
    // How often the owned gear was listed, and a mark a test sets.
    int listings = 0;
    // Copying the count here after the arrangement lets a check prove that a press caused no
    // further listing, by comparing the two numbers.
    int listingsMark = 0;

    // Creates a sprite on first request and gives back the same one for the same name afterwards.
    // The map owns it, so the raw pointer is good for as long as this object lives.
    platform::Sprite* Picture(const std::string& name) {
        auto& sprite = _sprites[name];
        if (!sprite) sprite = std::make_shared<platform::Sprite>(name, platform::Rect{0, 0, 64, 64});
        return sprite.get();
    }
    // Rebuilds one member and returns a reference to it, so what an earlier caller still refers to
    // changes with the next call.
    const RewardGearLoadedAssets& GetOwnedRewardGearLoadedAssets() override {
        ++listings;
        _loaded = RewardGearLoadedAssets{};
        for (const PlayerStateGearData& gear : profile->GetGearData()) _loaded.TryAdd(gear, Picture("picture " + gear.id));
        return _loaded;
    }
    // The source is awaited only if it is set. Once completed it no longer holds anything back,
    // even though the optional stays filled.
    Task<> TryLoadOwnedRewardGearAssetsAsync(CancellationToken) override {
        if (loading) co_await loading->GetTask();
    }
    Task<> LoadOwnedRewardGearBundles(CancellationToken) override { return Task<>::Completed(); }
    // Completes at once, so the order of entries in the load list is the order in which the loads
    // were asked for.
    Task<LoadedGearAsset> LoadGearAsset(std::string uniqueGearId, std::string gearType, bool, CancellationToken) override {
        loads.push_back(uniqueGearId + " " + gearType);
        LoadedGearAsset asset;
        asset.sprites = std::vector<platform::ObjectRef<platform::Sprite>>{Picture("figure " + uniqueGearId)};
        asset.isHairDisabled = headwearHidesHair;
        return Task<LoadedGearAsset>::FromResult(asset);
    }
    Task<platform::ObjectRef<platform::Sprite>> LoadGearSpriteForPreview(std::string, std::string, std::string, std::string,
                                                                        CancellationToken) override {
        return Task<platform::ObjectRef<platform::Sprite>>::FromResult({});
    }
    void PopulateOwnedGearAssets() override {}
    void UpdateGearDictionaries() override {}
    void RemoveGearFromOwnedGearAssets(const std::string&) override {}
    // Looks only at whether a source is present, so it stays false after that source has been
    // completed.
    bool AreAllOwnedRewardGearAssetsLoaded() override { return !loading.has_value(); }

private:
    RewardGearLoadedAssets _loaded;
    std::map<std::string, std::shared_ptr<platform::Sprite>> _sprites;
};

// A popup above the hub: hands its context to the script, then ends.
template <typename TContext>
class ScriptedPopup final : public GameStateBase<TContext> {
public:
    ScriptedPopup(std::function<void(const TContext&)> script, CallLog log, std::string name)
        : _script(std::move(script)), _log(std::move(log)), _name(std::move(name)) {}

protected:
    // The script runs synchronously between the two log lines. Whatever it writes through the
    // context is therefore in place before the page learns that the popup ended, and "closed"
    // comes before anything the page logs in response.
    Task<> OnRun(CancellationToken) override {
        _log->push_back("open " + _name);
        if (_script) _script(this->context());
        _log->push_back("closed " + _name);
        return Task<>::Completed();
    }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::function<void(const TContext&)> _script;
    CallLog _log;
    std::string _name;
};

// The hub's game manager as far as the character page uses it: the gear and merge popups.
class GearPopups final : public IGameManager {
public:
    explicit GearPopups(CallLog log) : _log(std::move(log)) {}
    // Contexts are copied in before the script runs, so even a popup without a script leaves a
    // record of what the page passed to it.
    std::vector<GameStateGearInfoContext> gearInfos;
    std::vector<GameStateMergeGearContext> merges;
    // Optional. When it is empty the popup opens and closes with the answers the page put in the
    // context, which is an outcome of its own: for an equipped gear the page then takes it off.
    std::function<void(const GameStateGearInfoContext&)> gearInfo;
    std::function<void(const GameStateMergeGearContext&)> merge;
    std::string GetBreadcrumbs() const override { return {}; }
    std::string GetCurrentState() const override { return "GameStateMetagame"; }
    bool IsCurrentOriginatingFromStateByName(const std::string&) const override { return false; }

protected:
    Task<> StartWithStateCore(GameStateRequest, CancellationToken) override { return Task<>::Completed(); }
    // Builds the popup that matches the requested state and hands it to the request's own run
    // function, which supplies the context. The state name doubles as the name in the log, as in
    // "closed GameStateGearInfo".
    Task<> EnqueuePushStateCore(GameStateRequest request, CancellationToken token) override {
        if (request.stateName == "GameStateGearInfo") {
            // Captures this, so the manager has to outlive the popup it starts.
            auto script = [this](const GameStateGearInfoContext& context) {
                gearInfos.push_back(context);
                if (gearInfo) gearInfo(context);
            };
            return request.run(std::make_shared<ScriptedPopup<GameStateGearInfoContext>>(script, _log, request.stateName), std::move(token));
        }
        // Any other state name is treated as the merge popup. A page that pushes a third kind of
        // state needs its own branch here, as the context type would not match.
        auto script = [this](const GameStateMergeGearContext& context) {
            merges.push_back(context);
            if (merge) merge(context);
        };
        return request.run(std::make_shared<ScriptedPopup<GameStateMergeGearContext>>(script, _log, request.stateName), std::move(token));
    }
    void EnqueueSwitchStateCore(GameStateRequest) override {}

private:
    CallLog _log;
};

// The character page alone, built from its own dependencies under a fake hub: the real character
// system, the shipped screen and tile, and a real profile; gear pictures, popups and the all-Rare
// secret are scripted or recorded. The popups, the tutorial and the hub's moves log in one list.
struct CharacterPageWorld {
    // Declared first and so destroyed last, after the members whose tasks and objects it steps.
    platform::Runtime runtime;
    GameLoggerCapture logs;
    support::FakeHubPageHost host;
    // An owning-nothing shared pointer aimed at the host's call list, so that the host, the popups
    // and the tutorial write into the same vector. The host has to be declared before it, and the
    // manager and tutorial after it, since both copy it when they are initialised.
    CallLog log{std::shared_ptr<void>(), &host.calls};
    std::shared_ptr<support::MemoryProfileStorage> storage = std::make_shared<support::MemoryProfileStorage>();
    std::shared_ptr<support::ProfileServices> profileServices = std::make_shared<support::ProfileServices>();
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<PlayerStateSystem> playerState;
    std::shared_ptr<PageGearAssets> assets = std::make_shared<PageGearAssets>();
    // Each gear model's slot, as the data tables give it.
    std::shared_ptr<fakes::DataTable<std::string, GearData>> models =
        std::make_shared<fakes::DataTable<std::string, GearData>>();
    std::shared_ptr<GearPopups> manager = std::make_shared<GearPopups>(log);
    std::shared_ptr<LocalizationHandler> localization = std::make_shared<LocalizationHandler>();
    std::shared_ptr<ResourcesHandler> coins = std::make_shared<ResourcesHandler>();
    std::shared_ptr<DuplicatesHandler> duplicates = std::make_shared<DuplicatesHandler>();
    std::shared_ptr<GearLevelsConfiguration> levels = std::make_shared<GearLevelsConfiguration>();
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    std::shared_ptr<CharacterSystem> character;
    std::shared_ptr<GameScreenSystem> gameScreens;
    std::vector<int32_t> secrets;
    std::unique_ptr<HubCharacterPage> page;
    // Passed with button presses and equip updates, while the other token belongs to the page's
    // entry. They are separate so that each can be cancelled by itself.
    platform::CancellationTokenSource stateToken;
    platform::CancellationTokenSource pageToken;
    // Tells the parameterised test that an arrangement has already entered the page, so that it is
    // not entered a second time.
    bool entered = false;
    // The sort label and the order after each press.
    std::vector<std::string> sortings;

    CharacterPageWorld() {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        playerState = support::PlayerStateOver(storage, profileServices, chapters);
        assets->profile = playerState;
        // The exclamation mark shows that a text went through localization and was not the bare
        // key. The level text is a format instead, so level 3 reads "Lv 3".
        localization->answer = [](const LocalizedStringRequest& request) {
            return LocalizedStringResponse{request.key == "LEVEL.GEAR.REWARD" ? "Lv {0}" : request.key + "!"};
        };
        // Ample coins, and ample duplicates below, keep upgrades affordable, so that the arrow
        // test can block one by level alone.
        coins->response.coins = 1'000'000;
        duplicates->response.amount = 100;
        CharacterSystem::Dependencies d;
        d.characterStatsRequests = std::make_shared<FixedStats>();
        d.playerStateSystem = playerState;
        d.getResources = coins;
        d.getGearDuplicates = duplicates;
        d.gearLevelsConfiguration = levels;
        d.gearAssetsSystem = assets;
        // Points at the gear handlers inside the player state but shares ownership of the whole
        // state, so the handlers cannot outlive the object they are part of. The same pointer
        // serves three dependencies, which therefore see the same equipped gear.
        auto gear = std::shared_ptr<PlayerStateGearHandlers>(playerState, &playerState->Gear());
        d.updateEquippedGear = gear;
        d.getEquippedGearId = gear;
        d.getSpecificGear = gear;
        // Shares ownership of the player state in the same way as the gear handlers above.
        d.getSecrets = std::shared_ptr<PlayerStateChapterHandlers>(playerState, &playerState->Chapters());
        // Records the id and completes at once, so a test can compare the whole list and catch a
        // secret that is presented twice.
        d.pushSecretFound = [this](int32_t secretId, CancellationToken) {
            secrets.push_back(secretId);
            return Task<>::Completed();
        };
        character = std::make_shared<CharacterSystem>(std::move(d));
        gameScreens = std::make_shared<GameScreenSystem>(
            platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"), nullptr, nullptr,
            nullptr, nullptr, nullptr, localization, nullptr, std::make_shared<UIRootService>(nullptr));
        const platform::ObjectRef<platform::GameObject> tile = platform::BuiltinAssets::Load<platform::GameObject>("Metagame/Screens/CharacterGearTile");
        HubCharacterPage::Dependencies deps;
        deps.gameManager = manager;
        deps.gameScreenSystem = gameScreens;
        deps.characterSystem = character;
        deps.gearAssetsSystem = assets;
        deps.gearDataSource = models;
        deps.localizedStringHandler = localization;
        deps.rewardGearComponentPrefab = tile->GetComponent<RewardGearComponent>();
        page = std::make_unique<HubCharacterPage>(std::move(deps), host);
        // The hub answers a tutorial step from its tutorial, which is switched off.
        host.tutorial = tutorial;
        host.stepCompleted = [this](TutorialType type) { return tutorial->IsTutorialCompleted(type); };
        tutorial->enabled = false;
    }
    ~CharacterPageWorld() {
        // Order matters in this teardown. Cancelling first and stepping two frames lets tasks in
        // flight notice the cancellation while the page they use still exists. Only then do the
        // page and the screens go, a last step clears what they left for the end of the frame, and
        // the profile is disposed after its users.
        pageToken.Cancel();
        stateToken.Cancel();
        Frames(2);
        page.reset();
        gameScreens->Dispose();
        runtime.Step();
        playerState->Dispose();
    }

    // A gear of the profile; with `equipped` it also fills the slot its model names.
    PlayerStateGearData Own(const std::string& id, const std::string& model, const std::string& slot, const std::string& rarity = "common",
                            int32_t level = 1, bool equipped = false) {
        // The row links the model to its slot. Owning a second gear of the same model just writes
        // the row again, so both calls should name the same slot.
        models->rows[model] = GearData{model, slot, {}, {}};
        // Only Common and Rare get level data. A test that uses another rarity has to extend this
        // list.
        GearLevelsData table;
        for (GearRarityType r : {GearRarityType::Common, GearRarityType::Rare}) table.gearLevels.Set(r, BaseGearLevelsData{});
        levels->gearLevelDatas.Set(model, table);
        PlayerStateGearData gear = playerState->AddGearData({id, model, rarity, slot, "fire", level, false, 0});
        // Writes the profile directly, not through the page, so a page that is already open does
        // not react to it.
        if (equipped) playerState->Gear().UpdateEquippedGearId(GearItemHelper::FromStringToEnumGearType(slot), id);
        return gear;
    }
    std::string EquippedId(GearType type) { return playerState->Gear().GetEquippedGearId(type).value_or("none"); }

    // Runs the entry to its end, so tiles and figure are in place on return. A failed ASSERT in
    // here ends only this helper and the calling test goes on.
    void EnterPage() {
        entered = true;
        Await(page->Enter(pageToken.Token()));
        ASSERT_NE(Screen(), nullptr);
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
    bool LogHas(const std::string& line) const { return std::find(log->begin(), log->end(), line) != log->end(); }
    // Counts exact lines, so a test can demand that something happened once, or not at all.
    size_t LogCount(const std::string& line) const { return std::count(log->begin(), log->end(), line); }
    // The page's asks to leave for another page.
    long Switches() const {
        // Matches on the prefix, which catches a request for whichever page. The helper below
        // builds the full line for one page, and both depend on the wording the fake hub uses.
        return std::count_if(log->begin(), log->end(),
                             [](const std::string& line) { return line.rfind("switch to", 0) == 0; });
    }
    static std::string SwitchTo(ActiveScreen screen) { return "switch to " + std::to_string(static_cast<int>(screen)); }
    static std::string Visuals(MainScreenTo to) { return "visuals " + std::to_string(static_cast<int>(to)); }
    // Steps the runtime until the task is done, at most 200 steps of 0.05, or 10 units of
    // simulated time, so a task that hangs fails the test instead of blocking it. GetResult then
    // brings out an exception the task may have ended with.
    template <typename T>
    void Await(const Task<T>& task, int frames = 200) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    // Feeds the name straight to the page and waits until it has been handled, including a popup
    // it opened. The page must be entered first, and the answer is expected to be false for each
    // button pressed here.
    void Press(const std::string& button) {
        auto pressed = page->ProcessInput(button, stateToken.Token());
        Await(pressed);
        // Tiles let go are destroyed at the end of the frame.
        Frames(1);
        // Taken down after each press because a check that runs at the end would see only the last
        // order. An entry pairs the label with the number of the sorting type, such as
        // "INVENTORY.SCREEN_SORT.BY.RARITY! 1".
        if (button == "SortBy")
            sortings.push_back(Screen()->_gearSortText->text() + " " + std::to_string(static_cast<int>(character->GetGearSortingType())));
        EXPECT_FALSE(pressed.GetResult()) << button;
    }
    // Null before the page is entered and again after it has been left, so the helpers that read
    // the screen work only in between.
    CharacterScreen* Screen() const { return page ? page->screen() : nullptr; }
    // The tile in a slot, or none.
    RewardGearComponent* SlotTile(GearType type) const {
        // Takes the last child, so anything placed in the slot earlier is passed over.
        platform::Transform* slot = Screen()->GetEquippedSlot(type);
        return slot->childCount() > 0 ? slot->GetChild(slot->childCount() - 1)->gameObject()->GetComponent<RewardGearComponent>() : nullptr;
    }
    // Names come in child order, so a comparison covers the sorting as well as the content. Tiles
    // already destroyed but still attached are left out.
    std::vector<std::string> GridNames() const {
        std::vector<std::string> names;
        platform::Transform* grid = Screen()->GetGridLayoutGroup();
        for (int child = 0; child < grid->childCount(); ++child) {
            platform::GameObject* tile = grid->GetChild(child)->gameObject();
            if (!tile->IsDestroyed()) names.push_back(tile->name);
        }
        return names;
    }
    // The icon the inventory view holds for the worn gear of its category, which is a different
    // object from the tiles in the grid.
    std::string HeldIconName() const {
        RewardGearComponent* held = Screen()->GetEquippedGearComponent();
        return held ? held->gameObject()->name : "none";
    }
    float TabAlpha(GearType type) const { return Screen()->GetCategoryImage(type)->color.a; }
    bool FigureShown(GearType type) const {
        const CharacterScreen* screen = Screen();
        return screen->GetCategoryImage(type) && [&] {
            switch (type) {
                case GearType::Headwear: return screen->_gearHelmetSlot->gameObject()->activeSelf();
                case GearType::Weapon: return screen->_gearWeaponSlot->gameObject()->activeSelf();
                default: return screen->_gearChestplateSlot->gameObject()->activeSelf();
            }
        }();
    }
    // Health is read from the equipment view and attack from the inventory view, so one string
    // shows whether both views were updated.
    std::string Stats() const { return Screen()->_eqpScreenHpText->text() + "/" + Screen()->_invScreenAtkText->text(); }
    // The extra 20 frames let the change of view settle before the test goes on.
    void OpenInventoryOf(const std::string& slotButton) {
        Press(slotButton);
        Frames(20);
    }
    // A line that is not in the log gives the log's size, which is greater than any real index.
    // Check that the later line exists before comparing two indexes.
    size_t LogIndex(const std::string& line) const {
        return static_cast<size_t>(std::find(log->begin(), log->end(), line) - log->begin());
    }
};

// The world is a base class, so each test starts with a fresh one and calls its helpers directly.
struct CharacterPageTest : ::testing::Test, CharacterPageWorld {};

// Three gears cover the cases: a worn helmet with an element badge, a worn weapon without one, and
// a chest piece that is owned but not worn and so must leave its slot empty.
TEST_F(CharacterPageTest, EnteringPutsEachEquippedTileInItsSlotDrawsTheFigureAndBadgesAllButTheWeapon) {
    Own("h1", "helm", "Headwear", "rare", 3, true);
    Own("w1", "blaster", "Weapon", "common", 2, true);
    Own("c1", "vest", "Chestwear");
    EnterPage();

    RewardGearComponent* helmet = SlotTile(GearType::Headwear);
    RewardGearComponent* weapon = SlotTile(GearType::Weapon);
    ASSERT_NE(helmet, nullptr);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(helmet->gameObject()->name, "equipped_gear_h1");
    EXPECT_EQ(weapon->gameObject()->name, "equipped_gear_w1");
    EXPECT_EQ(helmet->_levelText->text(), "Lv 3");
    EXPECT_TRUE(helmet->_elementType->gameObject()->activeSelf());
    EXPECT_FALSE(weapon->_elementType->gameObject()->activeSelf());
    EXPECT_EQ(helmet->_image->sprite->name, "picture h1");
    EXPECT_TRUE(Screen()->IsGearAlreadyEquipped(GearType::Headwear));
    EXPECT_FALSE(Screen()->IsGearAlreadyEquipped(GearType::Chestwear));
    EXPECT_EQ(SlotTile(GearType::Chestwear), nullptr);
    // Only worn gear is loaded for the figure, so c1 is missing from the list.
    EXPECT_EQ(assets->loads, (std::vector<std::string>{"h1 Headwear", "w1 Weapon"}));
    EXPECT_EQ(Screen()->_gearHelmetSlot->sprite->name, "figure h1");
    EXPECT_FALSE(Screen()->_hairObject->activeSelf());
    EXPECT_EQ(Stats(), "250/40");
    EXPECT_TRUE(Screen()->_helmetLevelUpArrow->activeSelf());
    EXPECT_FALSE(Screen()->_chestplateLevelUpArrow->activeSelf());
    ASSERT_FALSE(host.calls.empty());
    // Being the last call, it shows that the hub was told to move to the page after the other hub
    // calls of the entry.
    EXPECT_EQ(host.calls.back(), Visuals(MainScreenTo::ToCharacter));
}

TEST_F(CharacterPageTest, LeavingWhileTheGearPicturesLoadEndsTheEntryWithoutTiles) {
    Own("h1", "helm", "Headwear", "common", 1, true);
    assets->loading.emplace();
    // Not awaited, because the entry cannot finish while the load is held back.
    auto entry = page->Enter(pageToken.Token());
    Frames(3);
    // The screen is already up while the pictures load, which is the state in which the page is
    // left.
    ASSERT_NE(Screen(), nullptr);
    static_cast<void>(page->Leave(ActiveScreen::Meta, {}));
    Frames(2);
    EXPECT_EQ(Screen(), nullptr);
    // Finishing the load after the page has gone resumes the entry. It has to end quietly, without
    // an exception, equipped tiles or figure loads for a screen that no longer exists.
    assets->loading->TrySetResult();
    Frames(3);
    ASSERT_TRUE(entry.IsCompleted());
    EXPECT_NO_THROW(entry.GetResult());
    EXPECT_TRUE(character->GetEquippedGears().empty());
    EXPECT_TRUE(assets->loads.empty());
}

// Compares an upgradable gear, one at its maximum level and an empty slot, first in the equipment
// view and then in the inventory of one of them.
TEST_F(CharacterPageTest, LevelUpArrowsShowPerSlotInTheEquipmentViewAndOnlyTheInventorysOwnInTheInventory) {
    Own("h1", "helm", "Headwear", "common", 1, true);
    Own("e1", "goggles", "Eyewear", "common", 1, true);
    // At the maximum level a gear cannot be upgraded.
    Own("w1", "blaster", "Weapon", "common", GearItemHelper::GetMaxLevelForRarity(GearRarityType::Common), true);
    EnterPage();
    EXPECT_TRUE(Screen()->_helmetLevelUpArrow->activeSelf());
    EXPECT_TRUE(Screen()->_eyesLevelUpArrow->activeSelf());
    // Nothing is worn on the chest, so there is nothing to upgrade and no arrow.
    EXPECT_FALSE(Screen()->_chestplateLevelUpArrow->activeSelf());
    EXPECT_FALSE(Screen()->_weaponLevelUpArrow->activeSelf());
    EXPECT_FALSE(Screen()->_inventoryLevelUpArrow->activeSelf());
    EXPECT_FALSE(Screen()->_glowingSlot->activeSelf());

    Press("equipped_gear_e1");
    Frames(20);
    ASSERT_TRUE(Screen()->GetIsInInventoryScreen());
    EXPECT_FALSE(Screen()->_helmetLevelUpArrow->activeSelf());
    EXPECT_FALSE(Screen()->_eyesLevelUpArrow->activeSelf());
    // The shared inventory arrow now speaks for e1 alone, and the arrows of the single slots are
    // hidden even though h1 can still be upgraded.
    EXPECT_TRUE(Screen()->_inventoryLevelUpArrow->activeSelf());
    EXPECT_TRUE(Screen()->_glowingSlot->activeSelf());
    EXPECT_EQ(HeldIconName(), "equipped_gear_e1");
}

TEST_F(CharacterPageTest, AnUnequipStoresTheChangeAndMovesTheTileButLeavesTheFigureAndAnEquipRedrawsIt) {
    Own("c1", "vest", "Chestwear", "common", 1, true);
    EnterPage();
    // A copy, not a reference, because the unequip below takes the gear out of the equipped ones
    // and the equip after it still needs the data.
    const InstantiatedGearData vest = character->GetEquippedGears().at(GearType::Chestwear);
    const size_t loadsBefore = assets->loads.size();
    // Calls the update directly, without a popup. This step alone stores the change and moves the
    // tile; the figure keeps its picture, as the checks below show. When headwear is taken off
    // through the popup, its figure is hidden as well.
    Await(page->DoEquipActionUpdates(vest, false, GearType::Chestwear, stateToken.Token()));
    EXPECT_EQ(EquippedId(GearType::Chestwear), "none");
    EXPECT_EQ(GridNames(), (std::vector<std::string>{"unequipped_gear_c1"}));
    EXPECT_FALSE(Screen()->IsGearAlreadyEquipped(GearType::Chestwear));
    EXPECT_TRUE(Screen()->_gearChestplateSlot->gameObject()->activeSelf());
    EXPECT_EQ(Screen()->_gearChestplateSlot->sprite->name, "figure c1");
    EXPECT_EQ(assets->loads.size(), loadsBefore);

    Await(page->DoEquipActionUpdates(vest, true, GearType::Chestwear, stateToken.Token()));
    EXPECT_EQ(EquippedId(GearType::Chestwear), "c1");
    EXPECT_EQ(SlotTile(GearType::Chestwear)->gameObject()->name, "equipped_gear_c1");
    // The equip loads the figure's object once more, where the unequip loaded none.
    EXPECT_EQ(assets->loads.size(), loadsBefore + 1);
}

TEST_F(CharacterPageTest, EquippingTheLastMissingRareGearPresentsTheSixthSecretOnce) {
    const char* slots[] = {"Headwear", "Eyewear", "Chestwear", "Handwear", "Legwear", "Footwear"};
    // Six rare gears are worn, so the common weapon is the single piece that keeps the set from
    // being all Rare.
    for (const char* slot : slots) Own(std::string("r") + slot, std::string("m") + slot, slot, "rare", 1, true);
    Own("w1", "blaster", "Weapon", "common", 1, true);
    Own("w2", "zapper", "Weapon", "rare", 1);
    EnterPage();
    // Entering with an incomplete set must not present the secret.
    EXPECT_TRUE(secrets.empty());
    // Opens the weapon inventory first, because w2 has a tile there only.
    Press("equipped_gear_w1");
    Frames(20);
    manager->gearInfo = [](const GameStateGearInfoContext& context) { *context.shouldEquip = true; };
    Press("unequipped_gear_w2");
    EXPECT_EQ(EquippedId(GearType::Weapon), "w2");
    // Comparing the whole list also rules out that the secret was presented twice.
    EXPECT_EQ(secrets, (std::vector<int32_t>{CharacterSystem::ALL_RARE_SECRET}));
}

// One button of the page in a world arranged for it, and what it must have done. The page is
// entered after the arrangement, unless the arrangement enters it itself.
struct InputCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Runs on a new world before any button. It enters the page itself when it has to change
    // something on the open screen, for instance to open an inventory or to blank the stats.
    std::function<void(CharacterPageWorld&)> arrange;
    // Pressed in order, each handled to its end before the next.
    std::vector<std::string> buttons;
    std::function<void(CharacterPageWorld&)> check;
};

// Makes a failing case print its name instead of the raw bytes of the struct. GoogleTest finds it
// by argument-dependent lookup, so it must stay in the namespace of InputCase.
void PrintTo(const InputCase& row, std::ostream* out) { *out << row.name; }

struct CharacterInputTest : ::testing::TestWithParam<InputCase> {};

// The stock arrangement: a worn helmet, a worn level 2 weapon and a spare level 4 weapon, so the
// weapon grid holds just w2. It does not enter the page.
void OwnHeadwearAndWeapons(CharacterPageWorld& w) {
    w.Own("h1", "helm", "Headwear", "common", 1, true);
    w.Own("w1", "blaster", "Weapon", "common", 2, true);
    w.Own("w2", "zapper", "Weapon", "common", 4);
}

const InputCase InputCases[] = {
    {"MalformedGearNamesDoNothing",
     OwnHeadwearAndWeapons,
     {"equipped_gear_w1_extra", "equipped_gear", "unequipped_gear_w2_x", "unequipped_w2"},
     [](CharacterPageWorld& w) {
         // Each name breaks the pattern in its own way: a part too many, a missing id, or a
         // missing "gear". None may open a popup or an inventory, or move the category away from
         // Headwear.
         EXPECT_TRUE(w.manager->gearInfos.empty());
         EXPECT_FALSE(w.Screen()->GetIsInInventoryScreen());
         EXPECT_EQ(w.GridNames(), std::vector<std::string>{});
         EXPECT_EQ(w.character->GetInventoryGearType(), GearType::Headwear);
         // A tab that is not selected is drawn at 0.3, the selected one at 1.
         EXPECT_EQ(w.TabAlpha(GearType::Weapon), 0.3f);
     }},
    {"AnEmptySlotTapOnAFilledSlotOnlyHighlightsAndUpdatesTheStats",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         // Blanked after entry, so that "250/40" in the check can only come from the press.
         w.Screen()->UpdateScreenStatsText(0, 0);
     },
     {"slot_Weapon"},
     [](CharacterPageWorld& w) {
         // The category and its tab change, but the view stays on the equipment and the grid stays
         // empty, because the slot already holds w1.
         EXPECT_EQ(w.character->GetInventoryGearType(), GearType::Weapon);
         for (GearType type : AllTypes) EXPECT_EQ(w.TabAlpha(type), type == GearType::Weapon ? 1.0f : 0.3f);
         EXPECT_EQ(w.Stats(), "250/40");
         EXPECT_EQ(w.GridNames(), std::vector<std::string>{});
         EXPECT_FALSE(w.Screen()->GetIsInInventoryScreen());
     }},
    {"AnEmptySlotOpensItsInventory",
     OwnHeadwearAndWeapons,
     {"slot_Chestwear"},
     [](CharacterPageWorld& w) {
         w.Frames(20);
         EXPECT_TRUE(w.Screen()->GetIsInInventoryScreen());
         EXPECT_EQ(w.character->GetInventoryGearType(), GearType::Chestwear);
     }},
    {"NextOnWeaponWrapsToHeadwear",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("slot_Legwear");
         // Sets the category directly to the last one, so a single press tests the wrap. The
         // inventory opened above was for another slot.
         w.character->SetInventoryGearType(GearType::Weapon);
     },
     {"NextItemCategory"},
     [](CharacterPageWorld& w) {
         // Besides the category, the held icon and both tabs have to follow the wrap.
         EXPECT_EQ(w.character->GetInventoryGearType(), GearType::Headwear);
         EXPECT_EQ(w.HeldIconName(), "equipped_gear_h1");
         EXPECT_FLOAT_EQ(w.TabAlpha(GearType::Headwear), 1.0f);
         EXPECT_FLOAT_EQ(w.TabAlpha(GearType::Weapon), 0.3f);
     }},
    {"PreviousOnHeadwearWrapsToWeapon",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("slot_Legwear");
         // The mirror case: starting from the first category, one step back has to reach the last.
         w.character->SetInventoryGearType(GearType::Headwear);
     },
     {"PreviousItemCategory"},
     [](CharacterPageWorld& w) {
         EXPECT_EQ(w.character->GetInventoryGearType(), GearType::Weapon);
         // The worn w1 appears as the held icon and not in the grid.
         EXPECT_EQ(w.GridNames(), (std::vector<std::string>{"unequipped_gear_w2"}));
         EXPECT_EQ(w.HeldIconName(), "equipped_gear_w1");
         EXPECT_FLOAT_EQ(w.TabAlpha(GearType::Weapon), 1.0f);
     }},
    {"ThreeSortsFromLevelGoRoundWithTheirLabels",
     OwnHeadwearAndWeapons,
     {"SortBy", "SortBy", "SortBy"},
     [](CharacterPageWorld& w) {
         // The order starts at level, type 0, and passes through 1 and 2 back to 0 on the third
         // press.
         EXPECT_EQ(w.sortings, (std::vector<std::string>{"INVENTORY.SCREEN_SORT.BY.RARITY! 1", "INVENTORY.SCREEN_SORT.BY.ELEMENT! 2",
                                                          "INVENTORY.SCREEN_SORT.BY.LEVEL! 0"}));
     }},
    {"AnEquippedTileInTheEquipmentViewOpensItsInventoryWithoutAPopup",
     OwnHeadwearAndWeapons,
     {"equipped_gear_w1"},
     [](CharacterPageWorld& w) {
         // The same button name means two things: in the equipment view it opens the inventory,
         // and once the inventory is open it opens the popup, which the next row covers.
         EXPECT_TRUE(w.manager->gearInfos.empty());
         EXPECT_TRUE(w.Screen()->GetIsInInventoryScreen());
         EXPECT_EQ(w.character->GetInventoryGearType(), GearType::Weapon);
         EXPECT_EQ(w.HeldIconName(), "equipped_gear_w1");
         EXPECT_EQ(w.GridNames(), (std::vector<std::string>{"unequipped_gear_w2"}));
     }},
    {"AnEquippedTileInTheInventoryViewOpensTheGearPopup",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("equipped_gear_w1");
         // Marks the popup as closed without a choice. Left unset, the press would take the worn
         // weapon off.
         w.manager->gearInfo = [](const GameStateGearInfoContext& context) { *context.shouldQuit = true; };
     },
     {"equipped_gear_w1"},
     [](CharacterPageWorld& w) {
         ASSERT_EQ(w.manager->gearInfos.size(), 1u);
         EXPECT_TRUE(w.manager->gearInfos[0].isEquipped);
         EXPECT_EQ(w.manager->gearInfos[0].gearData->id, "w1");
         EXPECT_EQ(w.manager->gearInfos[0].source, "from character gear button");
         EXPECT_EQ(w.EquippedId(GearType::Weapon), "w1");
     }},
    {"ClosingTheGearPopupRefreshesOnlyTheLevelAndTheStats",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("equipped_gear_w1");
         // Zeroed so that the check can tell whether closing the popup refreshed the stats.
         w.Screen()->UpdateScreenStatsText(0, 0);
         // Changes the level while the popup is open, as an upgrade bought there would, and then
         // closes without equipping.
         w.manager->gearInfo = [&w](const GameStateGearInfoContext& context) {
             PlayerStateGearData levelled = w.playerState->GetSpecificGear("w2");
             levelled.gearLevel = 9;
             w.playerState->UpdateGearLevel(levelled);
             *context.shouldQuit = true;
         };
     },
     {"unequipped_gear_w2"},
     [](CharacterPageWorld& w) {
         // Reads the level back instead of expecting 9, so the check holds for whatever level the
         // profile stored, provided it is no longer 4.
         const int32_t stored = w.playerState->GetSpecificGear("w2").gearLevel;
         EXPECT_NE(stored, 4);
         // Child 0 is the tile of w2, the only one in the grid.
         EXPECT_EQ(w.Screen()->GetGridLayoutGroup()->GetChild(0)->gameObject()->GetComponent<RewardGearComponent>()->_levelText->text(),
                   "Lv " + std::to_string(stored));
         EXPECT_EQ(w.Stats(), "250/40");
         EXPECT_EQ(w.EquippedId(GearType::Weapon), "w1");
         EXPECT_EQ(w.GridNames(), (std::vector<std::string>{"unequipped_gear_w2"}));
         EXPECT_TRUE(w.Screen()->_inventoryObject->activeSelf());
     }},
    {"APageButtonInThePopupGoesToTheHudHandlerAfterItClosed",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("equipped_gear_w1");
         w.manager->gearInfo = [](const GameStateGearInfoContext& context) { *context.mainButtonName = "StoreButton"; };
     },
     {"unequipped_gear_w2"},
     [](CharacterPageWorld& w) {
         // Has to be an ASSERT: if the line were missing, its index would be the log's size and
         // the comparison below would pass for the wrong reason.
         ASSERT_TRUE(w.LogHas("hud StoreButton"));
         EXPECT_LT(w.LogIndex("closed GameStateGearInfo"), w.LogIndex("hud StoreButton"));
         EXPECT_EQ(w.EquippedId(GearType::Weapon), "w1");
     }},
    {"EquippingOnAnOccupiedSlotSwitchesTheTwo",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("equipped_gear_w1");
         // The answer that equips the gear whose tile was pressed. As w1 occupies the slot, this
         // has to become a swap.
         w.manager->gearInfo = [](const GameStateGearInfoContext& context) { *context.shouldEquip = true; };
     },
     {"unequipped_gear_w2"},
     [](CharacterPageWorld& w) {
         // The swap must agree in four places: the stored profile, the slot and grid tiles, the
         // character system's own lists and the held icon.
         EXPECT_EQ(w.EquippedId(GearType::Weapon), "w2");
         EXPECT_EQ(w.SlotTile(GearType::Weapon)->gameObject()->name, "equipped_gear_w2");
         EXPECT_EQ(w.GridNames(), (std::vector<std::string>{"unequipped_gear_w1"}));
         EXPECT_EQ(w.character->GetEquippedGears().at(GearType::Weapon).playerStateGearData.id, "w2");
         ASSERT_EQ(w.character->GetOwnedButNotEquippedGears().at(GearType::Weapon).size(), 1u);
         EXPECT_EQ(w.character->GetOwnedButNotEquippedGears().at(GearType::Weapon)[0].playerStateGearData.id, "w1");
         EXPECT_EQ(w.HeldIconName(), "equipped_gear_w2");
     }},
    {"EquippingOnAnEmptySlotEquips",
     [](CharacterPageWorld& w) {
         // Owned but not worn, so the chest slot starts empty and its inventory holds one tile.
         w.Own("c1", "vest", "Chestwear");
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("slot_Chestwear");
         w.manager->gearInfo = [](const GameStateGearInfoContext& context) { *context.shouldEquip = true; };
     },
     {"unequipped_gear_c1"},
     [](CharacterPageWorld& w) {
         EXPECT_EQ(w.EquippedId(GearType::Chestwear), "c1");
         EXPECT_TRUE(w.Screen()->IsGearAlreadyEquipped(GearType::Chestwear));
         EXPECT_EQ(w.GridNames(), std::vector<std::string>{});
         // The entry for the category remains but its list is empty, so at() does not throw here.
         EXPECT_TRUE(w.character->GetOwnedButNotEquippedGears().at(GearType::Chestwear).empty());
         EXPECT_EQ(w.assets->loads.back(), "c1 Chestwear");
     }},
    {"UnequippingHeadwearShowsTheHair",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("equipped_gear_h1");
         // Makes sure the hair is hidden to begin with, as otherwise the check would pass without
         // the press doing anything.
         ASSERT_FALSE(w.Screen()->_hairObject->activeSelf());
     },
     {"equipped_gear_h1"},
     [](CharacterPageWorld& w) {
         // No script is set, so the popup closes without an answer, and for a worn gear the page
         // takes that as an unequip. The helmet leaves the figure, the hair returns and the tile
         // moves to the grid.
         EXPECT_TRUE(w.Screen()->_hairObject->activeSelf());
         EXPECT_EQ(w.EquippedId(GearType::Headwear), "none");
         EXPECT_FALSE(w.Screen()->_gearHelmetSlot->gameObject()->activeSelf());
         EXPECT_EQ(w.HeldIconName(), "none");
         EXPECT_EQ(w.GridNames(), (std::vector<std::string>{"unequipped_gear_h1"}));
     }},
    {"LeavingMergeForAnotherPageSwitchesWithoutRebuildingTheGrid",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("equipped_gear_w1");
         // The merge popup answers with the page to go to next.
         w.manager->merge = [](const GameStateMergeGearContext& context) { *context.screenToSwitch = ActiveScreen::Store; };
         // Marked after entry, because entering lists the gear itself.
         w.assets->listingsMark = w.assets->listings;
     },
     {"GoToMerge"},
     [](CharacterPageWorld& w) {
         ASSERT_EQ(w.manager->merges.size(), 1u);
         EXPECT_EQ(*w.manager->merges[0].gearType, GearType::Weapon);
         // The hub is asked once to go to the store.
         EXPECT_EQ(w.LogCount(w.SwitchTo(ActiveScreen::Store)), 1u);
         // Neither emptied nor listed again.
         ASSERT_EQ(w.character->GetOwnedButNotEquippedGears().count(GearType::Weapon), 1u);
         EXPECT_EQ(w.character->GetOwnedButNotEquippedGears().at(GearType::Weapon).size(), 1u);
         // The page is about to be left, so rebuilding its grid would be wasted work.
         EXPECT_EQ(w.assets->listings, w.assets->listingsMark);
     }},
    {"StayingAfterMergeRebuildsTheGridOfItsCategory",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         w.EnterPage();
         w.OpenInventoryOf("equipped_gear_w1");
         // Added after the grid was built, so it can show up only if the grid is rebuilt after the
         // merge popup closes.
         w.Own("w3", "zapper", "Weapon", "rare", 1);
     },
     {"GoToMerge"},
     [](CharacterPageWorld& w) {
         EXPECT_EQ(w.Switches(), 0) << "the page stays";
         EXPECT_TRUE(w.Screen()->GetIsInInventoryScreen());
         // Both spare weapons are there, w2 at level 4 before w3 at level 1.
         EXPECT_EQ(w.GridNames(), (std::vector<std::string>{"unequipped_gear_w2", "unequipped_gear_w3"}));
     }},
    {"AnEmptyWeaponListOnTheTutorialPathLeavesThePageWorking",
     [](CharacterPageWorld& w) {
         // No weapon is owned at all, so opening the weapon inventory gives the tutorial no tile
         // to point at.
         w.Own("h1", "helm", "Headwear", "common", 1, true);
         // Supplies one tutorial step that only logs and completes, so the check can see that the
         // path was taken.
         w.tutorial->characterTutorial = [&w] {
             return IMetagameTutorialSystem::PageTutorial{[&w](CancellationToken) {
                                                              w.log->push_back("tutorial step");
                                                              return Task<>::Completed();
                                                          },
                                                          true};
         };
     },
     {"slot_Weapon", "GoToEquipment"},
     [](CharacterPageWorld& w) {
         EXPECT_TRUE(w.LogHas("tutorial step"));
         // The missing tile must not be passed on to the tutorial; a log message takes its place.
         EXPECT_EQ(w.LogCount("character tutorial gear none"), 0u);
         EXPECT_TRUE(w.logs.Contains("no weapon tile in the inventory"));
         // The second button still brings the page back to the equipment view, which shows that
         // the first left it in working order.
         EXPECT_FALSE(w.Screen()->GetIsInInventoryScreen());
         EXPECT_EQ(w.Stats(), "250/40");
     }},
    {"AGearWithoutAnInventoryTileLeavesThePageWorking",
     [](CharacterPageWorld& w) {
         OwnHeadwearAndWeapons(w);
         // Closes the popup without a choice, which is the path that looks up the pressed gear's
         // tile to refresh its level.
         w.manager->gearInfo = [](const GameStateGearInfoContext& context) { *context.shouldQuit = true; };
     },
     {"unequipped_gear_w1", "slot_Chestwear"},
     [](CharacterPageWorld& w) {
         // The button calls w1 unequipped although it is worn, so the popup opens for it but there
         // is no grid tile to update. The page logs that and still handles the chest slot pressed
         // next.
         ASSERT_EQ(w.manager->gearInfos.size(), 1u);
         EXPECT_EQ(w.manager->gearInfos[0].gearData->id, "w1");
         EXPECT_EQ(w.EquippedId(GearType::Weapon), "w1");
         EXPECT_EQ(w.character->GetInventoryGearType(), GearType::Chestwear);
         EXPECT_TRUE(w.logs.Contains("has no inventory tile for its level"));
     }},
};

// The world is built inside the test body, so each row has its own profile, page and log. The page
// is entered between arrangement and presses unless the arrangement did so already.
TEST_P(CharacterInputTest, AButtonOfThePageDoesWhatItNames) {
    const InputCase& row = GetParam();
    CharacterPageWorld world;
    row.arrange(world);
    if (!world.entered) world.EnterPage();
    for (const std::string& button : row.buttons) world.Press(button);
    row.check(world);
}

// Uses the row's name in place of an index, so a single case can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Buttons, CharacterInputTest, ::testing::ValuesIn(InputCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

}  // namespace quorvex::tests::CharacterPageTest
