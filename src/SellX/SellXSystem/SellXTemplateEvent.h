#pragma once

#include <memory>
#include <string>

#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/SellXEvent.h"

namespace quorvex {

class ISellXProxyService;

// What the popup, calendar and quests kinds share: a template and an optional badge from the
// configuration, the template data built from its rows, and the badge on the hub while started.
class SellXTemplateEvent : public SellXEvent {
public:
    SellXTemplateEvent(CreationParameters parameters, std::shared_ptr<IBadgeSystem> badgeSystem);

    const TemplateDataBag& TemplateData() const { return _templateData; }
    BadgePlacement GetBadgePlacement() const { return _badgePlacement; }
    AssetLocation TemplateLocation() const;

protected:
    // Steps shared by every kind's data initialisation: the badge placement and fresh template data.
    void InitializeBadgeAndTemplateData(const SellX_Event& data);
    // Preloads the badge (when enabled) and then the template.
    void RegisterKindAssets();
    BadgeData BadgeRecord() const;
    void EmplaceBadge(const TemplateDataBag& viewData, IBadgeSystem::AnalyticsSource analyticsSource);
    void RemoveBadge();
    void AddEventData(TemplateDataBag& templateData);
    platform::Task<> LoadTemplate(std::string templateId, platform::CancellationToken cancellationToken);
    void UnloadTemplate(const std::string& templateId);

    void OnInitializeAssets() override {}
    void OnDispose() override {}

    std::shared_ptr<IBadgeSystem> _badgeSystem;
    TemplateDataBag _templateData;
    BadgePlacement _badgePlacement = BadgePlacement::Left;
    bool _hasBadgeEnabled = false;
};

}  // namespace quorvex
