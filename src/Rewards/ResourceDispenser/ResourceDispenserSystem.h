#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "Base/OrderedMap.h"
#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "DataSource/IDataCollectionSource.h"
#include "Messages/Gear/GearAssets.h"
#include "Messages/PlayerState/Wallet.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Dispensing.h"
#include "Resource/GearResourceItem.h"
#include "Rewards/ResourceDispenser/IResourceDispenserSystem.h"
#include "Utils/IRandomSource.h"

namespace quorvex {

// Grants resource groups. Every wallet-like amount of a group is summed per type and key into
// one transaction; triggers are announced once each, after the wallets; gear is handed to the
// gear grant last. Random amounts are drawn here and written back into the group, so the caller
// shows what was granted and a second grant of the same group grants the same.
class ResourceDispenserSystem final : public IResourceDispenserSystem,
                                      public platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse> {
public:
    static constexpr const char* RESOURCE_DEFAULT_KEY = "";

    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    struct Dependencies {
        Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse> transactionHandler;
        // Asked for every wallet of a grant before the first transaction; it raises for an unknown one.
        Handler<CurrencyBalanceRequest, CurrencyBalanceResponse> walletHandler;
        Handler<AllowanceConvertRequest, AllowanceConvertResponse> allowanceConvertHandler;
        Handler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse> allowanceRandomRangeHandler;
        Handler<RevertToAllowanceRequest, RevertToAllowanceResponse> revertToAllowanceHandler;
        // May be absent: triggers are then only logged.
        std::shared_ptr<platform::IPublisher<ResourceTriggerConsumedMessage>> triggerConsumedPublisher;
        Handler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse> addGearToPlayerStateDataHandler;
        std::shared_ptr<IDataCollectionSource<std::string, RandomRewardDistributionData>> randomDistributionData;
        std::shared_ptr<IRandomSource> randomSource;
    };

    static void Register(platform::ContainerBuilder& builder);

    explicit ResourceDispenserSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    std::pair<std::shared_ptr<IResourceGroup>, CompleteHandleMap> Dispense(std::shared_ptr<IResourceGroup> resourceGroup,
                                                                          bool deferred, const std::string& source) override;
    ResourceDispenseResponse Invoke(const ResourceDispenseRequest& request) override;

private:
    // What one grant collects; each call has its own, so a grant started while another runs (from
    // a trigger subscriber) leaves the outer one whole.
    struct Collected {
        // (amount, amount before rounding) by type, then key, both in first-seen order.
        OrderedMap<ResourceType, OrderedMap<std::string, std::pair<int64_t, int64_t>>> resources;
        std::vector<std::string> triggers;
        std::vector<std::shared_ptr<GearResourceItem>> gearResourceItems;
    };

    void Aggregate(const std::shared_ptr<IResourceGroup>& group, Collected& collected);
    void AggregateItem(const std::shared_ptr<IResourceItem>& item, const std::shared_ptr<IResourceGroup>& group,
                       Collected& collected);
    std::pair<int64_t, int64_t> DrawRandomAmount(const std::shared_ptr<IResourceItem>& item,
                                                 const std::shared_ptr<IResourceGroup>& group);
    int64_t ConvertRandomRangesToAmount(int64_t min, int64_t max, const std::string& weightKey);
    void CheckWallets(const Collected& collected);
    static std::string IdentifierOf(ResourceType type, const std::string& key);

    Dependencies _deps;
};

}  // namespace quorvex
