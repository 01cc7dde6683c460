#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/HubReferences.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/Resource/Dispensing.h"

namespace quorvex {

class IPlayerStateSystem;
class IResourceConverterSystem;
class IResourceParserSystem;
class IRewardViewSystem;
class IScreenSystem;

// What the first-time flows ask of the hub state that holds them: the displays, the hub scope's
// screens and gear equip, and the level start that ends each flow.
class IHubFirstTimeHost {
public:
    virtual ~IHubFirstTimeHost() = default;
    // Held across the chore's waits, so that the hub and its chores outlive them.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    virtual HubReferences CurrentHubReferences() const = 0;
    // The hub scope's screens, where the power-up card is made; none before the entry.
    virtual IScreenSystem* metagameScreenSystem() const = 0;
    // The hub scope's equip of a gear; none before the entry.
    virtual std::shared_ptr<
        platform::IRequestHandler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>>
    updateEquippedGearHandler() const = 0;
    // The selected chapter's level, for no energy.
    virtual platform::Task<> EnterQuorvexAutomatically(platform::CancellationToken token) = 0;
};

// The first-time cosmetics: before the first match the starter headwear and footwear, before the
// second the chestwear, each granted once and worn, then the power-up card and the level start.
class HubFirstTime {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // Without the reward services the grant is skipped and the card still shows.
    struct Dependencies {
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IResourceParserSystem> resourceParser;
        std::shared_ptr<IResourceConverterSystem> converter;
        Handler<ResourceDispenseRequest, ResourceDispenseResponse> resourceDispenser;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localizedStrings;
        std::shared_ptr<IRewardViewSystem> rewardView;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubFirstTime(Dependencies dependencies, IHubFirstTimeHost& host);

    // The entry's step: the first flow, and the second only when the first did not run.
    platform::Task<> RunAtEntry(platform::CancellationToken token);
    platform::Task<> TryPresentInitialCosmetics(platform::CancellationToken token);
    platform::Task<> TryPresentSecondCosmetic(platform::CancellationToken token);
    bool didRunInitialGrantThisEntry() const { return _didRunInitialGrantThisEntry; }

private:
    // One flow: the grant of the gear not owned yet, then the power-up screen and the level start.
    platform::Task<> PresentCosmeticsAndStart(std::vector<std::string> gearAssetIds, bool isFirstPowerup,
                                              bool marksInitialGrant, platform::CancellationToken token);

    Dependencies _deps;
    IHubFirstTimeHost& _host;
    bool _didRunInitialGrantThisEntry = false;
};

}  // namespace quorvex
