#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/MainScreenTo.h"
#include "Data/Resources/IResourceGroup.h"
#include "Game/QuestEvent/IQuestsEventSystem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"
#include "src/Game/QuestEvent/FakeQuestsEvent.h"

namespace quorvex {

// Drives the quests system in the order the live-ops quests popup does (opening, the renewal
// check every 5 s, tabs, claims, chests, go-now taps and closing) over a fake event, without a
// template flow. The rewards of a claim are parsed and combined; it grants nothing itself.
class QuestsPopupDriver {
public:
    // Resolves the popup's template against the data bag it is given.
    using ResolveTemplate = std::function<void(const TemplateDataBag& templateData)>;

    QuestsPopupDriver(std::shared_ptr<IQuestsEventSystem> questsEventSystem, std::shared_ptr<IResourceParserSystem> resourceParserSystem,
                      std::shared_ptr<FakeQuestsEvent> questEvent);

    // After the popup's template has loaded.
    void Open(QuestInfoComponent* questInfo, std::shared_ptr<const IResourceLocatorsController> resourceLocators,
              ResolveTemplate resolveTemplate);
    // Checks the renewals every 5 s until cancelled.
    platform::Task<> RunRefreshChecks(platform::CancellationToken cancellationToken);
    void SwitchTab(QuestType questType);
    // A completed row's claim button: the combined rewards to present, none when nothing was claimable.
    std::shared_ptr<IResourceGroup> ClaimRow(QuestType questType, platform::CancellationToken cancellationToken);
    // A chest named "{Daily|other}_..._{number}"; true when it opened.
    bool TapChest(const std::string& chestName, platform::CancellationToken cancellationToken);
    // The page a row's go-now button leads to.
    std::optional<MainScreenTo> TapGoNow(DynamicComponent* button);
    TemplateDataBag TemplateData();
    void Close();

    const std::shared_ptr<FakeQuestsEvent>& questEvent() const { return _questEvent; }
    int32_t refreshesSeen() const { return _refreshesSeen; }

private:
    void Refresh();

    std::shared_ptr<IQuestsEventSystem> _questsEventSystem;
    std::shared_ptr<IResourceParserSystem> _resourceParserSystem;
    std::shared_ptr<FakeQuestsEvent> _questEvent;
    platform::ObjectRef<QuestInfoComponent> _questInfo;
    ResolveTemplate _resolveTemplate;
    int32_t _refreshesSeen = 0;
};

}  // namespace quorvex
