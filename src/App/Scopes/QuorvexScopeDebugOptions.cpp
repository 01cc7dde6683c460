/*
 * Fills the developer panel for a running level and carries out what its options ask for. The
 * constructor takes the scope's container and adds the options group by group. Their callbacks
 * capture this object: some only store a choice in a field, others read the stored choices and
 * call a level system, mostly resolved from the container at the moment of use. So a setting such
 * as the enemy id has to be made before the button that uses it is pressed. The power-up selection
 * is the one flow written here as a coroutine, and the destructor cancels the token it waits
 * under.
 */
#include "App/Scopes/QuorvexScopeDebugOptions.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/core/EnumNames.h"
#include "platform/devpanel/DevOption.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/Waits.h"

#include "Data/Enemies/EnemyNames.h"
#include "Data/Enemies/InstantiatedEnemyData.h"
#include "Data/Powerups/PowerupLevel.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/System/EnemyTemplateRegistry.h"
#include "Level/Interfaces/IPickupDropChestSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Powerups/Offer/PowerupViewComponents.h"
#include "Level/Powerups/Offer/QuorvexPowerupSelectionScreen.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Messages/App/CameraShake.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

using platform::DevOption;

namespace {

// Category texts are shared constants because one category can be filled from several methods:
// kLevel gets options from both AddEnemyAndWaveOptions and AddPlayerAndLevelOptions, and a
// differing text would split it.
constexpr const char* kEnemies = "Enemies";
constexpr const char* kLevel = "Level";
constexpr const char* kPlayer = "Player";
constexpr const char* kSwarm = "Swarm";
constexpr const char* kIntro = "EnemyIntro";
constexpr const char* kPowerups = "Powerups";

// These texts are both shown and matched against the chosen text, so they must differ from one
// another.
constexpr auto kSwarmSpawnTypeNames = platform::MakeEnumNames<SwarmSpawnType>(
    {{SwarmSpawnType::Top, "Top"}, {SwarmSpawnType::TopRight, "TopRight"}, {SwarmSpawnType::Right, "Right"},
     {SwarmSpawnType::RightBottom, "RightBottom"}, {SwarmSpawnType::Bottom, "Bottom"},
     {SwarmSpawnType::BottomLeft, "BottomLeft"}, {SwarmSpawnType::Left, "Left"}, {SwarmSpawnType::LeftTop, "LeftTop"}});

using CameraShakeAction = CameraShakeData::ActionsUsingCameraShake;
// The option using this table counts up to PlayerDeathAnimation, so an action added after it needs
// a row here and a new upper bound there.
constexpr auto kCameraShakeActionNames = platform::MakeEnumNames<CameraShakeAction>(
    {{CameraShakeAction::DefaultOption, "DefaultOption"}, {CameraShakeAction::PlayerHit, "PlayerHit"},
     {CameraShakeAction::PlayerDeath, "PlayerDeath"}, {CameraShakeAction::PlayerRespawn, "PlayerRespawn"},
     {CameraShakeAction::PlayerShooting, "PlayerShooting"},
     {CameraShakeAction::PlayerDeathAnimation, "PlayerDeathAnimation"}});

// A choice among the members 0 .. count - 1 of E, shown by name; the panel refuses any other text.
template <typename E, typename Name>
DevOption EnumOption(const char* category, const char* name, int32_t count, Name nameOf, E& field) {
    // The two vectors run in parallel: the text at index i belongs to the member at index i.
    std::vector<std::string> names;
    std::vector<E> members;
    // Casting the index only works for an enum numbered from 0 without gaps. Callers pass the last
    // member plus one: if the last member is 7, count is 8 and the loop covers 0 to 7.
    for (int32_t i = 0; i < count; ++i) {
        members.push_back(static_cast<E>(i));
        names.push_back(std::string(nameOf(members.back())));
    }
    // The field is captured by reference, so it must outlive the option; the callers pass members
    // of the options object. The name list and the naming function are copied into the callbacks.
    return DevOption::Enum(category, name, names, [&field, nameOf] { return std::string(nameOf(field)); },
                           [&field, names, members](std::string text) {
                               // A text that matches no name leaves the field as it was.
                               for (size_t i = 0; i < names.size(); ++i)
                                   if (names[i] == text) field = members[i];
                           });
}

// Levels a power-up can be raised through, the first one included.
constexpr int32_t kPowerupLevelCount = static_cast<int32_t>(PowerupLevel::Evolution) + 1;

// Hands the id back unchanged or throws, so a caller that assigns the result keeps its previous id
// when the new one is refused.
std::string CheckedEnemyId(const std::string& enemyId, const char* option) {
    if (!EnemyTemplateRegistry::IsValidEnemyId(enemyId))
        throw platform::ArgumentException("\"" + enemyId + "\" is no enemy id", option);
    return enemyId;
}

}  // namespace

