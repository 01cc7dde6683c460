/*
 * Answers what live-ops templates ask for, such as amounts, icons, prices, times and texts, by
 * turning each question into a request to a game service, and starts the resolution of a template.
 * Services are checked at the moment of use, so a missing one throws in the call that needs it;
 * gear pictures are the exception and come back empty. Resolution puts the template's bags on its
 * own object, then runs Initialize, Inject and Resolve in that order.
 */
#include "SellX/TemplateResolver/SellXTemplateResolver.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/WhenAll.h"

#include "Resource/GearResourceItem.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Shared/Templates/Core/StateBag.h"

namespace quorvex {

namespace {

// Default, and a value outside the enum, leave the switch and give Default.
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
    // Built on unsavedState, so it must stay declared after it. The copy constructor runs this
    // initialiser too, which ties a clone's bag to the clone's own source.
    StateBag unsavedStateBag{unsavedState};
};

// A service the game scope lacks fails the component that needs it, not the whole template.
template <typename T>
T& Need(const std::shared_ptr<T>& service, const char* what) {
    // A missing price handler reads "[SellXTemplateResolver] : no store prices".
    if (!service) throw platform::InvalidOperationException(std::string("[SellXTemplateResolver] : no ") + what);
    return *service;
}

}  // namespace

// "FREE" and "free_gift" pass; "free" and "FREE_GIFT" do not.
bool IsFreeSku(const std::string& sku) { return sku == "FREE" || sku == "free_gift"; }

SellXTemplateResolver::SellXTemplateResolver(Dependencies dependencies) : _d(std::move(dependencies)) {}

// The parser reads the text, then the squash-convert handler takes over the parsed group and its
// result goes to the caller. A missing converter is noticed only after the parse has run.
std::shared_ptr<IResourceGroup> SellXTemplateResolver::ParseAndConvert(const std::string& resourceString) {
    auto parsed = Need(_d.resourceParserSystem, "resource parser").Parse(resourceString);
    return Need(_d.squashConvertHandler, "resource conversion").Invoke(ResourceSquashConvertRequest{std::move(parsed)}).resources;
}

platform::Task<platform::ObjectRef<platform::Sprite>> SellXTemplateResolver::GetGearSprite(std::shared_ptr<GearResourceItem> gearResourceItem,
                                                                                          platform::CancellationToken cancellationToken) {
    if (!gearResourceItem) throw platform::ArgumentNullException("gearResourceItem");
    // The local pointer keeps the service alive across the awaits below, and no later line touches
    // the resolver itself.
    auto gearProxy = _d.gearProxyService;
    if (!gearProxy) co_return platform::ObjectRef<platform::Sprite>();
    // Gear just won may still be downloading; its picture is there only once those loads end.
    auto loads = gearProxy->GetNewGearLoadTasks()(cancellationToken);
    if (!loads.empty()) co_await platform::WhenAll(std::move(loads));
    auto sprite = gearProxy->GetGearSprite()(gearResourceItem->AssetId, gearResourceItem->Key(), gearResourceItem->ElementType);
    // A found sprite is returned at once. Without a presentation loader the empty reference is
    // returned as it is, so callers must cope with no picture.
    if (sprite.Get() || !gearProxy->LoadGearAssetForPresentationOnly()) co_return sprite;
    co_return co_await gearProxy->LoadGearAssetForPresentationOnly()(gearResourceItem, cancellationToken);
}

ResourceViewData SellXTemplateResolver::GetViewDataForResource(ResourceType resourceType, const std::string& resourceId, int64_t amount,
                                                               TextFormatType textFormatType) {
    auto graphic = Need(_d.graphicHandler, "resource graphics").Invoke(ResourceGraphicRequest{resourceType, resourceId});
    // The same request as Format makes, so an amount reads alike beside its icon and on its own.
    auto text = Need(_d.formatHandler, "resource formatting").Invoke(ResourceFormatRequest{amount, resourceType, true, ToRequestFormat(textFormatType)});
    return {std::move(text.formattedAmount), graphic.icon, graphic.iconTemplate, graphic.iconTemplateParent};
}

std::string SellXTemplateResolver::Format(ResourceType resourceType, int64_t value, TextFormatType textFormatType) {
    return Need(_d.formatHandler, "resource formatting").Invoke(ResourceFormatRequest{value, resourceType, true, ToRequestFormat(textFormatType)}).formattedAmount;
}

void SellXTemplateResolver::PublishButtonClick(const std::string& buttonName, platform::GameObject*) {
    Need(_d.buttonClickedPublisher, "button-click publisher").Publish(ButtonClickedMessage{"", buttonName});
}

std::string SellXTemplateResolver::GetLocalizedPriceString(const std::string& sku) {
    return Need(_d.storePriceHandler, "store prices").Invoke(StorePriceRequest{sku}).localizedPriceString;
}

platform::DateTime SellXTemplateResolver::GetTimeNow() { return Need(_d.timeHandler, "time").Invoke(GetTimeRequest{platform::DateTimeKind::Local}).time; }

platform::DateTime SellXTemplateResolver::GetTimeNowUtc() { return Need(_d.timeHandler, "time").Invoke(GetTimeRequest{platform::DateTimeKind::Utc}).time; }

std::string SellXTemplateResolver::GetLocalized(const std::string& key) {
    return Need(_d.localizationHandler, "localisation").Invoke(LocalizedStringRequest(key)).localizedText;
}

void SellXTemplateResolver::BindToFXChannel(const std::vector<platform::AudioSource*>& sources) {
    BindAudioSourceRequest request;
    request.channel = AudioChannel::Fx;
    // All sources travel in one request; an empty list still sends it, with no sources.
    for (auto* source : sources) request.sources.emplace_back(source);
    Need(_d.bindAudioSourceHandler, "audio binding").Invoke(request);
}

std::vector<ResolveError> SellXTemplateResolver::ResolveTemplate(DynamicTemplate& dynamicTemplate, const TemplateDataBag* viewData,
                                                                 StateBag* eventStateBag, IInputBlockerProvider* inputBlockerProvider,
                                                                 ITemplateSellXEventProvider* sellXEventProvider) {
    platform::GameObject* owner = dynamicTemplate.gameObject();
    auto* bags = owner->GetComponent<SellXTemplateBags>();
    // Resolving the same object again reuses the component: its data bag is replaced below, but
    // what was written to the unsaved state bag stays.
    if (!bags) bags = owner->AddComponent<SellXTemplateBags>();
    // Without an event bag, writes go to a bag nobody saves.
    StateBag* stateBag = eventStateBag ? eventStateBag : &bags->unsavedStateBag;
    bags->dataBag = viewData ? *viewData : TemplateDataBag{};

    dynamicTemplate.Initialize();
    // The repeated this fills six provider roles. The data bag and the fallback state bag come
    // from the owner's component and not from this call's stack, so they are still there after it
    // returns.
    dynamicTemplate.Inject(this, this, this, this, this, nullptr, this, inputBlockerProvider, sellXEventProvider, bags->dataBag, stateBag);
    return dynamicTemplate.Resolve();
}

}  // namespace quorvex
