/*
 * Builds a developer options panel whose entries read and change live game state. The constructor
 * registers the entries, and their callbacks resolve services from the scope's container or send
 * it a typed request when they run, not at registration. Some edits act at once, such as wallet
 * totals and player level. Others only store a choice in a field, which a button of the same
 * category later uses. The buttons that remove saved state or skip the tutorial make their changes
 * first and request an app reset last.
 */
#include "App/Scopes/GameScopeDebugOptions.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/compat/Guid.h"
#include "platform/compat/Math.h"
#include "platform/compat/Text.h"
#include "platform/core/EnumNames.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Contracts/ISellXStorage.h"
#include "Data/Level/LevelState.h"
#include "DataSource/SellX/ISellXStateSystem.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/IStartupProfile.h"
#include "Messages/App/Reset.h"
#include "Messages/Gear/CharacterStats.h"
#include "Messages/Gear/GearAssets.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/PlayerLevel.h"
#include "Messages/PlayerState/Secrets.h"
#include "Messages/PlayerState/Social.h"
#include "Messages/PlayerState/State.h"
#include "Messages/Social/Login.h"
#include "Messages/Social/LoginManagement.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#ifndef NDEBUG
#include "SellX/Monitor/SellXMonitor.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "UI/IUIRootService.h"
#endif

