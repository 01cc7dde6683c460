#include "SellX/TemplateResolver/SellXTemplateResolver.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/WhenAll.h"

#include "Resource/GearResourceItem.h"
#include "Shared/quorvex-templates-shared/Templates/Core/DynamicTemplate.h"
#include "Shared/quorvex-templates-shared/Templates/Core/StateBag.h"

namespace quorvex {

namespace {

ResourceFormatType ToRequestFormat(TextFormatType textFormatType) {
    switch (textFormatType) {
        case TextFormatType::NoContraction: return ResourceFormatType::NoContraction;
        case TextFormatType::Shortest: return ResourceFormatType::Shortest;
        case TextFormatType::Default: break;
    }
    return ResourceFormatType::Default;
}

// The bags a resolved template reads for as long as it lives: its own copy of the data bag, and
// an unsaved state bag when it was given none. They sit on the template's object so they go with it.
class SellXTemplateBags final : public platform::Component {
public:
    SellXTemplateBags() = default;
    // A clone of the template starts with empty bags of its own.
    SellXTemplateBags(const SellXTemplateBags& other) : Component(other) {}

    TemplateDataBag dataBag;
    StateBag::Source unsavedState;
    StateBag unsavedStateBag{unsavedState};
};

}  // namespace

bool IsFreeSku(const std::string& sku) { return sku == "FREE" || sku == "free_gift"; }

SellXTemplateResolver::SellXTemplateResolver(Dependencies dependencies) : _d(std::move(dependencies)) {}

std::shared_ptr<IResourceGroup> SellXTemplateResolver::ParseAndConvert(const std::string& resourceString) {
    auto parsed = _d.resourceParserSystem->Parse(resourceString);
    return _d.squashConvertHandler->Invoke(ResourceSquashConvertRequest{std::move(parsed)}).resources;
}

platform::Task<platform::ObjectRef<platform::Sprite>> SellXTemplateResolver::GetGearSprite(std::shared_ptr<GearResourceItem> gearResourceItem,
                                                                                          platform::CancellationToken cancellationToken) {
    if (!gearResourceItem) throw platform::ArgumentNullException("gearResourceItem");
    auto gearProxy = _d.gearProxyService;
    // Gear just won may still be downloading; its picture is there only once those loads end.
    auto loads = gearProxy->GetNewGearLoadTasks()(cancellationToken);
    if (!loads.empty()) co_await platform::WhenAll(std::move(loads));
    auto sprite = gearProxy->GetGearSprite()(gearResourceItem->AssetId, gearResourceItem->Key(), gearResourceItem->ElementType);
    if (sprite.Get() || !gearProxy->LoadGearAssetForPresentationOnly()) co_return sprite;
    co_return co_await gearProxy->LoadGearAssetForPresentationOnly()(gearResourceItem, cancellationToken);
}

ResourceViewData SellXTemplateResolver::GetViewDataForResource(ResourceType resourceType, const std::string& resourceId, int64_t amount,
                                                               TextFormatType textFormatType) {
    auto graphic = _d.graphicHandler->Invoke(ResourceGraphicRequest{resourceType, resourceId});
    auto text = _d.formatHandler->Invoke(ResourceFormatRequest{amount, resourceType, true, ToRequestFormat(textFormatType)});
    return {std::move(text.formattedAmount), graphic.icon, graphic.iconTemplate, graphic.iconTemplateParent};
}

std::string SellXTemplateResolver::Format(ResourceType resourceType, int64_t value, TextFormatType textFormatType) {
    return _d.formatHandler->Invoke(ResourceFormatRequest{value, resourceType, true, ToRequestFormat(textFormatType)}).formattedAmount;
}

void SellXTemplateResolver::PublishButtonClick(const std::string& buttonName, platform::GameObject*) {
    _d.buttonClickedPublisher->Publish(ButtonClickedMessage{"", buttonName});
}

std::string SellXTemplateResolver::GetLocalizedPriceString(const std::string& sku) {
    return _d.storePriceHandler->Invoke(StorePriceRequest{sku}).localizedPriceString;
}

platform::DateTime SellXTemplateResolver::GetTimeNow() { return _d.timeHandler->Invoke(GetTimeRequest{platform::DateTimeKind::Local}).time; }

platform::DateTime SellXTemplateResolver::GetTimeNowUtc() { return _d.timeHandler->Invoke(GetTimeRequest{platform::DateTimeKind::Utc}).time; }

std::string SellXTemplateResolver::GetLocalized(const std::string& key) {
    return _d.localizationHandler->Invoke(LocalizedStringRequest(key)).localizedText;
}

void SellXTemplateResolver::BindToFXChannel(const std::vector<platform::AudioSource*>& sources) {
    BindAudioSourceRequest request;
    request.channel = AudioChannel::Fx;
    for (auto* source : sources) request.sources.emplace_back(source);
    _d.bindAudioSourceHandler->Invoke(request);
}

std::vector<ResolveError> SellXTemplateResolver::ResolveTemplate(DynamicTemplate& dynamicTemplate, const TemplateDataBag* viewData,
                                                                 StateBag* eventStateBag, IInputBlockerProvider* inputBlockerProvider,
                                                                 ITemplateSellXEventProvider* sellXEventProvider) {
    platform::GameObject* owner = dynamicTemplate.gameObject();
    auto* bags = owner->GetComponent<SellXTemplateBags>();
    if (!bags) bags = owner->AddComponent<SellXTemplateBags>();
    // Without an event bag, writes go to a bag nobody saves.
    StateBag* stateBag = eventStateBag ? eventStateBag : &bags->unsavedStateBag;
    bags->dataBag = viewData ? *viewData : TemplateDataBag{};

    dynamicTemplate.Initialize();
    dynamicTemplate.Inject(this, this, this, this, this, nullptr, this, inputBlockerProvider, sellXEventProvider, bags->dataBag, stateBag);
    return dynamicTemplate.Resolve();
}

}  // namespace quorvex
