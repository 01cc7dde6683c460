/*
 * Sets up the services and context that tests of the two end-of-level states need, and checks how
 * such a state presented its rewards. The handlers are held by shared pointer and also registered
 * in the container, so the state calls the same objects a test reads afterwards. Set-up fills the
 * context from the base fixture's screen system; a test then adds its rewards, pushes its state
 * and advances time with `Step`. The reward check reads what the presenter recorded, so it has to
 * run after the presentation.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Data/Presentation/ResourcePresentationType.h"
#include "Data/Presentation/ResourceStyle.h"
#include "EndWindowFakes.h"
#include "Level/Screens/LevelEndScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Chapter.h"
#include "OverlayFixture.h"
#include "platform/text/TextLabel.h"
#include "support/FakeHandlers.h"

namespace endwindowfakes {

// What the win and the defeat window tests share: the handlers both states resolve, the bonus
// texts, chapter index 4, and frames of 10 ms with the level paused (time scale 0), as the level
// state leaves it.
template <typename Context>
struct EndWindowFixture : overlayfixtures::OverlayFixture {
    using Localizations = fakes::Handler<quorvex::LocalizedStringRequest, quorvex::LocalizedStringResponse>;
    using ReviveTimes =
        fakes::Handler<quorvex::PlayerStateUpdateReviveTimesRequest, quorvex::PlayerStateUpdateReviveTimesResponse>;

    std::shared_ptr<Localizations> localizations = std::make_shared<Localizations>();
    std::shared_ptr<ReviveTimes> reviveTimes = std::make_shared<ReviveTimes>();
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    Context context;
    // Kept in the fixture so that a pushed state's task can be followed across a test's steps.
    platform::Task<> push;

    void RegisterServices(platform::ContainerBuilder& builder) override {
        using quorvex::LocalizedStringRequest, quorvex::LocalizedStringResponse;
        using quorvex::PlayerStateUpdateReviveTimesRequest, quorvex::PlayerStateUpdateReviveTimesResponse;
        using quorvex::ResourcePresentRequest, quorvex::ResourcePresentResponse;
        // Registered under the handler interface, which is what a state asks for, while the
        // fixture keeps the concrete fake to script and inspect.
        builder.RegisterInstance<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>>(localizations)
            .AsSelf();
        builder
            .RegisterInstance<
                platform::IRequestHandler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>>(
                reviveTimes)
            .AsSelf();
        builder.RegisterInstance<platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>>(presenter)
            .AsSelf();
    }
    void SetUp() override {
        // The base set-up comes first, as the lines below use its `runtime` and `screens`.
        OverlayFixture::SetUp();
        // Known keys give short formats, so a number put into "Chapter {0}" can be read back from
        // a label. An unlisted key comes back in brackets, "TITLE" as "<TITLE>", which shows in a
        // label which key was asked for.
        localizations->answer = [](const quorvex::LocalizedStringRequest& request) {
            if (request.key == "GENERIC.FORMAT.CHAPTER") return quorvex::LocalizedStringResponse{"Chapter {0}"};
            if (request.key == "SCORE_NO_REVIVE_USED") return quorvex::LocalizedStringResponse{"+{0} no revive"};
            if (request.key == "SCORE_EVO_ACQUIRED") return quorvex::LocalizedStringResponse{"+{0} evolutions"};
            return quorvex::LocalizedStringResponse{"<" + request.key + ">"};
        };
        context.screenSystem = screens;
        context.currentSelectedChapter = 4;
        runtime.SetTimeScale(0);
    }
    // `Step(10)` runs ten frames, 0.1 s of unscaled time.
    void Step(int frames = 1) { Frames(frames, 0.01); }
    // One presentation of the context's rewards under the screen's grid, each view shown and hovering.
    void ExpectRewardsPresentedUnder(const quorvex::LevelEndScreen& screen) {
        // Exactly one request is needed before element 0 is read. A failed `ASSERT` leaves only
        // this helper; the calling test carries on.
        ASSERT_EQ(presenter->requests.size(), 1u);
        const auto& request = presenter->requests[0];
        EXPECT_EQ(request.resourceGroup, context.levelRewardResourceGroup);
        EXPECT_EQ(request.parent.Get(), screen._gridObject->transform());
        EXPECT_EQ(request.resourceViewStyle, quorvex::ResourceStyle::WinDefeatScreen);
        EXPECT_EQ(request.resourcePresentationType, quorvex::ResourcePresentationType::TwoD);
        EXPECT_TRUE(request.shouldEnableText);
        EXPECT_FALSE(request.withPrefix);
        ASSERT_EQ(presenter->views.size(), 2u);
        for (const auto& view : presenter->views) {
            ASSERT_FALSE(view.IsNull());
            EXPECT_EQ(view->transform()->parent(), screen._gridObject->transform());
            // The template hides this content, so finding it active proves that it was switched on
            // after the spawn.
            EXPECT_TRUE(view->_contentTransform.Get()->gameObject()->activeSelf()) << "the content is shown";
            auto* director = view->_timelineDirector.Get();
            // Compares pointers: the director must hold the very timeline the presenter gave its
            // template.
            EXPECT_EQ(director->playableAsset(), presenter->hover.get());
            EXPECT_TRUE(director->IsPlaying()) << "the view hovers";
        }
    }
    static std::string Text(const platform::ObjectRef<platform::TextLabel>& label) { return label->text(); }
};

}  // namespace endwindowfakes