// Both resolves read _container, not the moved-from parameter. Members are initialised in
// declaration order, so _container has to stay declared before the two systems.
QuorvexScopeDebugOptions::QuorvexScopeDebugOptions(std::shared_ptr<platform::Container> container)
    : platform::OptionContainer("QuorvexScope"),
      _container(std::move(container)),
      _gameplaySystem(_container->Resolve<QuorvexGameplaySystem>()),
      _collectingSystem(_container->Resolve<IPlayerCollectingSystem>()) {
    AddOptions();
}

// The type is derived from parts of the id, and the first match wins. An id holding both "boss"
// and "_elite" gives Boss, and one holding "_elite" and "_swarm" gives Swarm. "boss" matches
// anywhere, while the other two need their underscore, so "swarm_1" gives Basic.
EnemyType QuorvexScopeDebugOptions::IntroEnemyTypeOf(const std::string& enemyId) {
    if (enemyId.find("_swarm") != std::string::npos) return EnemyType::Swarm;
    if (enemyId.find("boss") != std::string::npos) return EnemyType::Boss;
    if (enemyId.find("_elite") != std::string::npos) return EnemyType::Elite;
    return EnemyType::Basic;
}

// This id serves both the spawn buttons and the enemy introduction.
void QuorvexScopeDebugOptions::SetEnemyId(const std::string& enemyId) { _enemyId = CheckedEnemyId(enemyId, "SetEnemyId"); }

// Kept apart from _enemyId, so choosing a swarm does not change what the spawn buttons create.
void QuorvexScopeDebugOptions::SetSwarmEnemyId(const std::string& enemyId) {
    _swarmEnemyId = CheckedEnemyId(enemyId, "SetSwarmEnemyId");
}

void QuorvexScopeDebugOptions::StopEnemySpawning() {
    _container->Resolve<IEnemySystem>()->StopEnemySpawning();
    // Set only after the call has returned; if it throws, a restart is still refused.
    _isEnemySpawningStopped = true;
}

void QuorvexScopeDebugOptions::RestartEnemySpawning() {
    // Restarting without a stop made through this panel does nothing, and neither does a second
    // restart in a row.
    if (!_isEnemySpawningStopped) return;
    _container->Resolve<IEnemySystem>()->RestartEnemySpawning(platform::CancellationToken::None());
    _isEnemySpawningStopped = false;
}

void QuorvexScopeDebugOptions::WinChapter() {
    // The enemy system is told of the win before the level is stopped. Losing and aborting need
    // only the stop with their result.
    _container->Resolve<IEnemySystem>()->SetGameWon(true);
    _gameplaySystem->DebugStopWithResult(LevelResult::CompleteWin);
}

void QuorvexScopeDebugOptions::IntroduceEnemy() {
    _container->Resolve<IEnemyIntroSystem>()->IntroduceEnemy(_enemyId, _enemyStyle, IntroEnemyTypeOf(_enemyId), _elementType);
}

QuorvexScopeDebugOptions::~QuorvexScopeDebugOptions() { _lifetime.Cancel(); }

