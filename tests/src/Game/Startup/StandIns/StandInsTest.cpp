// The stand-ins of the subsystems that start-up needs before they exist: each answers what
// start-up asks of it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/messaging/AddBroker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

#include "Messages/Analytics/Reporting.h"
#include "Game/Startup/StandIns/StandInSellXStateSystem.h"

using namespace quorvex;

namespace {

struct SellXStore final : ISellXStorage {
    std::string stored;
    void StoreSellX(const std::string& sellX) override { stored = sellX; }
    std::string FetchSellX() override { return stored; }
};

}  // namespace

TEST(StandInSellXStateSystemTest, ReadsTheStoredCampaignListOnceOrStartsEmpty) {
    struct Case {
        const char* stored;
        size_t states;
    };
    const Case cases[] = {{R"([{"name":"calendar"},{"name":"quests"}])", 2}, {"", 0}, {"not json", 0}, {R"({"name":"x"})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto storage = std::make_shared<SellXStore>();
        storage->stored = c.stored;
        StandInSellXStateSystem system(storage);
        EXPECT_EQ(system.states().size(), c.states);
        system.Clear();
        EXPECT_TRUE(system.states().empty());
    }
    auto storage = std::make_shared<SellXStore>();
    storage->stored = R"([{"name":"calendar"}])";
    StandInSellXStateSystem system(storage);
    EXPECT_EQ(system.states(), (std::vector<std::string>{R"({"name":"calendar"})"}));
}

