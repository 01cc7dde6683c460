#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/devpanel/OptionContainer.h"
#include "platform/di/Container.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/ElementType.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Level/TrialDifficulty.h"
#include "Data/Login/SocialLoginType.h"
#include "Game/PlayerState/IPlayerWallet.h"

namespace quorvex {

// The game layer's page of the developer panel. Every option resolves what it needs from the game
// scope when it is used, so it acts on the live instances.
class GameScopeDebugOptions final : public platform::OptionContainer {
public:
    explicit GameScopeDebugOptions(std::shared_ptr<platform::Container> container);
#ifndef NDEBUG
    ~GameScopeDebugOptions() override;
#endif

    // One transaction of the difference, so the wallet's history shows the edit.
    static void SetWalletTotal(IPlayerWallet& wallet, int64_t value);

    void DeleteSaveFiles();
    // Forgets every live-ops campaign record, stored and in memory, and restarts the app.
    void DeleteSellXState();
    // Grants the gear the "Gear" inputs describe, with the source "Debug".
    void AddGear();
    void UnlockSecret();
    void SetTrialCompleted();
    void SetTrialRewardClaimed();
    void ResetAllRewards();
    void QuerySocialLogIn();
    void LogOutSelectedType();
    void LogOutOfAllTypes();
    // Signs in with CustomSocialId for the selected type, in the background.
    platform::Task<> LoginWithCustomId();
    void SkipTutorial();
    void GoToMeta();
#ifndef NDEBUG
    // Opens the live-ops monitor over the interface, or closes it when it is open.
    void ToggleSellXMonitor();
#endif

    bool _shouldUseDebugGearStats = false;
    int32_t _playerHealth = 0;
    int32_t _playerAtk = 0;
    std::string SetGearAssetId = "handgun";
    GearRarityType SetGearRarity = GearRarityType::Common;
    ElementType SetElementType = ElementType::Plant;
    int32_t SetGearLevel = 0;
    int32_t SetGearTier = 0;
    int32_t SetSecretId = 0;
    int32_t _debugChapter = 0;
    TrialDifficulty _debugDifficulty = TrialDifficulty::Easy;
    SocialLoginType _socialLoginType = SocialLoginType::Facebook;
    std::string _customSocialId;

private:
    using WalletLookup = std::function<std::shared_ptr<IPlayerWallet>()>;
    void AddWalletOption(const char* category, const char* name, WalletLookup wallet);
    void AddGearStatOptions();
    void ResetApp();
    void ClearSocialId(SocialLoginType type);
    void AnnounceLogOut(SocialLoginType type);

    std::shared_ptr<platform::Container> _container;
};

}  // namespace quorvex
