/*
 * Drives the loading screen service through its direct methods and its request handler, and
 * inspects the cover it shows and the splash screen that may stand in front of it. The fixture
 * loads both templates from the repository content, swaps in clips and textures of known length
 * and identity, and then Make builds the service with or without a splash. Much of the behaviour
 * turns on that choice: while a splash exists, plain show and fade calls leave the cover alone.
 * Fades run on simulated frames, so tests advance the runtime before they look at the tasks.
 */
#include "App/Loading/LoadingScreenService.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/FakeUIRootService.h"
#include "support/RepoContent.h"
#include "support/UiScene.h"

using namespace quorvex;
namespace quorvex::tests::LoadingScreenServiceTest {

using Request = LoadingScreenRequest;

namespace {

// Members are destroyed in reverse order, so the service goes first and the runtime last, after
// the scene references and assets declared below it.
struct LoadingFixture : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<fakes::UIRootService> uiRoot = std::make_shared<fakes::UIRootService>();
    std::shared_ptr<platform::AnimationClip> fadeIn = std::make_shared<platform::AnimationClip>("FadeIn", 0.5f);
    std::shared_ptr<platform::AnimationClip> fadeOut = std::make_shared<platform::AnimationClip>("FadeOut", 0.5f);
    std::shared_ptr<platform::AnimationClip> splashFade = std::make_shared<platform::AnimationClip>("SplashFade", 0.25f);
    std::shared_ptr<platform::Texture2D> blank = std::make_shared<platform::Texture2D>("Blank", 4, 4);
    std::shared_ptr<platform::Texture2D> splashPicture = std::make_shared<platform::Texture2D>("Splash", 1080, 2340);
    std::shared_ptr<platform::Texture2D> custom = std::make_shared<platform::Texture2D>("Custom", 512, 512);
    platform::ObjectRef<LoadingScreen> prototype;
    platform::ObjectRef<SplashScreen> splash;
    platform::Canvas* canvas = nullptr;
    std::unique_ptr<LoadingScreenService> service;

    // Must finish before Make, because the service receives the prepared prototype and splash in
    // its constructor. The content root is set first, as the templates are loaded from there.
    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto cover = platform::BuiltinAssets::Load<platform::GameObject>("App/LoadingScreen");
        ASSERT_FALSE(cover.IsNull());
        prototype = cover->GetComponent<LoadingScreen>();
        // Replaces the template's own clips with ones of half a second, so the timing checks do
        // not depend on the content.
        prototype->_fadeInClip = fadeIn;
        prototype->_fadeOutClip = fadeOut;
        prototype->_blankTexture = blank.get();
        prototype->_splashTexture = splashPicture.get();
        canvas = support::MakeCanvas("Overlay");
        uiRoot->overlay = canvas->gameObject()->rectTransform();