// Both ends are allowed, and 0 stands below the first level. If Evolution had the value 5, the
// count would be 6, so 0 to 6 pass while -1 and 7 throw. The number is only stored;
// UpdatePowerupLevel applies it.
void QuorvexScopeDebugOptions::SetPowerupLevel(int32_t powerupLevel) {
    if (powerupLevel < 0 || powerupLevel > kPowerupLevelCount)
        throw platform::ArgumentException(
            "A power-up level runs from 0 to " + std::to_string(kPowerupLevelCount) + ", not " + std::to_string(powerupLevel),
            "SetPowerupLevel");
    _powerupLevel = powerupLevel;
}

void QuorvexScopeDebugOptions::SetGlomiteDropChance(float chance) {
    // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false, whereas a
    // test for chance < 0 would let it through.
    if (!(chance >= 0)) throw platform::ArgumentException("A drop chance cannot be negative", "SetGlomiteDropChance");
    _container->Resolve<IEnemySystem>()->SetGlomiteChances(_selectedDropType, chance);
}

// Runs one power-up choice outside the normal course of the level: create and fill the screen,
// reveal the cards, wait for a click, apply it, then close the screen and put the progress bar
// back.
platform::Task<> QuorvexScopeDebugOptions::OpenPowerupSelection() {
    // The page is this level scope's, so its systems are the ones a scope lookup would give.
    const auto screenSystem = _container->Resolve<IScreenSystem>();
    // The systems and the token are taken into locals because this object may be destroyed while
    // the coroutine is suspended. After the first co_await, cleanup included, no member is read.
    const auto powerups = _container->Resolve<IPlayerPowerupSystem>();
    const auto collecting = _container->Resolve<IPlayerCollectingSystem>();
    const auto clicks = _container->Resolve<platform::ISubscriber<ButtonClickedMessage>>();
    const platform::CancellationToken token = _lifetime.Token();

    const platform::ObjectRef<QuorvexPowerupSelectionScreen> screen =
        screenSystem->CreateScreen<QuorvexPowerupSelectionScreen>();
    // Leaving here needs no cleanup: the bar has not been moved and nothing is subscribed yet.
    if (screen.IsNull()) co_return;
    if (powerups->IsButtonReRollActive()) screen->ShowReRollButton();
    else screen->HideReRollButton();
    // Read once, so that the screen and the cards prepared below work from the same requirement.
    const float tierRequirement = collecting->GetCurrentTierRequirement();
    powerups->Inject(screen, tierRequirement);
    // Paired with ReparentProgressBar at the end.
    collecting->SetParentOverriderForProgressBar();

    // -1 means no click yet, 0 to 2 a card and 3 the re-roll. It is shared because the click
    // handler and the wait condition both hold it.
    auto choice = std::make_shared<int32_t>(-1);
    platform::Subscription subscription = clicks->Subscribe([choice](const ButtonClickedMessage& message) {
        // The position in this array is the choice number: "SecondPowerupChoice" gives 1. Clicks
        // on other buttons change nothing, and of several matching clicks before the wait ends the
        // last one counts.
        static constexpr std::array<const char*, 4> kChoices{"FirstPowerupChoice", "SecondPowerupChoice",
                                                              "ThirdPowerupChoice", "ReRollButton"};
        for (size_t i = 0; i < kChoices.size(); ++i)
            if (message.buttonName == kChoices[i]) *choice = static_cast<int32_t>(i);
    });
    // Whatever ends the choice, the screen and the bar are put back.
    std::exception_ptr failure;
    try {
        // Injecting only hands over the screen: the cards are built and revealed as for the level's own choice.
        co_await powerups->PreparePowerupsForShow(tierRequirement, token);
        co_await screen->DoShowAnimation(token);
        co_await powerups->RevealPreparedPowerupsSequentially(token);
        if (!screen.IsNull()) screen->RegisterAllButtons(false);
        // A screen destroyed with its level ends the wait instead of leaving it for ever.
        auto chosen = platform::WaitUntil([choice, screen] { return *choice != -1 || screen.IsNull(); }, token);
        co_await chosen;
        // If the wait ended because the screen is gone, with the choice still -1, neither branch
        // runs. With two cards, choice 1 applies cards[1] and choice 2 applies nothing.
        if (*choice >= 0 && *choice <= 2 && !screen.IsNull()) {
            const auto cards = screen->GetAllPowerups();
            // No card at that place: nothing is applied and the screen still closes.
            if (static_cast<size_t>(*choice) < cards.size()) powerups->SetPowerupSelected(cards[*choice]);
        } else if (*choice == 3) {
            // The re-roll is switched off before it is carried out, and this screen then closes as
            // it does after a card.
            powerups->DeactivateButtonReRoll();
            powerups->HandleReRollPowerupSelectionScreen(true);
        }
        if (!screen.IsNull()) co_await screen->DoHideAnimation(token);
    } catch (...) {
        // Kept rather than rethrown here, so that success, failure and cancellation all pass
        // through the same cleanup; the last line of the method passes it on.
        failure = std::current_exception();
    }
    subscription.Dispose();
    // A screen already destroyed is skipped, but the bar is still put back.
    if (!screen.IsNull()) screenSystem->DisposeScreen(screen.Get());
    collecting->ReparentProgressBar();
    if (failure) std::rethrow_exception(failure);
}

