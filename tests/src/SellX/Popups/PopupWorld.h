/*
 * Builds the popup, template, purchase and button systems over fakes, so tests can follow an offer
 * from showing to grant without a store or sound output. World creates the fakes, wires the
 * systems in order of need and offers helpers that show a popup, step frames and search the
 * records. A purchase runs from the button system to the purchase service, which asks Store for
 * the product and Wallet for the goods; a deferred grant reaches the balance when its handle
 * completes. Sounds and haptics from different systems land in the same shared recorders. Child
 * and OfferBag supply the components and data the tests start from.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/WithCancellation.h"

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Resource/GearResourceItem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "SellX/Popups/PopupSystem.h"
#include "SellX/Popups/SellXPopupSystem.h"
#include "SellX/Purchasing/SellXPurchaseService.h"
#include "SellX/TemplateResolver/SellXTemplateResolver.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/SellX/Fakes/SellXAssetFakes.h"
#include "support/CountingHandle.h"
#include "support/FakeHandlers.h"
#include "support/FakeResourceParser.h"
#include "support/FakeRewardViews.h"
#include "support/RepoContent.h"

namespace quorvex::popupworld {

// Deferred grants land in the wallet only when their handle is completed.
struct Wallet final : platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse> {
    // Changed only by the callback of a handle, so it shows what has really been credited and not
    // what has merely been asked for.
    std::map<ResourceKey, int64_t> balance;
    // Holds the handles of immediate grants as well as deferred ones, so AllCompletedOnce judges
    // both kinds.
    std::vector<std::shared_ptr<fakes::CountingHandle>> handles;
    std::vector<ResourceDispenseRequest> requests;

    // Makes one handle for each item of the group. For a deferred request of 500 coins and 20 gems
    // it returns two open handles and leaves the balance as it was; without deferral both are
    // credited before the return.
    ResourceDispenseResponse Invoke(const ResourceDispenseRequest& request) override {
        requests.push_back(request);
        ResourceDispenseResponse response;
        response.dispensedGroup = request.resourceGroup;
        for (const auto& item : request.resourceGroup->Items()) {
            ResourceKey key{item->GetResourceType(), item->Key()};
            auto handle = std::make_shared<fakes::CountingHandle>();
            // Key and amount are copied into the callback, so it no longer needs the request. It
            // keeps a plain pointer to this wallet, which must therefore outlive the completion of
            // its handles.
            handle->onFirst = [this, key, amount = item->Amount()] { balance[key] += amount; };
            handles.push_back(handle);
            // A deferred handle passes to the caller, who decides when the goods land. Otherwise
            // it is completed here and the response carries no handle for the item.
            if (request.deferred) response.completeHandles[key] = handle;
            else handle->Complete();
        }
        return response;
    }
    // A count of 0 means a lost grant and a count above 1 a repeated completion; either fails.
    bool AllCompletedOnce() const {
        for (const auto& handle : handles)
            if (handle->completions != 1) return false;
        // An empty list answers false, so a test in which nothing was dispensed cannot pass by
        // accident.
        return !handles.empty();
    }
};

// The store: every product completes with `status` and a fresh transaction id.
struct Store final : platform::IRequestHandler<PurchaseProductTaskRequest, PurchaseProductTaskResponse> {
    // Read at each request, so a test can let one purchase succeed and then set a failure for the
    // next.
    PurchaseStatusCode status = PurchaseStatusCode::Success;
    std::vector<PurchaseProductTaskRequest> requests;
    // Runs as each product is asked for.
    std::function<void()> onRequest;
    PurchaseProductTaskResponse Invoke(const PurchaseProductTaskRequest& request) override {
        // Recorded before the callback and before the id is built, so the callback already sees
        // this request and the first id is "tx1", the second "tx2".
        requests.push_back(request);
        if (onRequest) onRequest();
        auto result = std::make_shared<PurchaseServicePurchaseResult>("tx" + std::to_string(requests.size()), status, "", PurchaseStep{}, AnyMap{});
        // The inner task is already finished, so the purchase itself needs no frame. A test that
        // wants something to happen during it uses the callback.
        return {platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>>::FromResult(result)};
    }
};

// Shortens the member declarations of World. Where a system needs a particular reply, World sets
// the `response` or `answer` of the fake afterwards.
template <typename Req, typename Resp>
std::shared_ptr<fakes::Handler<Req, Resp>> MakeHandler() {
    return std::make_shared<fakes::Handler<Req, Resp>>();
}

inline std::string Text(const AnyMap& properties, const std::string& key) {
    auto found = properties.find(key);
    return found == properties.end() ? std::string("<none>") : std::any_cast<std::string>(found->second);
}

// The popups, their button handling and the grants over the shipped frames and templates, with
// fake assets, store, wallet, presentation and recorders for sound, haptics, analytics and links.
struct World {
    // Owned unless a world of the engine already runs the frame loop.
    std::unique_ptr<platform::Runtime> ownRuntime;
    // Must stay declared after ownRuntime, since members are initialised in order of declaration
    // and this reference is taken from it. Being declared first, ownRuntime is also destroyed
    // last, after the systems and fakes.
    platform::Runtime& runtime;
    GameLoggerCapture log;
    std::shared_ptr<sellxfakes::Assets> assets = std::make_shared<sellxfakes::Assets>();
    // Shared by the popup system and the button system, so Played counts popup sounds and button
    // taps from one list.
    std::shared_ptr<fakes::Handler<PlaySoundRequest, PlaySoundResponse>> sounds = MakeHandler<PlaySoundRequest, PlaySoundResponse>();
    std::shared_ptr<fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>> haptics =
        MakeHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>();
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> analytics =
        MakeHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>();
    std::shared_ptr<fakes::Handler<UIRootRequest, UIRootResponse>> roots = MakeHandler<UIRootRequest, UIRootResponse>();
    std::shared_ptr<fakes::Handler<IAPShowFailedDialogRequest, IAPShowFailedDialogResponse>> failedDialogs =
        MakeHandler<IAPShowFailedDialogRequest, IAPShowFailedDialogResponse>();
    std::shared_ptr<fakes::Handler<IAPConsumeRequest, IAPConsumeResponse>> consumed = MakeHandler<IAPConsumeRequest, IAPConsumeResponse>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> localization =
        MakeHandler<LocalizedStringRequest, LocalizedStringResponse>();
    std::shared_ptr<fakes::Handler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>> squash =
        MakeHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>();
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    // The reward presentation: completes the handles it is given, unless told to fail or to wait.
    std::shared_ptr<fakes::RewardViews> rewards = std::make_shared<fakes::RewardViews>();
    std::vector<std::string> openedLinks;
    // Whether the offer popup was still shown when each link opened.
    std::vector<bool> popupShownAtOpen;
    platform::GameObject* cameraRoot = platform::GameObject::Create("CameraRoot", platform::TransformKind::Rect);

    std::shared_ptr<SellXTemplateResolver> resolver;
    std::shared_ptr<PopupSystem> popups;
    // Used by the purchase service alone; the template resolver gets another parser in the
    // constructor. A test can therefore make a gear unknown to purchases without changing how
    // templates resolve.
    std::shared_ptr<fakes::ResourceParser> parser = std::make_shared<fakes::ResourceParser>();
    std::shared_ptr<SellXPurchaseService> purchases;
    std::shared_ptr<SellXPopupSystem> buttons;

    // With false no runtime is created and the current one is used, so one must already exist.
    explicit World(bool ownsRuntime = true)
        : ownRuntime(ownsRuntime ? std::make_unique<platform::Runtime>() : nullptr),
          runtime(ownRuntime ? *ownRuntime : platform::Runtime::Current()) {
        // Has to come before the AddTemplate calls, which load their templates from below this
        // folder.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        roots->response.rootTransform = cameraRoot->transform();
        // Wraps the key in angle brackets, so a test can tell a localized text from a raw key:
        // "OFFER.CLAIM" becomes "<OFFER.CLAIM>".
        localization->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        // Hands the resources back unchanged, so the granted amounts equal those written in the
        // offer.
        squash->answer = [](const ResourceSquashConvertRequest& request) { return ResourceSquashConvertResponse{request.resources}; };
        // Already completed, so a failed purchase does not wait for someone to close a dialog.
        failedDialogs->response.dialogTask = platform::Task<>::Completed();
        AddTemplate("sellx_offer_popup", "Resources/Templates/OfferPopup");
        AddTemplate("sellx_calendar", "Resources/Templates/CalendarPopup");
        // A bare object without a template component, for the tests of popups that have nothing to
        // bind.
        assets->objects["plain_popup"] = platform::GameObject::Create("plain_popup", platform::TransformKind::Rect);
        assets->objects["plain_popup"]->SetActive(false);

        SellXTemplateResolver::Dependencies r;
        r.resourceParserSystem = std::make_shared<fakes::ResourceParser>();
        r.localizationHandler = localization;
        r.squashConvertHandler = squash;
        r.timeHandler = MakeHandler<GetTimeRequest, GetTimeResponse>();
        r.formatHandler = MakeHandler<ResourceFormatRequest, ResourceFormatResponse>();
        r.graphicHandler = MakeHandler<ResourceGraphicRequest, ResourceGraphicResponse>();
        r.storePriceHandler = MakeHandler<StorePriceRequest, StorePriceResponse>();
        r.bindAudioSourceHandler = MakeHandler<BindAudioSourceRequest, BindAudioSourceResponse>();
        r.buttonClickedPublisher = std::make_shared<fakes::Publisher<ButtonClickedMessage>>();
        resolver = std::make_shared<SellXTemplateResolver>(std::move(r));

        // The systems are built in order of dependency: popups need the resolver, purchases need
        // the popups, and buttons need both purchases and popups. Each set of dependencies is
        // moved away once filled, so later changes to it would have no effect.
        PopupSystem::Dependencies p;
        p.config = platform::BuiltinAssets::Load<PopupSystemConfiguration>("SellX/PopupSystemConfiguration");
        p.assetService = assets;
        p.sellXTemplateResolver = resolver;
        p.soundHandler = sounds;
        p.hapticHandler = haptics;
        p.uiRootHandler = roots;
        popups = std::make_shared<PopupSystem>(std::move(p));

        SellXPurchaseService::Dependencies g;
        g.rewardViewSystem = rewards;
        g.popupSystem = popups;
        g.consumeHandler = consumed;
        g.failedDialogHandler = failedDialogs;
        g.resourceParserSystem = parser;
        g.squashConvertHandler = squash;
        g.localizationHandler = localization;
        g.resourceDispenser = wallet;
        g.purchaseProductHandler = store;
        g.hapticFeedbackHandler = haptics;
        purchases = std::make_shared<SellXPurchaseService>(std::move(g));

        SellXPopupSystem::Dependencies b;
        b.sellXPurchaseService = purchases;
        b.popupSystem = popups;
        b.playSoundHandler = sounds;
        b.analyticsHandler = analytics;
        // Records the link and reports success without opening anything. The template is looked up
        // at the moment of the call, which lets a test prove that the link was opened before the
        // popup closed.
        b.openUrl = [this](const std::string& url) {
            openedLinks.push_back(url);
            popupShownAtOpen.push_back(popups->GetTemplate("sellx_offer_popup") != nullptr);
            return true;
        };
        buttons = std::make_shared<SellXPopupSystem>(std::move(b));
    }
    // Disposes the popups and then steps one more frame while the runtime and all the members
    // still exist. With a borrowed runtime this also advances the loop of its owner.
    ~World() {
        popups->Dispose();
        runtime.Step();
    }

    // Registers a shipped template under the id that popups ask for. A path that loads nothing
    // throws at once with its name, which is easier to trace than a failed show later.
    void AddTemplate(const std::string& assetId, const std::string& contentPath) {
        auto original = platform::ContentAssets::Current().Load<platform::GameObject>(contentPath);
        if (!original.Get()) throw std::runtime_error("no template " + contentPath);
        assets->objects[assetId] = original;
    }

    // Steps frames of 0.05 until the task ends, at most 120 by default, which makes 6 in all. A
    // task that is already complete costs no frame. GetResult rethrows the failure of the task,
    // and tests with EXPECT_THROW rely on that.
    template <class T>
    T Run(platform::Task<T> task, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        return task.GetResult();
    }
    // The same loop for tasks without a value; the result is still asked for, so that a failure is
    // not lost.
    void Run(platform::Task<> task, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) runtime.Step(0.05);
        task.GetResult();
    }

    // Loads and binds the popup without activating it; a test that needs it open calls
    // ActivatePopup next. An empty list means that no error was reported. A held asset must be
    // released first, or the frames run out before the task ends.
    std::vector<ResolveError> Show(const std::string& assetId, TemplateDataBag bag, SellXPopupStyle style = SellXPopupStyle::Default,
                                   platform::CancellationToken token = {}) {
        return Run(popups->ShowPopup(assetId, style, std::move(bag), "offer", {}, nullptr, nullptr, {}, nullptr, nullptr, nullptr,
                                     CreateSellXAssetLocation(assetId), nullptr, token));
    }
    int Played(const std::string& id) const {
        int count = 0;
        for (const auto& request : sounds->requests) count += request.id == id;
        return count;
    }
    // Returns copies, so the result stays valid and unchanged while later events are added to the
    // recorder.
    std::vector<AnalyticsReportEventRequest> Reported(const std::string& name) const {
        std::vector<AnalyticsReportEventRequest> found;
        for (const auto& event : analytics->requests)
            if (event.eventName == name) found.push_back(event);
        return found;
    }
};

// A bag under which the offer popup resolves cleanly.
inline TemplateDataBag OfferBag() {
    // Keys such as "BuyButton.SKU" pair a child of the template with a property. The bag is
    // returned by value, so a test can change one entry, such as "CloseButton.Action", without
    // touching other tests.
    return {{"_Var.Theme", "spring"},
            {"Description.Text", "OFFER.DESCRIPTION"},
            {"Body.Text", "Win {0} coins"},
            {"BuyButton.SKU", "offer_pack_1"},
            {"BuyButton.Resource", "coins:500+gems:20"},
            {"Price.SKU", "offer_pack_1"},
            {"CloseButton.Action", "ClosePopup"},
            {"Savings.EndTime", "0"},
            {"#_EndTime", "0"},
            {"#_ShowBadgeTimer", "True"},
            {"#_EventId", "7"},
            {"Progress.CurrentValue", "350"},
            {"Progress.MaxValue", "1000"},
            {"Rewards.Resource", "coins:500+gems:20"}};
}

}  // namespace quorvex::popupworld

namespace quorvex::popupworld {

// A component of the named child of a shown template.
template <typename T>
T* Child(DynamicTemplate* dynamicTemplate, const std::string& name) {
    // A null template, as left by a failed show, becomes a readable test error here and not a
    // crash on the next line.
    if (!dynamicTemplate) throw std::runtime_error("no template");
    platform::Transform* child = dynamicTemplate->transform();
    size_t start = 0;
    // Walks a path one part at a time. For "Panel/Title" the first slash is at 5, so "Panel" is
    // looked up and the start moves to 6; no slash follows, so "Title" is the last part. A part
    // that is not found makes child null and ends the loop.
    while (child) {
        const size_t slash = name.find('/', start);
        child = child->Find(std::string_view(name).substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // A missing child and a child without a T end in the same error, which names the whole path.
    // The caller therefore never gets null.
    T* component = child ? child->gameObject()->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("no component at " + name);
    return component;
}

}  // namespace quorvex::popupworld
