/*
 * Supplies the shared test bed: fakes for clock, analytics, messaging, storage and assets,
 * builders for configuration records, and a World that wires them to a real engine and state
 * store. Tests build a document, publish it with Apply, step frames or run a task to its end, and
 * then inspect the fakes. The fakes belong to World and survive Restart while engine and store are
 * replaced, which is how stored text passes from one session to the next. Time moves when a test
 * assigns the clock, not when frames are stepped.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Task.h"

#include "AssetManagement/AssetService.h"
#include "DataSource/SellX/SellXStateSystem.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "SellX/SellXSystem/SellXSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/SellX/Fakes/SellXServiceFakes.h"

namespace quorvex::sellxworld {

inline platform::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return platform::DateTime(year, month, day, hour, minute, 0, 0, platform::DateTimeKind::Utc);
}

struct Clock final : SellXTimeHandler {
    // The default lies inside the Campaign builder's default window of 1 to 8 March, so such a
    // campaign can run at once. Tests assign this field to move time.
    platform::DateTime now = Utc(2025, 3, 1, 9, 30);
    GetTimeResponse Invoke(const GetTimeRequest&) override { return {now}; }
};

struct Analytics final : SellXAnalyticsHandler {
    std::vector<AnalyticsReportEventRequest> events;
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        events.push_back(request);
        return {};
    }
    // Returns copies in the order of reporting, so the result stays valid when later events are
    // recorded.
    std::vector<AnalyticsReportEventRequest> Named(const std::string& name) const {
        std::vector<AnalyticsReportEventRequest> found;
        for (const auto& event : events)
            if (event.eventName == name) found.push_back(event);
        return found;
    }
};

struct LiveChapter final : SellXChapterWonTrigger::LiveChapterHandler {
    int32_t chapter = 0;
    PlayerStateGetCurrentLiveChapterResponse Invoke(const PlayerStateGetCurrentLiveChapterRequest&) override { return {chapter}; }
};

// An in-memory message channel that delivers on the caller's stack, so the effects of a message
// are visible as soon as Publish returns.
template <class T>
class Channel final : public platform::ISubscriber<T>, public platform::IPublisher<T> {
public:
    platform::Subscription Subscribe(std::function<void(const T&)> handler) override {
        const int id = ++_next;
        _handlers->emplace_back(id, std::move(handler));
        // The subscription holds the list weakly, so disposing of it after the channel has gone
        // does nothing instead of touching freed memory.
        std::weak_ptr<Handlers> handlers = _handlers;
        return platform::Subscription([handlers, id] {
            if (auto live = handlers.lock())
                live->erase(std::remove_if(live->begin(), live->end(), [id](const auto& entry) { return entry.first == id; }), live->end());
        });
    }
    void Publish(const T& message) override {
        // Messages are recorded before delivery and even without subscribers, so a test can
        // inspect what was sent with nobody listening.
        published.push_back(message);
        // Handlers may subscribe or unsubscribe while they run, which would invalidate a loop over
        // the live list. The copy also keeps a handler that removes itself alive until it returns.
        // A handler added during delivery first hears the next message.
        const Handlers snapshot = *_handlers;
        for (const auto& [id, handler] : snapshot) {
            // The copy may hold entries that are already gone. If handler 1 unsubscribes handler
            // 2, then 2 is still in the copy but must not be called.
            const bool live = std::any_of(_handlers->begin(), _handlers->end(), [id = id](const auto& entry) { return entry.first == id; });
            if (live) handler(message);
        }
    }
    size_t subscribers() const { return _handlers->size(); }
    std::vector<T> published;

private:
    using Handlers = std::vector<std::pair<int, std::function<void(const T&)>>>;
    // Held by a shared pointer so that subscriptions can watch it weakly and notice when the
    // channel is gone.
    std::shared_ptr<Handlers> _handlers = std::make_shared<Handlers>();
    int _next = 0;
};

struct Storage final : ISellXStorage {
    std::string stored;
    // Counts writes, so tests can tell a repeated save of the same text from no save at all.
    int stores = 0;
    void StoreSellX(const std::string& sellX) override {
        stored = sellX;
        ++stores;
    }
    std::string FetchSellX() override { return stored; }
};

class Assets final : public IAssetService {
public:
    // True makes assets count as present on the device, so events need not wait for a download.
    bool available = true;
    std::vector<std::string> preloaded;
    std::vector<std::string> freed;
    bool IsAvailableLocally(const AssetLocation&) override { return available; }
    void Preload(const AssetLocation& location) override { preloaded.push_back(location.assetName); }
    platform::Task<> Reset(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    const AssetMap& GetAllAssets() const override { return _assets; }

protected:
    platform::Task<std::shared_ptr<AssetReference>> Acquire(AssetKey, Loader, platform::CancellationToken) override {
        // The task is already complete and holds a null reference, so code under test that waits
        // for an asset goes on without one.
        return platform::Task<std::shared_ptr<AssetReference>>::FromResult(nullptr);
    }
    void Free(const AssetKey& key) override { freed.push_back(key.location.assetName); }

private:
    AssetMap _assets;
};

// Builders of configuration records.
inline SellX_PopupPlacement Placement(int32_t limitSession, int32_t limitLifetime, float cooldown,
                                      const std::string& type = "AutoMainScreen") {
    // A limit or cooldown of 0 stands for none. The type is free text, so a test can also pass a
    // name that matches no placement.
    SellX_PopupPlacement placement;
    placement.Order = 1;
    placement.PlacementType = type;
    placement.LimitSession = limitSession;
    placement.LimitLifetime = limitLifetime;
    placement.Cooldown = cooldown;
    return placement;
}

inline SellX_Event Event(const std::string& name, const std::string& type = "PopupEvent", int32_t order = 1,
                         std::vector<SellX_PopupPlacement> placements = {}) {
    SellX_Event event;
    // The same id is given to events built here, so tests have to tell them apart by name.
    event.EventId = 7;
    event.Name = name;
    event.EventType = type;
    event.Order = order;
    event.TemplateAssetId = "tpl_" + name;
    event.PopupPlacements = std::move(placements);
    return event;
}

inline SellX_Trigger Trigger(const std::string& name, std::map<std::string, std::string> values = {}) {
    SellX_Trigger trigger;
    trigger.TriggerName = name;
    trigger.Values = std::move(values);
    return trigger;
}

inline std::shared_ptr<SellX_Campaign> Campaign(const std::string& name, std::vector<SellX_Event> events,
                                                platform::DateTime start = Utc(2025, 3, 1), platform::DateTime end = Utc(2025, 3, 8)) {
    auto campaign = std::make_shared<SellX_Campaign>();
    campaign->Name = name;
    // The kind is set to Unspecified although the arguments come from Utc, so the engine receives
    // campaign times that carry no time zone of their own.
    campaign->StartTime = platform::DateTime::SpecifyKind(start, platform::DateTimeKind::Unspecified);
    campaign->EndTime = platform::DateTime::SpecifyKind(end, platform::DateTimeKind::Unspecified);
    campaign->Events = std::move(events);
    return campaign;
}

inline SellXCampaigns Document(std::vector<std::shared_ptr<SellX_Campaign>> campaigns) {
    SellXCampaigns document;
    // Keyed by name, so of two campaigns with the same name the later one replaces the earlier.
    // The name is read without a check and must be set. The campaigns are shared with the caller,
    // not copied.
    for (auto& campaign : campaigns) document[*campaign->Name] = campaign;
    return document;
}

// The engine and its store over fakes, under a stepped frame loop; Restart builds both again
// over the same stored text, as the next launch of the app does.
struct World {
    // Declared first and so destroyed last, since Shutdown steps it and the other members may
    // still have work on its frame loop.
    platform::Runtime runtime;
    // Off in benches, whose saves would fill it.
    std::optional<GameLoggerCapture> log;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<LiveChapter> liveChapter = std::make_shared<LiveChapter>();
    // The engine is given a raw pointer to this channel and to consumed, so both must stay in
    // place for as long as the engine lives.
    std::shared_ptr<Channel<SellXConfigAppliedMessage>> configApplied = std::make_shared<Channel<SellXConfigAppliedMessage>>();
    std::shared_ptr<Channel<ResourceTriggerConsumedMessage>> consumed = std::make_shared<Channel<ResourceTriggerConsumedMessage>>();
    std::shared_ptr<Channel<SellXEventLifetimeMessage>> lifetime = std::make_shared<Channel<SellXEventLifetimeMessage>>();
    std::shared_ptr<Storage> storage = std::make_shared<Storage>();
    std::shared_ptr<Assets> assets = std::make_shared<Assets>();
    std::shared_ptr<sellxfakes::NoBadgeSystem> badges = std::make_shared<sellxfakes::NoBadgeSystem>();
    // Read when Boot builds the store, as appVersion is when it builds the engine. Changing either
    // has no effect on a running world until Restart.
    std::filesystem::path sideFolder;
    std::string appVersion = "1.10.0";
    std::shared_ptr<SellXStateSystem> store;
    std::shared_ptr<SellXSystem> engine;

    explicit World(bool captureLog = true) {
        // Capture starts before Boot, so that messages logged while the store and engine are built
        // are caught too.
        if (captureLog) log.emplace();
        Boot();
    }
    ~World() { Shutdown(); }

    void Boot() {
        // The store comes first because the engine takes it as a dependency. Both get the existing
        // fakes, so clock, recorded messages and stored text carry over from the previous session.
        store = std::make_shared<SellXStateSystem>(storage, analytics, sideFolder);
        SellXSystem::Dependencies d;
        d.sellXStateSystem = store;
        d.sellXConfigAppliedSubscriber = configApplied.get();
        d.timeHandler = clock;
        d.analyticsHandler = analytics;
        d.resourceTriggerConsumedSubscriber = consumed.get();
        d.liveChapterHandler = liveChapter;
        d.lifetimePublisher = lifetime;
        d.assetService = assets;
        d.badgeSystem = badges;
        d.appVersion = appVersion;
        engine = std::make_shared<SellXSystem>(std::move(d));
    }
    void Shutdown() {
        // The engine is disposed of and released before the store it uses, and the last step lets
        // work still queued on the frame loop finish. The check makes a second call harmless, as
        // when the destructor follows an explicit Shutdown.
        if (engine) engine->Dispose();
        engine.reset();
        store.reset();
        runtime.Step();
    }
    // Campaigns and events fetched earlier belong to the old engine and do not follow the new one,
    // so tests look them up again afterwards.
    void Restart() {
        Shutdown();
        Boot();
    }

    // The engine handles the message before this returns, so campaigns can be checked without
    // stepping a frame. The flag tells a cached document from a live one.
    void Apply(const SellXCampaigns& campaigns, bool isCacheData, std::vector<std::string> unmodified = {}) {
        configApplied->Publish(SellXConfigAppliedMessage{"SellX", campaigns, std::move(unmodified), isCacheData});
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step();
    }
    template <class T>
    T Run(platform::Task<T> task, int maxFrames = 600) {
        // A task that is already complete costs no frame. The bound, 600 frames by default, keeps
        // a task that does not finish from stepping the loop without end.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) runtime.Step();
        return task.GetResult();
    }
    void Run(platform::Task<> task, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) runtime.Step();
        task.GetResult();
    }

    std::shared_ptr<SellXCampaign> CampaignNamed(const std::string& name) const {
        // Looks in the engine, not in the store. The two can differ, as when an expiring campaign
        // has left the store but still runs. An engine must exist, so this cannot be used after
        // Shutdown.
        auto found = engine->Campaigns().find(name);
        return found == engine->Campaigns().end() ? nullptr : found->second;
    }
    std::shared_ptr<SellXEvent> EventNamed(const std::string& campaign, const std::string& event) const {
        auto running = CampaignNamed(campaign);
        // A missing campaign gives null rather than a failure, so a test should check the pointer
        // before using it.
        return running ? running->GetEvent(event) : nullptr;
    }
    // Without log capture this is false whatever was logged, so a world built with captureLog off
    // cannot be used to check messages.
    bool Logged(const std::string& fragment) const { return log && log->Contains(fragment); }
};

}  // namespace quorvex::sellxworld