// The panel lists the options in the order they are added.
void QuorvexScopeDebugOptions::AddOptions() {
    AddEnemyAndWaveOptions();
    AddPowerupOptions();
    AddPlayerAndLevelOptions();
    AddSwarmAndIntroOptions();
}

void QuorvexScopeDebugOptions::AddEnemyAndWaveOptions() {
    // Resolves the system on each use. The options copy this lambda, since a reference to the
    // local would dangle once the method returns.
    auto enemies = [this] { return _container->Resolve<IEnemySystem>(); };
    Add(DevOption::Text(kEnemies, "SetEnemyId", [this] { return _enemyId; }, [this](std::string id) { SetEnemyId(id); }));
    Add(DevOption::Button(kEnemies, "StopEnemySpawning", [this] { StopEnemySpawning(); }));
    Add(DevOption::Button(kEnemies, "RestartEnemySpawning", [this] { RestartEnemySpawning(); }));
    for (auto [name, count] : {std::pair{"Spawn_1_Enemy", 1}, {"Spawn_10_Enemies", 10}, {"Spawn_100_Enemies", 100},
                               {"Spawn_1000_Enemies", 1000}}) {
        // Each button copies its own count, so Spawn_10_Enemies keeps asking for 10 after the loop
        // ends. The data is built when the button is pressed and therefore uses the enemy id set
        // by then.
        Add(DevOption::Action(kEnemies, name, [this, enemies, count = count] {
            InstantiatedEnemyData data;
            data.enemyId = _enemyId;
            data.isFromWave = true;
            data.enemySpawnType = EnemySpawnType::CircleAroundScreen;
            data.shouldAddInWave = true;
            return enemies()->AddMultipleEnemies(count, std::move(data), false);
        }));
    }
    Add(DevOption::Button(kEnemies, "KillAllEnemies", [enemies] { enemies()->KillAllEnemies(true); }));
    Add(DevOption::Button(kLevel, "FreezeGameplay", [this] { _gameplaySystem->FreezeLevel(); }));
    Add(DevOption::Button(kLevel, "UnfreezeGameplay", [this] { _gameplaySystem->UnfreezeLevel(); }));
    // Only remembers the number. Entering 7 changes nothing in the level until SetWaveNow passes 7
    // to StartChapterWave.
    Add(DevOption::Int(kLevel, "SetWaveNumber", [this] { return _waveNumberToSet; },
                       [this](int32_t wave) { _waveNumberToSet = wave; }));
    Add(DevOption::Action(kLevel, "SetWaveNow", [this, enemies] {
        auto system = enemies();
        // Enemies of the current wave are cleared first, so they do not carry over into the one
        // started next.
        system->KillAllEnemies(true);
        return system->StartChapterWave(_waveNumberToSet, platform::CancellationToken::None());
    }));
    Add(DevOption::Button(kLevel, "CompleteCurrentWave", [enemies] {
        auto system = enemies();
        system->KillAllEnemies(true);
        system->CompleteCurrentWave();
    }));
}

