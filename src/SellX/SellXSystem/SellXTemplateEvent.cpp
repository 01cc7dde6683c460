/*
 * Supplies the template and badge steps that event kinds build on. Data initialisation fills the
 * badge flag, placement and template data, which asset registration and the badge calls then read,
 * so it has to run first. The badge calls do nothing to the hub without a badge system, and
 * template loading and freeing are skipped without an asset service.
 */
#include "SellX/SellXSystem/SellXTemplateEvent.h"

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"

#include "SellX/ClientTemplateUtils.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "Shared/Templates/Utils/TemplateUtils.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

SellXTemplateEvent::SellXTemplateEvent(CreationParameters parameters, std::shared_ptr<IBadgeSystem> badgeSystem)
    : SellXEvent(std::move(parameters)), _badgeSystem(std::move(badgeSystem)) {}

AssetLocation SellXTemplateEvent::TemplateLocation() const {
    return AssetLocation{AssetLocationGroup::SellX, GetTemplateId(), AssetType::SellXTemplate, {}};
}

void SellXTemplateEvent::InitializeBadgeAndTemplateData(const SellX_Event& data) {
    // The flag may be true only when the data carries a badge, since the next line and
    // RegisterKindAssets dereference it unchecked.
    _hasBadgeEnabled = HasBadgeEnabled();
    if (_hasBadgeEnabled) _badgePlacement = GetBadgePlacementType(data.Badge->Position.value_or(""));
    _templateData = ClientTemplateUtils::DataToDictionary(&data.TemplateData, &TemplateUtils::GetComponentAttributeKey);
}

void SellXTemplateEvent::RegisterKindAssets() {
    if (_hasBadgeEnabled)
        RegisterAndPreloadAsset(AssetLocation{AssetLocationGroup::SellX, Data().Badge->BadgeAssetId.value_or(""), AssetType::SellXBadge, {}});
    RegisterAndPreloadAsset(TemplateLocation());
}

BadgeData SellXTemplateEvent::BadgeRecord() const {
    BadgeData badge;
    badge.badgeType = BadgeType::Regular;
    // An event without a badge still yields a record, with an empty asset name and order 0.
    badge.asset = Data().Badge ? Data().Badge->BadgeAssetId.value_or("") : std::string();
    badge.order = Data().Badge ? Data().Badge->Order : 0;
    badge.showPip = false;
    badge.pipType = BadgeData::PipType::Counter;
    badge.pipValue = 0;
    return badge;
}

void SellXTemplateEvent::AddEventData(TemplateDataBag& templateData) { TemplateUtils::AddEventDataToDictionary(GetEventData(), templateData); }

void SellXTemplateEvent::EmplaceBadge(const TemplateDataBag& viewData, IBadgeSystem::AnalyticsSource analyticsSource) {
    if (!_badgeSystem) return;
    _badgeView = _badgeSystem->Emplace(scopedId(), BadgeRecord(), _badgePlacement, viewData, GetEventData(), std::move(analyticsSource),
                                       &GetEventStateBag(), GetCampaignStateBag(), nullptr, &SellXEventProvider(), EventToken());
}

void SellXTemplateEvent::RemoveBadge() {
    if (_badgeSystem) _badgeSystem->Remove(scopedId());
    // The view is cleared even without a badge system, so no stale handle stays behind.
    _badgeView = {};
}

platform::Task<> SellXTemplateEvent::LoadTemplate(std::string templateId, platform::CancellationToken cancellationToken) {
    // Holds a reference in the coroutine frame, so the event outlives the await even if its last
    // outside owner lets go.
    auto self = shared_from_this();
    if (!_assetService) co_return;
    AssetLocation location{AssetLocationGroup::SellX, std::move(templateId), AssetType::SellXTemplate, {}};
    try {
        co_await _assetService->LoadAsset<platform::GameObject>(std::move(location), cancellationToken);
    } catch (const platform::OperationCanceledException&) {
        // Cancellation must reach the caller; other standard exceptions end as a warning, and the
        // task then completes normally, so completion does not prove that the template loaded.
        throw;
    } catch (const std::exception& error) {
        GameLogger::LogWarning(std::string("[SellXEvent] : Could not load template of ") + Name() + ": " + error.what());
    }
}

void SellXTemplateEvent::UnloadTemplate(const std::string& templateId) {
    if (_assetService)
        _assetService->FreeAsset<platform::GameObject>(AssetLocation{AssetLocationGroup::SellX, templateId, AssetType::SellXTemplate, {}});
}

}  // namespace quorvex