namespace quorvex {

using platform::DevOption;
using platform::Task;

namespace {

// Maps values to names and back: the option's getter uses NameOr and its setter uses Parse. The
// spelling has to match the choice list below, because the setter ignores a name that Parse does
// not find.
constexpr auto kSocialLoginTypeNames = platform::MakeEnumNames<SocialLoginType>({
    {SocialLoginType::Facebook, "Facebook"}, {SocialLoginType::Google, "Google"},
    {SocialLoginType::GameCenter, "GameCenter"}, {SocialLoginType::Apple, "Apple"}, {SocialLoginType::None, "None"}
});

// The choices the panel offers, in display order. A new login type needs an entry both here and in
// the table above: missing here, it cannot be picked; missing there, picking it changes nothing.
const std::vector<std::string> SocialLoginTypeNames{"Facebook", "Google", "GameCenter", "Apple", "None"};

constexpr auto kTrialDifficultyNames = platform::MakeEnumNames<TrialDifficulty>({
    {TrialDifficulty::Easy, "Easy"}, {TrialDifficulty::Medium, "Medium"}, {TrialDifficulty::Hard, "Hard"}
});

const std::vector<std::string> TrialDifficultyNames{"Easy", "Medium", "Hard"};

constexpr auto kElementTypeNames = platform::MakeEnumNames<ElementType>({
    {ElementType::Plant, "Plant"}, {ElementType::Electricity, "Electricity"}, {ElementType::Acid, "Acid"}, {ElementType::Fire, "Fire"}
});

const std::vector<std::string> ElementTypeNames{"Plant", "Electricity", "Acid", "Fire"};

constexpr auto kGearRarityNames = platform::MakeEnumNames<GearRarityType>({
    {GearRarityType::Common, "Common"}, {GearRarityType::Uncommon, "Uncommon"}, {GearRarityType::Rare, "Rare"},
    {GearRarityType::Epic, "Epic"}, {GearRarityType::Legendary, "Legendary"}, {GearRarityType::Mythical, "Mythical"}
});

const std::vector<std::string> GearRarityNames{"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythical"};

// Sends a request to the handler registered for this exact pair of types and returns its reply.
// Resp cannot be deduced from the arguments, so callers spell out both types, which also lets them
// pass {} for a request without fields.
template <typename Req, typename Resp>
Resp Ask(platform::Container& container, const Req& request) {
    return container.Resolve<platform::IRequestHandler<Req, Resp>>()->Invoke(request);
}

}  // namespace

// The callbacks capture this, so the options must not be run after this object is gone, and a
// copied object's options would still act on the original.
GameScopeDebugOptions::GameScopeDebugOptions(std::shared_ptr<platform::Container> container)
    : platform::OptionContainer("GameScopeDebugOptions"), _container(std::move(container)) {
    Add(DevOption::Button("Player Profile", "DeleteSaveFiles", [this] { DeleteSaveFiles(); }));
    Add(DevOption::Button("SellX", "DeleteSellXState", [this] { DeleteSellXState(); }));
#ifndef NDEBUG
    Add(DevOption::Button("SellX", "ToggleSellXMonitor", [this] { ToggleSellXMonitor(); }));
#endif
    // Pairs the name shown in the panel with the wallet it edits. The two can differ, as with
    // SilverKeycards for ResourceType::SilverKeycard.
    const std::pair<const char*, ResourceType> resources[] = {
        {"Coins", ResourceType::Coins},           {"Gems", ResourceType::Gems},
        {"Energy", ResourceType::Energy},         {"Experience", ResourceType::Experience},
        {"Remnant", ResourceType::Remnant},       {"QuestToken", ResourceType::QuestToken},
        {"ReviveTokens", ResourceType::ReviveTokens}, {"SilverKeycards", ResourceType::SilverKeycard},
        {"GoldenKeycards", ResourceType::GoldenKeycard}};
    for (const auto& [name, type] : resources) {
        // A structured binding cannot be captured by a lambda before C++20, so the value goes into
        // a plain local first. Capturing it by copy also keeps it valid after the loop and the
        // table are gone.
        const ResourceType resource = type;
        // The lookup runs again for each read and each edit, so the option holds no wallet pointer
        // between uses.
        AddWalletOption("Player Resources", name, [this, resource] {
            return _container->Resolve<IPlayerInventorySystem>()->GetWallet(resource);
        });
    }
    // One wallet per rarity, apart from the resource wallets above: these are fetched with
    // GetGearDuplicateWallet.
    const std::pair<const char*, GearRarityType> duplicates[] = {
        {"CommonGearDuplicates", GearRarityType::Common}, {"UncommonGearDuplicates", GearRarityType::Uncommon},
        {"RareGearDuplicates", GearRarityType::Rare},     {"EpicGearDuplicates", GearRarityType::Epic},
        {"LegendaryGearDuplicates", GearRarityType::Legendary}, {"MythicalGearDuplicates", GearRarityType::Mythical}};
    for (const auto& [name, rarity] : duplicates) {
        const GearRarityType gearRarity = rarity;
        AddWalletOption("Gear Duplicates", name, [this, gearRarity] {
            return _container->Resolve<IPlayerInventorySystem>()->GetGearDuplicateWallet(gearRarity);
        });
    }
    AddGearStatOptions();
    // Nothing is stored here: each read asks the player state for the level and each edit sends
    // the new one straight away. The number is passed on unchanged, without a range check at this
    // point.
    Add(DevOption::Int(
        "Player Level", "PlayerLevel",
        [this] { return Ask<PlayerStateGetPlayerLevelRequest, PlayerStateGetPlayerLevelResponse>(*_container, {}).playerLevel; },
        [this](int32_t level) {
            Ask<PlayerStateSetPlayerLevelRequest, PlayerStateSetPlayerLevelResponse>(*_container, PlayerStateSetPlayerLevelRequest{level});
        }));
    Add(DevOption::Int(
        "Player Level", "EvolveSmallSkillIndex",
        [this] {
            return Ask<PlayerStateGetCurrentEvolveUnlockedSkillRequest, PlayerStateGetCurrentEvolveUnlockedSkillResponse>(*_container, {})
                .currentEvolveUnlockedSkill;
        },
        [this](int32_t index) {
            Ask<PlayerStateSetCurrentEvolveUnlockedSkillRequest, PlayerStateSetCurrentEvolveUnlockedSkillResponse>(
                *_container, PlayerStateSetCurrentEvolveUnlockedSkillRequest{index});
        }));
    Add(DevOption::Int(
        "Player Level", "EvolveBigSkillIndex",
        [this] {
            return Ask<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest, PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>(*_container,
                                                                                                                                {})
                .newEvolveUnlockedBigSkill;
        },
        [this](int32_t index) {
            Ask<PlayerStateSetCurrentEvolveUnlockedBigSkillRequest, PlayerStateSetCurrentEvolveUnlockedBigSkillResponse>(
                *_container, PlayerStateSetCurrentEvolveUnlockedBigSkillRequest{index});
        }));
    // From here to SetGearTier the options only fill in fields. The player's gear does not change
    // until AddGear is pressed, and the values stay in place afterwards, so pressing it again asks
    // for the same gear again.
    Add(DevOption::Text("Gear", "SetGearAssetId", [this] { return SetGearAssetId; },
                        [this](std::string id) { SetGearAssetId = std::move(id); }));
    // Common is shown when the stored value has no name in the table; showing it does not change
    // the stored value.
    Add(DevOption::Enum(
        "Gear", "SetGearRarity", GearRarityNames, [this] { return std::string(kGearRarityNames.NameOr(SetGearRarity, "Common")); },
        [this](std::string name) {
            // An unknown name leaves the earlier choice untouched.
            if (auto rarity = kGearRarityNames.Parse(name)) SetGearRarity = *rarity;
        }));
    Add(DevOption::Enum(
        "Gear", "SetElementType", ElementTypeNames, [this] { return std::string(kElementTypeNames.NameOr(SetElementType, "Plant")); },
        [this](std::string name) {
            if (auto element = kElementTypeNames.Parse(name)) SetElementType = *element;
        }));
    Add(DevOption::Int("Gear", "SetGearLevel", [this] { return SetGearLevel; }, [this](int32_t level) { SetGearLevel = level; }));
    Add(DevOption::Int("Gear", "SetGearTier", [this] { return SetGearTier; }, [this](int32_t tier) { SetGearTier = tier; }));
    Add(DevOption::Button("Gear", "AddGear", [this] { AddGear(); }));
    Add(DevOption::Int("Secrets", "SetSecretId", [this] { return SetSecretId; }, [this](int32_t id) { SetSecretId = id; }));
    Add(DevOption::Button("Secrets", "UnlockSecret", [this] { UnlockSecret(); }));
    // The chapter and difficulty picked here are shared by SetTrialCompleted and
    // SetTrialRewardClaimed; ResetAllRewards uses neither.
    Add(DevOption::Int("Raid System", "DebugChapter", [this] { return _debugChapter; }, [this](int32_t chapter) { _debugChapter = chapter; }));
    Add(DevOption::Enum(
        "Raid System", "DebugDifficulty", TrialDifficultyNames,
        [this] { return std::string(kTrialDifficultyNames.NameOr(_debugDifficulty, "Easy")); },
        [this](std::string name) {
            if (auto difficulty = kTrialDifficultyNames.Parse(name)) _debugDifficulty = *difficulty;
        }));
    Add(DevOption::Button("Raid System", "SetTrialCompleted", [this] { SetTrialCompleted(); }));
    Add(DevOption::Button("Raid System", "SetTrialRewardClaimed", [this] { SetTrialRewardClaimed(); }));
    Add(DevOption::Button("Raid System", "ResetAllRewards", [this] { ResetAllRewards(); }));
    // The type picked here applies to QuerySocialLogIn, LogOutSelectedType and LoginWithCustomId.
    // LogOutOfAllTypes ignores it.
    Add(DevOption::Enum(
        "Social", "SetSocialLoginType", SocialLoginTypeNames,
        [this] { return std::string(kSocialLoginTypeNames.NameOr(_socialLoginType, "None")); },
        [this](std::string name) {
            if (auto type = kSocialLoginTypeNames.Parse(name)) _socialLoginType = *type;
        }));
    Add(DevOption::Text("Social", "CustomSocialId", [this] { return _customSocialId; },
                        [this](std::string id) { _customSocialId = std::move(id); }));
    Add(DevOption::Button("Social", "QuerySocialLogIn", [this] { QuerySocialLogIn(); }));
    Add(DevOption::Button("Social", "LogOutSelectedType", [this] { LogOutSelectedType(); }));
    Add(DevOption::Button("Social", "LogOutOfAllTypes", [this] { LogOutOfAllTypes(); }));
    // An Action rather than a Button, because this callback returns a task that finishes later.
    Add(DevOption::Action("Social", "LoginWithCustomId", [this] { return LoginWithCustomId(); }));
    Add(DevOption::Button("Tutorial", "SkipTutorial", [this] { SkipTutorial(); }));
    Add(DevOption::Button("Navigation", "GoToMeta", [this] { GoToMeta(); }).WithDisplayName("Go To Meta"));
}

#ifndef NDEBUG
// The monitor reads this scope's live-ops engine, so it goes with the scope.
GameScopeDebugOptions::~GameScopeDebugOptions() { SellXMonitor::Hide(); }

// Hides the monitor if it is showing and stops there; otherwise it shows it. The monitor is
// reached through static calls, so no handle to it is kept here.
void GameScopeDebugOptions::ToggleSellXMonitor() {
    if (SellXMonitor::IsShowing()) {
        SellXMonitor::Hide();
        return;
    }
    auto uiRoot = _container->Resolve<IUIRootService>();
    // Without a UI root the monitor is still shown, with a null parent transform.
    SellXMonitor::Show(_container->Resolve<ISellXSystem>(), uiRoot ? uiRoot->GetOverlayRootTransform() : nullptr);
}
#endif

// Turns a wallet into an integer option. Both callbacks keep their own copy of the lookup and
// dereference its result at once, so the lookup must always return a wallet. The total is narrowed
// to 32 bits for display only; SetWalletTotal works out the change in 64 bits.
void GameScopeDebugOptions::AddWalletOption(const char* category, const char* name, WalletLookup wallet) {
    Add(DevOption::Int(
        category, name, [wallet] { return platform::Math::TruncateTo<int32_t>(static_cast<double>(wallet()->GetTotalAmount())); },
        [wallet](int32_t value) { SetWalletTotal(*wallet(), value); }));
}

// With the debug stats off the values shown are the character's own and edits do nothing.
void GameScopeDebugOptions::AddGearStatOptions() {
    Add(DevOption::Bool("Gear Stats", "ShouldUseDebugGearStats", [this] { return _shouldUseDebugGearStats; },
                        [this](bool use) {
                            // The flag is stored as well as sent, because the stat options below
                            // check it to choose their source. Only the flag travels in this
                            // request; the debug values are sent when one of them is edited.
                            _shouldUseDebugGearStats = use;
                            Ask<UpdateDebugModeForStatsRequest, UpdateDebugModeForStatsResponse>(*_container,
                                                                                                UpdateDebugModeForStatsRequest{use});
                        }));
    // The pointer to member lets one lambda serve both stats: it names the field to read or write
    // on this object.
    const auto statOption = [this](const char* name, PowerupId stat, int32_t GameScopeDebugOptions::*debugValue) {
        Add(DevOption::Int(
            "Gear Stats", name,
            [this, stat, debugValue] {
                if (_shouldUseDebugGearStats) return this->*debugValue;
                const float value = Ask<GetCharacterStatRequest, GetCharacterStatResponse>(*_container, GetCharacterStatRequest{stat}).statValue;
                return platform::Math::TruncateTo<int32_t>(value);
            },
            [this, debugValue](int32_t value) {
                if (!_shouldUseDebugGearStats) return;
                this->*debugValue = value;
                // The request carries both stats, so the one not being edited goes along with its
                // stored value. With attack stored as 40, setting health to 500 sends 500 and 40.
                Ask<SetCharacterStatDebugRequest, SetCharacterStatDebugResponse>(
                    *_container, SetCharacterStatDebugRequest{static_cast<float>(_playerHealth), static_cast<float>(_playerAtk)});
            }));
    };
    statOption("PlayerHealth", PowerupId::MaxHealth, &GameScopeDebugOptions::_playerHealth);
    statOption("PlayerAttack", PowerupId::Attack, &GameScopeDebugOptions::_playerAtk);
}

// The wallet takes a change rather than a new total, so the difference is sent. With 250 in the
// wallet, a value of 100 gives -150 and a value of 400 gives +150. Entering the current total
// still performs a transaction, of 0.
void GameScopeDebugOptions::SetWalletTotal(IPlayerWallet& wallet, int64_t value) {
    TransactionDetails details;
    details.amount = value - wallet.GetTotalAmount();
    // The amount is already whole, so the figure before rounding is the same.
    details.amountBeforeRounding = details.amount;
    wallet.PerformTransactionImmediate(details);
}

// Callers use this as their last step, so that their changes are made before the reset is
// requested.
void GameScopeDebugOptions::ResetApp() { Ask<AppResetRequest, AppResetResponse>(*_container, {}); }

// Removes both the level in progress and the player's state, each only if something is stored.
// GoToMeta is the milder choice, as it clears the level alone.
void GameScopeDebugOptions::DeleteSaveFiles() {
    auto level = _container->Resolve<IStateStorage<LevelState>>();
    if (level->Has()) level->Clear();
    auto player = _container->Resolve<IStateStorage<PlayerState>>();
    if (player->Has()) player->Clear();
    ResetApp();
}

void GameScopeDebugOptions::DeleteSellXState() {
    _container->Resolve<ISellXStateSystem>()->Clear();
    // The cleared list is written only by the next save; the stored text is emptied at once so
    // that the reset starts without campaigns.
    _container->Resolve<ISellXStorage>()->StoreSellX("");
    ResetApp();
}

// The true marks the secret as unlocked; no option here sends false to lock it again.
void GameScopeDebugOptions::UnlockSecret() {
    Ask<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>(*_container, PlayerStateSetSecretsRequest{SetSecretId, true});
}

void GameScopeDebugOptions::SetTrialCompleted() {
    _container->Resolve<IPlayerStateSystem>()->SetTrialCompleted(_debugChapter, _debugDifficulty);
}

// Completes the trial before claiming its reward, so this button never leaves a claimed reward on
// a trial that was not completed.
void GameScopeDebugOptions::SetTrialRewardClaimed() {
    auto players = _container->Resolve<IPlayerStateSystem>();
    players->SetTrialCompleted(_debugChapter, _debugDifficulty);
    players->MarkTrialRewardAsClaimed(_debugChapter, _debugDifficulty);
}

// Covers trial rewards as a whole, whatever chapter and difficulty are selected.
void GameScopeDebugOptions::ResetAllRewards() { _container->Resolve<IPlayerStateSystem>()->ResetTrialRewards(); }

// Changes only the id held in the player state and tells nobody. Callers follow it with
// AnnounceLogOut, once for however many ids they cleared.
void GameScopeDebugOptions::ClearSocialId(SocialLoginType type) {
    Ask<PlayerStateSetSocialRequest, PlayerStateSetSocialResponse>(*_container, PlayerStateSetSocialRequest{type, ""});
}

// Call this after the ids are cleared: a subscriber that reads the player state on this message
// would otherwise still find the old id. The false in the message means logged out.
void GameScopeDebugOptions::AnnounceLogOut(SocialLoginType type) {
    _container->Resolve<platform::IPublisher<SocialLoginStateChangedMessage>>()->Publish(SocialLoginStateChangedMessage{type, false});
    _container->Resolve<ISocialLoginSystem>()->UpdateAnalyticsProperties();
}

void GameScopeDebugOptions::LogOutSelectedType() {
    ClearSocialId(_socialLoginType);
    AnnounceLogOut(_socialLoginType);
}

void GameScopeDebugOptions::LogOutOfAllTypes() {
    // None is left out because it stands for no login; it is used below as the type in the shared
    // message.
    for (SocialLoginType type : {SocialLoginType::Facebook, SocialLoginType::Google, SocialLoginType::GameCenter, SocialLoginType::Apple})
        ClearSocialId(type);
    // One message for every identity removed.
    AnnounceLogOut(SocialLoginType::None);
}

// Only asks and writes the answer to the log; neither the login nor the selected type is changed.
void GameScopeDebugOptions::QuerySocialLogIn() {
    auto status = Ask<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>(*_container, QuerySocialAPIStatusRequest{_socialLoginType});
    GameLogger::LogInformation(platform::Format("[{0}] QuerySocialLogIn isLoggedIn: {1}, socialId: {2}, socialLoginType: {3}",
                                                "GameScopeDebugOptions", status.isLoggedIn ? "True" : "False", status.socialId,
                                                std::string(kSocialLoginTypeNames.NameOr(_socialLoginType, "None"))));
}

Task<> GameScopeDebugOptions::LoginWithCustomId() {
    auto socialLogin = _container->Resolve<ISocialLoginSystem>();
    // The custom id has to be in place before the flow starts on the next line.
    socialLogin->SetDebugSocialId(_customSocialId);
    Task<bool> flow = socialLogin->LogInFlow(_socialLoginType, SocialLoginMethod::MANUAL_LOGIN, platform::CancellationToken::None());
    // A cancelled login ends the task quietly instead of throwing. Whether the login succeeded is
    // not reported here, since the flow's bool result is dropped.
    co_await platform::SuppressCancellationThrow(std::move(flow));
}

// Builds the item from the fields set in the Gear category. The rarity becomes the item's key, and
// the element is written in lower case, so Plant is passed as plant. Level and tier travel in the
// request, not in the item.
void GameScopeDebugOptions::AddGear() {
    auto item = std::make_shared<GearResourceItem>();
    item->SetKey(GearItemHelper::FromEnumToStringRarity(SetGearRarity));
    item->AssetId = SetGearAssetId;
    item->ElementType = platform::Text::ToLowerInvariant(std::string(kElementTypeNames.NameOr(SetElementType, "Plant")));
    Ask<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>(
        *_container, GetGearAndAddToPlayerStateRequest{item, SetGearLevel, "Debug", SetGearTier});
    // Has to follow the request, so that the new item is among the owned gear when the assets are
    // filled in. No app reset happens here to reload them.
    _container->Resolve<IGearAssetsSystem>()->PopulateOwnedGearAssets();
}

void GameScopeDebugOptions::SkipTutorial() {
    GameLogger::LogInformation("[GameScopeDebugOptions] Skipping tutorial");
    auto profile = _container->Resolve<IStartupProfile>();
    // A copy: changing the flag has no effect until OverwriteState writes the whole state back.
    PlayerState state = profile->GetState();
    state.isTutorialFeatureEnabled = false;
    profile->OverwriteState(state);
    // Made after the overwrite, so the older copy of the state cannot be written over the new
    // gear. Each press creates a new id, so pressing twice adds two separate handguns.
    const PlayerStateGearData handgun = PlayerStateGearData::NewCommonWeapon(platform::Guid::NewGuid().ToString(), "handgun");
    Ask<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>(*_container, PlayerStateAddGearDataRequest{handgun});
    _container->Resolve<IGearAssetsSystem>()->PopulateOwnedGearAssets();
    ResetApp();
}

// Drops the level in progress and resets the app, leaving the player's state alone. With no level
// stored it simply resets.
void GameScopeDebugOptions::GoToMeta() {
    try {
        auto level = _container->Resolve<IStateStorage<LevelState>>();
        if (level->Has()) {
            level->Clear();
            GameLogger::LogInformation("[GameScopeDebugOptions] Cleared gameplay state");
        }
        ResetApp();
    } catch (const platform::Exception& error) {
        // A platform exception is logged here and does not reach the panel; other exception types
        // pass through. If reading or clearing the level fails, the reset is skipped.
        GameLogger::LogError("[GameScopeDebugOptions] Error going to Meta: " + error.Message());
    }
}

}  // namespace quorvex