void QuorvexScopeDebugOptions::AddPowerupOptions() {
    Add(DevOption::Action(kPowerups, "OpenPowerupSelection", [this] { return OpenPowerupSelection(); }));
    auto powerups = [this] { return _container->Resolve<IPlayerPowerupSystem>(); };
    // HpRestore sets the upper bound, so a power-up numbered after it would not be offered. The
    // choice is shared by the three level buttons below.
    Add(EnumOption(kPowerups, "SetPowerup", static_cast<int32_t>(PowerupId::HpRestore) + 1,
                   [](PowerupId id) { return ToString(id); }, _powerupID));
    Add(DevOption::Button(kPowerups, "ClearPowerupData", [powerups] { powerups()->ClearPowerupData(); }));
    Add(DevOption::Button(kPowerups, "SetMaxLevelPowerup", [this, powerups] { powerups()->SetMaxLevelPowerup(_powerupID); }));
    Add(DevOption::Button(kPowerups, "SetNearlyMaxLevelPowerup",
                          [this, powerups] { powerups()->SetNearlyMaxLevelPowerup(_powerupID); }));
    Add(DevOption::Int(kPowerups, "SetPowerupLevel", [this] { return _powerupLevel; },
                       [this](int32_t level) { SetPowerupLevel(level); }));
    // Applies the stored power-up and level together, as they stand when the button is pressed.
    Add(DevOption::Button(kPowerups, "UpdatePowerupLevel",
                          [this, powerups] { powerups()->UpdatePowerupLevel(_powerupID, _powerupLevel); }));
}

void QuorvexScopeDebugOptions::AddPlayerAndLevelOptions() {
    auto enemies = [this] { return _container->Resolve<IEnemySystem>(); };
    Add(DevOption::Button(kPlayer, "StopPlayerCombat", [this] { _container->Resolve<IPlayerSystem>()->StopPlayerCombat(); }));
    Add(DevOption::Button(kPlayer, "SuicidePlayer", [this] { _container->Resolve<IPlayerSystem>()->KillPlayer(); }));
    Add(DevOption::Button(kPlayer, "ToggleInvincibility",
                          [this] { _container->Resolve<IPlayerSystem>()->ToggleInvincibility(); }));
    Add(DevOption::Button(kLevel, "WinChapter", [this] { WinChapter(); }));
    Add(DevOption::Button(kLevel, "LoseChapter", [this] { _gameplaySystem->DebugStopWithResult(LevelResult::CompleteLose); }));
    Add(DevOption::Button(kLevel, "AbortChapter", [this] { _gameplaySystem->DebugStopWithResult(LevelResult::Abort); }));
    Add(DevOption::Button(kLevel, "SpawnLuckyChest", [this] { _container->Resolve<IPlayerDropSystem>()->SpawnLuckyChest(); }));
    Add(DevOption::Button(kLevel, "SpawnPickupDropChest",
                          [this] { _container->Resolve<IPickupDropChestSystem>()->SpawnChest(); }));
    // Sends the action picked with SetCameraShakeAction, read at the press.
    Add(DevOption::Button(kLevel, "ShakeCamera", [this] {
        _container
            ->Resolve<platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>>()
            ->Invoke({_cameraShakeAction});
    }));
    Add(EnumOption(kLevel, "SetCameraShakeAction", static_cast<int32_t>(CameraShakeAction::PlayerDeathAnimation) + 1,
                   [](CameraShakeAction action) { return kCameraShakeActionNames.NameOrNumber(action); },
                   _cameraShakeAction));
    Add(DevOption::Bool(kLevel, "ShouldUseDebugGlomiteDropChance", [this] { return _shouldUseDebugGlomiteDropChances; },
                        [this, enemies](bool value) {
                            // The enemy system is switched first; if that throws, the panel goes
                            // on showing the old value.
                            enemies()->HandleDebugGlomiteChances(value);
                            _shouldUseDebugGlomiteDropChances = value;
                        }));
    // Selects which drop type the next option reads and writes, so changing it also changes the
    // chance shown there.
    Add(EnumOption(kLevel, "SelectGlomiteDropChance", static_cast<int32_t>(BakedDropType::Attack) + 1,
                   [](BakedDropType type) { return ToString(type); }, _selectedDropType));
    Add(DevOption::Float(kLevel, "SetGlomiteDropChance",
                         [this, enemies] {
                             // Only the glomites have a debug chance until one is written.
                             try {
                                 return enemies()->GetGlomiteChances(_selectedDropType);
                             } catch (const platform::KeyNotFoundException&) {
                                 // A shown 0 can therefore mean either that no chance has been
                                 // written or that 0 was written.
                                 return 0.0f;
                             }
                         },
                         [this](float chance) { SetGlomiteDropChance(chance); }));
}