        auto splashTemplate = platform::BuiltinAssets::Load<platform::GameObject>("App/SplashScreen");
        ASSERT_FALSE(splashTemplate.IsNull());
        // The splash is a copy of its template, so changing its clip or destroying it leaves the
        // loaded template as it was.
        splash = platform::Instantiate(splashTemplate.Get())->GetComponent<SplashScreen>();
        splash->_fadeOutAnimation->clip = splashFade;
    }
    // Destroying the splash before the service is built makes the service start with a dead
    // reference, which is how the case without a splash is set up.
    void Make(bool withSplash) {
        if (!withSplash) platform::Object::DestroyNow(splash->gameObject());
        service = std::make_unique<LoadingScreenService>(prototype, splash, uiRoot);
    }
    LoadingScreen& Cover() { return *service->loadingScreen(); }
    // Both conditions count: an active object with zero alpha would be invisible, and full alpha
    // means nothing on an inactive one.
    bool CoverShown() { return Cover().gameObject()->activeSelf() && Cover()._canvasGroup->alpha == 1.0f; }
    // The default mode is UseExisting, so a test that sends a plain action does not change the
    // background by accident.
    platform::Task<> Send(Request::ScreenAction action, Request::BackgroundMode mode = Request::BackgroundMode::UseExisting,
                          platform::CancellationToken token = {}) {
        Request request;
        request.action = action;
        request.backgroundMode = mode;
        request.cancellationToken = std::move(token);
        return service->Invoke(request).ScreenTask;
    }
    // Turns seconds into a number of frames at 60 per second, rounded to the nearest: 0.25 gives
    // 15.5, cut to 15. The condition is constantly false, so the run ends at the frame limit.
    void Seconds(double seconds) { runtime.RunUntil([] { return false; }, static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace

TEST_F(LoadingFixture, CoverStartsHiddenUnderTheOverlay) {
    Make(false);
    EXPECT_EQ(Cover().gameObject()->name, "LoadingScreen");
    EXPECT_EQ(Cover().gameObject()->parent(), canvas->gameObject());
    EXPECT_FALSE(Cover().gameObject()->activeSelf());
    EXPECT_EQ(Cover()._canvasGroup->alpha, 0.0f);
}

TEST_F(LoadingFixture, WhileTheSplashExistsShowingIsIgnoredAndHidingRemovesOnlyTheSplash) {
    Make(true);
    service->Show("Loading", true, 0.5f, false);
    EXPECT_FALSE(Cover().gameObject()->activeSelf());
    // A fade-in that is ignored must still answer with a completed task, or a caller awaiting it
    // would be stuck behind the splash.
    auto fade = service->FadeIn("Loading", false, 0, {});
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FALSE(Cover().gameObject()->activeSelf());

    service->Hide();
    // The splash reference is checked after a frame has run, which gives the removal time to take
    // effect.
    runtime.Step();
    EXPECT_TRUE(splash.IsNull());
    EXPECT_FALSE(Cover().gameObject()->activeSelf());

    // The same kind of call that was ignored above now works, because the splash is gone.
    service->Show("Loading", false, 0, false);
    EXPECT_TRUE(CoverShown());
}

TEST_F(LoadingFixture, OverridingShowRemovesTheSplashAndShowsTheCover) {
    Make(true);
    auto task = Send(Request::ScreenAction::Show);
    EXPECT_TRUE(task.IsCompleted());
    // No action is set on this request, so the test also relies on the default action being the
    // one that shows the cover.
    Request request;
    request.overrideSplash = true;
    request.message = "Restarting";
    service->Invoke(request);
    EXPECT_TRUE(CoverShown());
    // The service must let go of the splash at once, while the object itself is checked after the
    // next frame.
    EXPECT_FALSE(service->HasSplash());
    runtime.Step();
    EXPECT_TRUE(splash.IsNull());
}

TEST_F(LoadingFixture, MessageAndProgressShowOnlyWhenGiven) {
    Make(false);
    struct Case {
        const char* message;
        bool withProgress;
        // A message of blanks, tabs and line breaks counts as no message, and the label is hidden.
        // The progress bar follows its own flag, as the third case shows.
        bool messageShown;
    } cases[] = {{"Loading level", true, true}, {"", false, false}, {" \t\n", true, false}};
    for (const auto& c : cases) {
        service->Show(c.message, c.withProgress, 0.5f, false);
        EXPECT_TRUE(CoverShown());
        EXPECT_EQ(Cover()._labelMessage->gameObject()->activeSelf(), c.messageShown) << '"' << c.message << '"';
        if (c.messageShown) {
            EXPECT_EQ(Cover()._labelMessage->text(), c.message);
        }
        EXPECT_EQ(Cover()._progressBar->gameObject()->activeSelf(), c.withProgress);
    }
    // The last case passed progress 0.5, hence "50%".
    EXPECT_EQ(Cover()._progressBar->textComponent->text(), "50%");
}

TEST_F(LoadingFixture, ProgressIsClampedToTheBar) {
    Make(false);
    service->Show("", true, 0, false);
    struct Case {
        float progress;
        const char* text;
        // The full bar is 760 wide, so 0.25 gives 760 * 0.25 = 190. Out of range, -0.5 is held at
        // 0 and 1.7 at 1, which is 760. NaN has to be handled separately, since comparisons with
        // it are false and a plain clamp would let it through; it counts as 0.
        float centreWidth;
    } cases[] = {{-0.5f, "0%", 0.0f}, {1.7f, "100%", 760.0f}, {0.25f, "25%", 190.0f}, {std::nanf(""), "0%", 0.0f}};
    for (const auto& c : cases) {
        Request request;
        request.action = Request::ScreenAction::UpdateProgress;
        request.backgroundMode = Request::BackgroundMode::UseExisting;
        request.progress = c.progress;
        service->Invoke(request);
        EXPECT_EQ(Cover()._progressBar->textComponent->text(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(Cover()._progressBar->centerBar->sizeDelta.x, c.centreWidth) << c.progress;
    }
    // Given NaN directly, the bar still shows a number.
    Cover()._progressBar->SetProgress(std::nanf(""), 1);
    EXPECT_EQ(Cover()._progressBar->textComponent->text(), "0%");
    // NaN is not equal to anything, so this also fails if the bar keeps the raw value while
    // showing "0%".
    EXPECT_EQ(Cover()._progressBar->GetCurrentValue(), 0.0f);
}

TEST_F(LoadingFixture, BackgroundModesSetTextureAndTint) {
    Make(false);
    auto& image = *Cover()._backgroundImage;
    Request request;
    request.action = Request::ScreenAction::Show;
    request.backgroundMode = Request::BackgroundMode::SetCustomImage;
    request.backgroundImage = custom.get();
    service->Invoke(request);
    EXPECT_EQ(image.texture.Get(), custom.get());
    EXPECT_EQ(image.color.a, 1.0f);

    request.backgroundMode = Request::BackgroundMode::SetSolidColor;
    request.backgroundColor = {0.2f, 0.1f, 0.3f, 1.0f};
    service->Invoke(request);
    // A solid colour is drawn as the blank texture with a tint, so texture and colour have to
    // change together.
    EXPECT_EQ(image.texture.Get(), blank.get());
    EXPECT_EQ(image.color.r, 0.2f);

    Send(Request::ScreenAction::Show, Request::BackgroundMode::SetSplashImage);
    EXPECT_EQ(image.texture.Get(), splashPicture.get());
    // The red channel was 0.2 from the solid colour before; it must return to 1, or the splash
    // picture would be drawn tinted.
    EXPECT_EQ(image.color.r, 1.0f);

    Send(Request::ScreenAction::Show, Request::BackgroundMode::UseExisting);
    EXPECT_EQ(image.texture.Get(), splashPicture.get());

    // Set directly while the splash picture is in use: the next Show must bring the blank texture
    // in black, not a black tint on the picture.
    service->SetBackgroundColor(platform::Color::black());
    service->Show("", false, 0, false);
    EXPECT_EQ(image.texture.Get(), blank.get());
    EXPECT_EQ(image.color.r, 0.0f);
    EXPECT_EQ(image.color.a, 1.0f);
    EXPECT_TRUE(CoverShown());
}

// The same action has two effects. With a splash it removes the splash and leaves the inactive
// cover alone; once the splash is gone, it hides the cover that is showing.
TEST_F(LoadingFixture, HidingTheSplashScreenHidesAnActiveCoverOnly) {
    Make(true);
    Send(Request::ScreenAction::HideSplashScreen);
    EXPECT_FALSE(service->HasSplash());
    EXPECT_FALSE(Cover().gameObject()->activeSelf());

    service->Show("", false, 0, false);
    Send(Request::ScreenAction::HideSplashScreen);
    EXPECT_FALSE(Cover().gameObject()->activeSelf());
    EXPECT_EQ(Cover()._canvasGroup->alpha, 0.0f);
}

TEST_F(LoadingFixture, FadesPlayTheirClipsAndFadingOutHidesTheCover) {
    Make(false);
    auto in = Send(Request::ScreenAction::FadeIn);
    // Checked before a frame has run: the cover is active at full alpha as soon as the fade-in is
    // sent.
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(Cover()._animationComponent->IsPlaying("FadeIn"));
    Seconds(0.25);
    EXPECT_FALSE(in.IsCompleted());
    // 15 frames and then 21 make 36, or 0.6 seconds, which is past the 0.5 second clip; the first
    // 15 alone are not.
    Seconds(0.35);
    EXPECT_TRUE(in.IsCompleted());

    auto out = Send(Request::ScreenAction::FadeOut);
    EXPECT_TRUE(Cover()._animationComponent->IsPlaying("FadeOut"));
    Seconds(0.6);
    ASSERT_TRUE(out.IsCompleted());
    EXPECT_EQ(out.Status(), platform::TaskStatus::Succeeded);
    EXPECT_FALSE(Cover().gameObject()->activeSelf());

    // The cover is already inactive, so there is nothing to play and the task is complete on
    // return.
    auto inactive = Send(Request::ScreenAction::FadeOut);
    EXPECT_TRUE(inactive.IsCompleted());
}

TEST_F(LoadingFixture, ACancelledFadeOutLeavesTheCoverShown) {
    Make(false);
    service->Show("", false, 0, false);
    platform::CancellationTokenSource cancel;
    auto out = Send(Request::ScreenAction::FadeOut, Request::BackgroundMode::UseExisting, cancel.Token());
    // One frame gets the fade under way before the cancel, and the frame after the cancel lets the
    // task notice it.
    runtime.Step();
    cancel.Cancel();
    runtime.Step();
    ASSERT_TRUE(out.IsCompleted());
    EXPECT_EQ(out.Status(), platform::TaskStatus::Canceled);
    // A cancelled fade must not finish the hiding: the cover stays active and at full alpha.
    EXPECT_TRUE(CoverShown());
}

TEST_F(LoadingFixture, FadingOutWithTheSplashFadesAndRemovesTheSplashOnly) {
    Make(true);
    auto out = Send(Request::ScreenAction::FadeOut);
    EXPECT_TRUE(splash->_fadeOutAnimation->IsPlaying("SplashFade"));
    Seconds(0.1);
    EXPECT_FALSE(out.IsCompleted());
    // The splash clip lasts 0.25 seconds. After 0.1 the task is still open; 0.4 in total is past
    // the end, and by then the splash object must be gone too.
    Seconds(0.3);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_TRUE(splash.IsNull());
    EXPECT_FALSE(Cover().gameObject()->activeSelf());
}

TEST_F(LoadingFixture, ActionsOutsideTheSixAnswerWithACompletedTaskAndLeaveTheCoverAsItIs) {
    Make(false);
    service->Show("Loading", true, 0.25f, false);
    // 9 is cast in as a value with no matching action. The caller still gets a finished task to
    // await, and the message and progress from the earlier Show remain.
    EXPECT_TRUE(Send(static_cast<Request::ScreenAction>(9)).IsCompleted());
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(Cover()._labelMessage->text(), "Loading");
    EXPECT_EQ(Cover()._progressBar->textComponent->text(), "25%");
}

}  // namespace quorvex::tests::LoadingScreenServiceTest
