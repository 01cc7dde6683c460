/*
 * Drives the real reward view system, presenter and screen system in scripted frames, with
 * recording fakes at the edges. A test builds items and a record, starts `Present`, steps the
 * runtime and then reads what the fakes gathered: emissions, HUD events, sounds, haptics and
 * completed handles. The resource HUD and the two other HUD fakes share one log, so the order of
 * calls across them can be compared. The view system and its presenter come into being with the
 * first call of `System()`, while the other collaborators exist from construction and can be
 * changed before that.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "../ResourcePresenter/ViewTemplates.h"
#include "Contracts/SellXProxyService.h"
#include "Game/GearSystems/GearProxyService.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "RewardScreenTemplate.h"
#include "Rewards/GenericReward/GenericRewardViewSystem.h"
#include "Rewards/ResourcePresenter/GearResourceView.h"
#include "Rewards/ResourcePresenter/ResourcePresenterSystem.h"
#include "UI/Screens/ScreenSystem.h"
#include "support/CountingHandle.h"
#include "support/FakeHandlers.h"
#include "support/FakeHudScreen.h"
#include "support/FakeResourceLocators.h"
#include "support/FakeUIRootService.h"
#include "support/ResourceSystems.h"
#include "support/UiScene.h"

namespace rewardfakes {

using namespace quorvex;

// The game scope's screen system over the reward screen's template; counts what it makes and
// disposes.
class Screens final : public ScreenSystem {
public:
    // The template is kept as a plain pointer and not owned, so its owner must outlive this
    // object. The base also gets the sound and haptic handlers, which is how requests made by
    // screens land in the fixture's lists.
    Screens(const platform::GameObject* templateRoot, std::shared_ptr<MenuScreen::PlaySoundHandler> sounds,
            std::shared_ptr<MenuScreen::HapticHandler> haptics, std::shared_ptr<IUIRootService> uiRoot)
        : ScreenSystem(nullptr, nullptr, std::move(sounds), nullptr, std::move(uiRoot), nullptr, nullptr, std::move(haptics)),
          screenTemplate(templateRoot) {}
    int created = 0;
    int disposed = 0;

    // A reference that holds no screen is passed on but not counted. The count is taken before the
    // base call, so whatever the base does to the screen cannot change it.
    void DisposeScreen(const platform::ObjectRef<MenuScreen>& screen) override {
        if (screen.Get()) ++disposed;
        ScreenSystem::DisposeScreen(screen);
    }

protected:
    // The count rises after the base call returns: a throw leaves `created` as it was, while a
    // null result would still be counted.
    MenuScreen* CreateScreen(const ScreenClass& screenClass) override {
        MenuScreen* screen = ScreenSystem::CreateScreen(screenClass);
        ++created;
        return screen;
    }
    // The screen class is ignored, so each class asked for is built from the same template. The
    // field is public and read at each call, so a test can swap or clear it between presentations.
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass&) override { return screenTemplate; }

public:
    // None: making the screen fails.
    const platform::GameObject* screenTemplate;
};

// Fly-to-interface particles that land one particle a frame.
class Particles final : public IParticleSystem {
public:
    // A snapshot of one `EmitParticles` call. The target is the one known when the emission is
    // recorded, so a later `SetTarget` does not move it; `landed` goes on rising while the
    // emission runs.
    struct Emission {
        ParticleClip clip;
        platform::Vector3 from;
        platform::Vector3 target;
        int32_t landed = 0;
    };
    std::vector<Emission> emissions;
    std::map<ParticleClip, platform::Vector3> targets;
    std::vector<ParticleClip> stopped;
    // Called around each landing with the clip and the landing's number.
    std::function<void(ParticleClip, int32_t)> beforeLanding;
    // Clips the configuration has no controller for.
    std::set<ParticleClip> missing;

    // Records the emission, then waits for one update per particle. With `particleNo` 3 the
    // landings fall in three successive updates; cancelling after the first leaves `landed` at 1,
    // and the other two death callbacks are not called. Zero particles still leave a recorded
    // emission.
    platform::Task<> EmitParticles(ParticleEmissionData emissionData, ParticleClip clip, ParticleClipId,
                                   platform::CancellationToken cancellationToken) override {
        // `targets[clip]` inserts a default vector for a clip that was given no target, so an
        // emission without one is recorded rather than failing.
        emissions.push_back({clip, emissionData.from, targets[clip], 0});
        // An index is kept rather than a reference, because another emission may start while this
        // one waits, and the growing vector could then move its elements.
        const size_t index = emissions.size() - 1;
        for (int32_t i = 0; i < emissionData.particleNo; ++i) {
            // A cancelled wait comes back as true instead of an exception, so the task ends
            // normally and its awaiter sees no cancellation from here.
            if (co_await platform::SuppressCancellationThrow(platform::Yield(platform::Phase::Update, cancellationToken))) co_return;
            // Runs before the count is raised, so inside the hook `landed` still equals the number
            // passed: 0 for the first particle.
            if (beforeLanding) beforeLanding(clip, i);
            ++emissions[index].landed;
            // Called after the count is raised, so code reacting to a landing already finds it in
            // `landed`.
            if (emissionData.particleDeathCallback) emissionData.particleDeathCallback();
        }
    }
    // Only notes the clip. An emission still under way goes on landing until its own token is
    // cancelled.
    void Stop(ParticleClip particleClip, const ParticleClipId&) override { stopped.push_back(particleClip); }
    void SetLiveTarget(std::function<platform::Vector3()>, ParticleClip, const ParticleClipId&, platform::Vector3) override {}
    void SetTarget(platform::Vector3 target, ParticleClip particleClip, const ParticleClipId&, platform::Vector3) override {
        targets[particleClip] = target;
    }
    void AddController(ParticleClip, const ParticleClipId&) override {}
    void RemoveController(ParticleClip, const ParticleClipId&) override {}
    // The answer depends on `missing` alone; adding or removing a controller does not change it.
    bool HasController(ParticleClip clip, const ParticleClipId&) const override { return missing.count(clip) == 0; }
    void Dispose() override {}
    // Finds the first emission of the clip, or null if there was none; later ones of the same clip
    // need `emissions` itself. The pointer holds until the next emission is added, which may move
    // the elements.
    const Emission* Of(ParticleClip clip) const {
        for (const auto& emission : emissions)
            if (emission.clip == clip) return &emission;
        return nullptr;
    }
};

// What the HUDs were asked, in order, as "name:call".
struct HudLog {
    std::vector<std::string> events;
    // Matches the whole string, so "resources:show" does not count "resources:showing" or the same
    // call on another HUD.
    int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

class ResourceHud final : public IResourceHudScreen {
public:
    explicit ResourceHud(std::shared_ptr<HudLog> log) : _log(std::move(log)) {}
    bool showing = true;
    // Returns the flag as the test set it. The show and hide calls below are logged but do not
    // change it, so a test that needs a hidden HUD must set `showing` itself.
    bool IsShowing() override { return showing; }
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override { return Note("resources:show"); }
    platform::Task<> HideAllAnimated(platform::CancellationToken) override { return Note("resources:hide"); }
    // This call, `ShowImmediate` and `CoinsSpendAnimation` leave no entry, so a test cannot tell
    // from the log whether they were made.
    void HideImmediate() override {}
    void ShowImmediate() override {}
    void CoinsSpendAnimation() override {}
    void CoinsGainAnimation() override { Note("resources:coins"); }
    void EnergyGainAnimation() override { Note("resources:energy"); }
    void GemsGainAnimation() override { Note("resources:gems"); }
    void ExperienceGainAnimation() override { Note("resources:experience"); }
    void RemnantGainAnimation() override { Note("resources:remnant"); }
    void ReviveTokensGainAnimation() override { Note("resources:reviveTokens"); }
    platform::Task<> ShowResourcesScaleUpAnimation(platform::ObjectRef<platform::GameObject>,
                                                   platform::CancellationToken) override {
        return Note("resources:scaleUp");
    }

private:
    // The task returned is already completed, so whoever awaits a HUD animation goes on without
    // spending a frame on it. The gain animations return nothing and just drop the task.
    platform::Task<> Note(const std::string& event) {
        _log->events.push_back(event);
        return platform::Task<>::Completed();
    }
    std::shared_ptr<HudLog> _log;
};

// The real presenter, keeping the views of its last answer; it can slip views of its own
// templates in at a place of the list.
class Presenter final : public GenericRewardViewSystem::PresentHandler {
public:
    explicit Presenter(std::shared_ptr<ResourcePresenterSystem> real) : _real(std::move(real)) {}
    // Replaced at each `Invoke`, with the extra views included. The shared pointers let a test
    // look at the views after the response itself is gone.
    std::vector<std::shared_ptr<IResourceView>> views;
    std::vector<std::pair<size_t, std::shared_ptr<platform::GameObject>>> extraViews;

    ResourcePresentResponse Invoke(const ResourcePresentRequest& request) override {
        auto response = _real->Invoke(request);
        // Extras go in one after the other, and each place counts in the list as the earlier
        // extras left it. With views A and B, extras X at 0 and Y at 1 give X, Y, A, B.
        for (const auto& [at, viewTemplate] : extraViews) {
            auto* view = viewtemplates::Spawn(viewTemplate, request.parent.Get());
            // The place is cut to the list's size, so 9 in a list of two means the end instead of
            // an iterator out of range. The iterator is worked out anew in each pass because an
            // insertion may invalidate the one before.
            auto place = response.resourceViewObjects.begin() +
                         static_cast<std::ptrdiff_t>(std::min(at, response.resourceViewObjects.size()));
            response.resourceViewObjects.insert(place, view->KeepAlive<ResourceView>());
        }
        views = response.resourceViewObjects;
        return response;
    }

private:
    std::shared_ptr<ResourcePresenterSystem> _real;
};

// The reward presentation over real views, presenter and reward screen, with fakes for the
// particles, HUDs and locators, stepped in frames of 0.05 s. Flights take 0.3 s, each view
// 0.1 s after the one before.
struct RewardViewFixture {
    using Sounds = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;
    using HapticRequests = fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using Format = fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>;

    // Members are built in the order they are declared and destroyed in reverse, so the runtime is
    // there before the templates and the canvas below and outlives them.
    platform::Runtime runtime;
    rewardscreen::Template screenTemplate;
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<HapticRequests> haptics = std::make_shared<HapticRequests>();
    // an interface root whose main layer is a canvas, as the app's is
    std::shared_ptr<fakes::UIRootService> uiRoot =
        fakes::UIRootService::OneLayer(support::MakeCanvas("UIRoot")->gameObject()->rectTransform());
    // Reads four members declared above it, so it must stay below them. The template's root is
    // passed as a raw pointer; `screenTemplate`, declared earlier, is destroyed after this member
    // lets go.
    std::shared_ptr<Screens> screens = std::make_shared<Screens>(screenTemplate.root.get(), sounds, haptics, uiRoot);
    std::shared_ptr<Particles> particles = std::make_shared<Particles>();
    // Targets on the interface at places apart, in interface space.
    std::shared_ptr<fakes::ResourceLocators> locators = [] {
        auto locators = std::make_shared<fakes::ResourceLocators>();
        locators->center = {540, 1170, 0};
        locators->PlaceEach({100, 2000, 0}, {100, 0, 0});
        return locators;
    }();
    std::shared_ptr<HudLog> hudLog = std::make_shared<HudLog>();
    std::shared_ptr<ResourceHud> resourceHud = std::make_shared<ResourceHud>(hudLog);
    // The aliasing constructor points at the `events` vector while sharing ownership of the whole
    // log. The fake HUD can take a plain list of strings, and the log cannot die while the HUD
    // still holds it.
    std::shared_ptr<fakes::HudScreen> hud =
        std::make_shared<fakes::HudScreen>(std::shared_ptr<std::vector<std::string>>(hudLog, &hudLog->events), "hud");
    std::shared_ptr<fakes::HudScreen> bottomHud = std::make_shared<fakes::HudScreen>(
        std::shared_ptr<std::vector<std::string>>(hudLog, &hudLog->events), "bottom");
    std::shared_ptr<GearProxyService> gearProxy = std::make_shared<GearProxyService>();
    std::shared_ptr<SellXProxyService> sellXProxy = std::make_shared<SellXProxyService>();
    std::shared_ptr<support::KeyedTable<GearData>> gearTable = std::make_shared<support::KeyedTable<GearData>>();
    std::shared_ptr<Format> format = std::make_shared<Format>();
    std::shared_ptr<ResourcePresentationDataConfiguration> looks = std::make_shared<ResourcePresentationDataConfiguration>();
    std::shared_ptr<ResourcePresentationStyleConfiguration> styles = std::make_shared<ResourcePresentationStyleConfiguration>();
    std::shared_ptr<GenericRewardViewConfiguration> configuration = std::make_shared<GenericRewardViewConfiguration>();
    std::shared_ptr<platform::TimelineAsset> hover = std::make_shared<platform::TimelineAsset>("Hover", 1.0);
    // Holds the template objects, since the looks table is handed just the view pointers inside
    // them.
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    std::shared_ptr<Presenter> presenter;
    std::shared_ptr<GenericRewardViewSystem> system;

    // Gives each of seven resource types a look, sets a text format that is easy to check, and
    // fills in the animation settings with short round times.
    RewardViewFixture() {
        // The first entry spells out `std::pair` because the list's element type is deduced from
        // it; the others are converted to that type.
        for (auto [type, id] : {std::pair{ResourceType::Coins, "Coins"}, {ResourceType::Gems, "Gems"},
                                {ResourceType::Energy, "Energy"}, {ResourceType::SilverKeycard, "SilverKeycard"},
                                {ResourceType::QuestToken, "QuestToken"}, {ResourceType::Dynamic, ""}}) {
            ResourceView* view = nullptr;
            templates.push_back(viewtemplates::Make(type, id, &view));
            looks->_resourcePresentationData2D.push_back({type, view});
        }
        GearResourceView* gearView = nullptr;
        templates.push_back(viewtemplates::Make<GearResourceView>(ResourceType::Gear, "Gear", &gearView));
        looks->_resourcePresentationData2D.push_back({ResourceType::Gear, gearView});
        styles->_genericScreen.enableText = true;
        // An amount of 250 becomes "p250" with a prefix and "250" without, so a test can tell from
        // a label which form was asked for.
        format->answer = [](const ResourceFormatRequest& r) {
            return ResourceFormatResponse{(r.withPrefix ? "p" : "") + std::to_string(r.amount)};
        };
        // The times are multiples of the 0.05 s frame: showing one view takes 4 frames and hiding
        // it 6. Of three views hidden together, the last starts 0.2 s after the first and ends at
        // 0.5 s, frame 10.
        ResourcePresentationAnimation settings;
        settings.hoverTimeline = hover;
        settings.showDuration = 0.2f;
        settings.showDelayBetweenRewards = 0.1f;
        settings.hideDuration = 0.3f;
        settings.hideDelayBetweenRewards = 0.1f;
        for (auto* curve : {&settings.showTranslateX, &settings.showTranslateY, &settings.hideTranslateX,
                            &settings.hideTranslateY})
            *curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        settings.showContentScale = platform::AnimationCurve::Linear(0, 0, 1, 1);
        // While hiding, the content shrinks from full size to half of it, where showing grows it
        // from nothing to full size.
        settings.hideContentScale = platform::AnimationCurve::Linear(0, 1, 1, 0.5f);
        // Copied once the common settings are complete, so fly text differs just in what is set
        // below; a change made to `settings` after this line would not reach it.
        ResourcePresentationAnimation flyText = settings;
        flyText.hideDelayBetweenRewards = 0.2f;
        // Both hide translation curves stay at 0 for their whole length, where the common settings
        // run from 0 to 1.
        flyText.hideTranslateX = platform::AnimationCurve::Constant(0, 1, 0);
        flyText.hideTranslateY = platform::AnimationCurve::Constant(0, 1, 0);
        configuration->resourcePresentationDict.Set(ResourcePresentationAnimationType::GenericWithScreen, settings);
        configuration->resourcePresentationDict.Set(ResourcePresentationAnimationType::FlyText, flyText);
        configuration->resourcePresentationDict.Set(ResourcePresentationAnimationType::GenericWithoutScreen, settings);
    }

    // Made on first use, so a test may change the configuration first.
    GenericRewardViewSystem& System() {
        // Later calls return the same system. `presenter` is null until the first call, so a test
        // that sets `extraViews` must call `System()` before touching it.
        if (system) return *system;
        ResourcePresenterSystem::Dependencies p;
        p.resourceStyleConfiguration = styles;
        p.resourcePresentationDataConfiguration = looks;
        p.resourceFormattingHandler = format;
        p.resourceRangeFormattingHandler = std::make_shared<fakes::Handler<ResourceRangeFormatRequest, ResourceRangeFormatResponse>>();
        p.allowanceConvertHandler = std::make_shared<fakes::Handler<AllowanceConvertRequest, AllowanceConvertResponse>>();
        p.allowanceRandomRangeHandler =
            std::make_shared<fakes::Handler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>>();
        p.gearProxyService = gearProxy;
        p.gearDataSource = gearTable;
        presenter = std::make_shared<Presenter>(std::make_shared<ResourcePresenterSystem>(std::move(p)));
        GenericRewardViewSystem::Dependencies d;
        d.screenSystem = screens;
        d.particleSystem = particles;
        d.uiRootService = uiRoot;
        d.gearProxyService = gearProxy;
        d.sellXProxyService = sellXProxy;
        d.resourcePresenter = presenter;
        // The same handler object was given to the screens, so `Haptics` counts the requests of
        // both together.
        d.hapticFeedbackHandler = haptics;
        d.configuration = configuration;
        system = std::make_shared<GenericRewardViewSystem>(std::move(d));
        return *system;
    }

    static std::shared_ptr<IResourceItem> Item(ResourceType type, int64_t amount, std::string key = {}) {
        auto item = std::make_shared<SimpleResourceItem>();
        item->SetResourceType(type);
        item->SetAmount(amount);
        // An empty key is not written, so the item keeps whatever key it starts with.
        if (!key.empty()) item->SetKey(std::move(key));
        return item;
    }
    // A record of the items with a handle for each under its (type, key).
    template <typename Record = RewardPresentationDataBase>
    std::shared_ptr<Record> RecordOf(ResourceItemList items) {
        auto record = std::make_shared<Record>();
        auto group = std::make_shared<SimpleResourceGroup>();
        for (const auto& item : items) {
            auto handle = std::make_shared<fakes::CountingHandle>();
            handles.push_back(handle);
            // Items should differ in type or key. Two with the same pair would share one map
            // entry: the later handle replaces the earlier, which stays in `handles` with nothing
            // in the record to complete it.
            record->completeHandles[ResourceKey{item->GetResourceType(), item->Key()}] = handle;
        }
        // Moved only after the loop, which still reads the items to build the keys.
        group->SetItems(std::move(items));
        record->resourceGroup = group;
        record->resourcePresentationType = ResourcePresentationType::TwoD;
        record->resourceStyle = ResourceStyle::GenericScreen;
        record->titleText = "Rewards";
        return record;
    }
    // A wallet handle each: the first completion ends its transaction, later ones do nothing.
    std::vector<std::shared_ptr<fakes::CountingHandle>> handles;

    platform::Task<> Present(std::shared_ptr<RewardPresentationDataBase> record, platform::CancellationToken token = {},
                             bool hideUIOnCompletion = false, bool withHuds = true) {
        // Without HUDs all three are passed as null. The tap callback captures the fixture, so the
        // fixture must outlive the presentation.
        return System().Present(std::move(record), locators, withHuds ? resourceHud : nullptr, withHuds ? hud : nullptr,
                                withHuds ? bottomHud : nullptr, nullptr, nullptr, [this] { ++collectTaps; },
                                hideUIOnCompletion, std::move(token));
    }
    int collectTaps = 0;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.05);
    }
    // The default limit of 400 frames is 20 s of game time at 0.05 s a frame, so a presentation
    // that never finishes cannot hang the test.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 400) { return runtime.RunUntil(done, maxFrames, 0.05); }
    bool RunUntilDone(const platform::Task<>& task) { return RunUntil([&] { return task.IsCompleted(); }); }
    // A touch of the screen, or the back key, in the next frame.
    void Press(bool backKey = false) {
        if (backKey) platform::Input::Script().TapKey(platform::KeyCode::Escape);
        else platform::Input::Script().Tap({540, 1170});
        // One frame takes in the scripted input, and the second gives code that reacts a frame
        // later its turn before the test looks at the result.
        Step(2);
    }
    // Covers the handles of each record made so far, and is true when there are none, so it proves
    // something only after `RecordOf` was given items.
    bool AllHandlesCompleted() const {
        return std::all_of(handles.begin(), handles.end(), [](const auto& handle) { return handle->completed(); });
    }
    std::vector<std::string> SoundIds() const {
        std::vector<std::string> ids;
        for (const auto& request : sounds->requests) ids.push_back(request.id);
        return ids;
    }
    // Gives the delay of the first request for this sound. The -1 marks a sound that was not
    // requested, which a delay of 0 could not.
    float SoundDelay(const std::string& id) const {
        for (const auto& request : sounds->requests)
            if (request.id == id) return request.delay;
        return -1;
    }
    int Haptics(HapticFeedbackData::ActionsUsingHaptic action) const {
        return static_cast<int>(std::count_if(haptics->requests.begin(), haptics->requests.end(),
                                              [action](const auto& request) { return request.action == action; }));
    }
};

}  // namespace rewardfakes