void QuorvexScopeDebugOptions::AddSwarmAndIntroOptions() {
    auto enemies = [this] { return _container->Resolve<IEnemySystem>(); };
    Add(DevOption::Text(kSwarm, "SetSwarmEnemyId", [this] { return _swarmEnemyId; },
                        [this](std::string id) { SetSwarmEnemyId(id); }));
    Add(EnumOption(kSwarm, "SetSpawnType", static_cast<int32_t>(SwarmSpawnType::LeftTop) + 1,
                   [](SwarmSpawnType type) { return kSwarmSpawnTypeNames.NameOrNumber(type); }, _swarmSpawnType));
    Add(DevOption::Int(kSwarm, "SetSwarmSize", [this] { return _swarmSize; }, [this](int32_t size) { _swarmSize = size; }));
    Add(DevOption::Float(kSwarm, "SetSwarmSpacing", [this] { return _swarmSpacing; },
                         [this](float spacing) { _swarmSpacing = spacing; }));
    Add(DevOption::Float(kSwarm, "SetSwarmSpeed", [this] { return _swarmSpeed; }, [this](float speed) { _swarmSpeed = speed; }));
    // Gathers the five swarm settings at the press, so later edits affect the next swarm, not one
    // already requested.
    Add(DevOption::Action(kSwarm, "SpawnSwarm", [this, enemies] {
        SwarmSpawnData swarm;
        swarm.swarmSpawnType = _swarmSpawnType;
        swarm.enemyId = _swarmEnemyId;
        swarm.swarmSize = _swarmSize;
        swarm.swarmSpacing = _swarmSpacing;
        swarm.swarmSpeed = _swarmSpeed;
        return enemies()->SpawnSwarm(std::move(swarm));
    }));
    // Edits the same _enemyId as SetEnemyId in the Enemies category, so a change in either place
    // shows in both.
    Add(DevOption::Text(kIntro, "SetIntroEnemyId", [this] { return _enemyId; }, [this](std::string id) { SetEnemyId(id); }));
    Add(EnumOption(kIntro, "SetIntroEnemyStyle", static_cast<int32_t>(EnemyStyle::Hybrid) + 1,
                   [](EnemyStyle style) { return ToString(style); }, _enemyStyle));
    Add(EnumOption(kIntro, "SetIntroElementType", static_cast<int32_t>(ElementType::Fire) + 1,
                   [](ElementType element) { return ToString(element); }, _elementType));
    Add(DevOption::Button(kIntro, "IntroduceEnemy", [this] { IntroduceEnemy(); }));
    // DisableFeature takes no enemy id, so this does not depend on the enemy chosen above.
    Add(DevOption::Button(kIntro, "StopEnemyIntroduction", [this] { _container->Resolve<IEnemyIntroSystem>()->DisableFeature(); }));
}

}  // namespace quorvex
