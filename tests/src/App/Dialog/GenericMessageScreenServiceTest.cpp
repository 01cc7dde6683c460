/*
 * Drives the message dialog from request to answer, using the loaded prefab under a test canvas.
 * The service waits until the UI root has an overlay, makes one hidden view there from the
 * prototype, and then shows queued requests in it one at a time. A response's resultTask ends with
 * 0 after an answer, an accepted click or a cancellation, and with -1 when the view is gone. Much
 * of this moves on with the frames, so tests step the runtime between an action and the checks
 * that depend on it.
 */
#include "App/Dialog/GenericMessageScreenService.h"

#include <memory>

#include <gtest/gtest.h>

#include "App/Localization/ExtendedLocalizationScriptableSource.h"
#include "App/Localization/LocalizationService.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/audio/AudioMixer.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/FakeHandlers.h"
#include "support/FakeUIRootService.h"
#include "support/RepoContent.h"
#include "support/UiScene.h"

using namespace quorvex;
namespace quorvex::tests::GenericMessageScreenServiceTest {

using platform::Task;

namespace {

struct DialogFixture : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<fakes::UIRootService> uiRoot = std::make_shared<fakes::UIRootService>();
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<platform::AudioClip> openClip = std::make_shared<platform::AudioClip>("ui_popup_open", 0.5f);
    platform::ObjectRef<GenericMessageScreen> prototype;
    platform::Canvas* canvas = nullptr;

    void SetUp() override {
        // The content root has to be set before the load, which looks for the prefab in the
        // repository's content folder. A failed ASSERT in SetUp keeps the test body from running
        // with a null prototype.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto object = platform::BuiltinAssets::Load<platform::GameObject>("App/GenericMessageScreen");
        ASSERT_FALSE(object.IsNull());
        prototype = object->GetComponent<GenericMessageScreen>();
        ASSERT_FALSE(prototype.IsNull());
        prototype->_audioClipPopupOpen = openClip;
        canvas = support::MakeCanvas("Overlay");
    }
    // Passing false leaves the overlay unset, which lets a test hold the service in its waiting
    // state and set uiRoot->overlay itself later.
    std::shared_ptr<GenericMessageScreenService> MakeService(bool withOverlay = true) {
        if (withOverlay) uiRoot->overlay = canvas->gameObject()->rectTransform();
        return std::make_shared<GenericMessageScreenService>(prototype, uiRoot, clicks);
    }
    static ShowDialogRequest Request(std::string header, std::string text, bool showCloseButton = false,
                                     platform::CancellationToken token = {}) {
        ShowDialogRequest request;
        request.header = std::move(header);
        request.text = std::move(text);
        request.buttonText = "Restart";
        request.showCloseButton = showCloseButton;
        request.cancellationToken = std::move(token);
        return request;
    }
    // Finds the button by name among the container's children, because it exists only while a
    // dialog is shown. A destroyed button can still be listed as a child, so it is skipped; the
    // result is null when no live one is left.
    static platform::GameObject* AnswerButton(GenericMessageScreen& view) {
        auto* container = view._buttonsContainer.Get();
        for (int i = 0; i < container->childCount(); ++i) {
            auto* child = container->GetChild(i)->gameObject();
            if (child->name == GenericMessageScreen::AnswerButtonName && !child->IsDestroyed()) return child;
        }
        return nullptr;
    }
    // Needs a dialog on screen, since AnswerButton returns null otherwise and its result is used
    // unchecked.
    static void Answer(GenericMessageScreen& view) { AnswerButton(view)->GetComponent<platform::Button>()->Press(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
};

}  // namespace

TEST_F(DialogFixture, ViewIsMadeHiddenUnderTheOverlayOnceTheInterfaceRootExists) {
    auto service = MakeService(false);
    // Without an overlay the service keeps waiting and makes no view, however many of these frames
    // pass.
    Frames(3);
    EXPECT_EQ(service->controller(), nullptr);

    uiRoot->overlay = canvas->gameObject()->rectTransform();
    // One frame is enough for the waiting service to notice the overlay and make the view, which
    // stays inactive until a request is shown.
    Frames(1);
    auto* view = service->controller();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->name, "GenericMessageScreen");
    EXPECT_EQ(view->gameObject()->parent(), canvas->gameObject());
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(DialogFixture, TheViewCoversTheOverlayCanvas) {
    auto service = MakeService();
    Frames(1);
    service->Invoke(Request("Oops", "Something failed"));
    auto* view = service->controller()->gameObject();
    platform::Vector2 centre;
    ASSERT_TRUE(platform::RectTransformUtility::ScreenCenter(view, centre));
    // The canvas is 1080 by 2340, so a view that covers it has its centre at half of each, 540 and
    // 1170.
    EXPECT_EQ(centre, platform::Vector2(540, 1170));
    EXPECT_EQ(view->rectTransform()->rect().width, 1080.0f);
    EXPECT_EQ(view->rectTransform()->rect().height, 2340.0f);
}

TEST_F(DialogFixture, TheAnswerButtonKeepsItsSizeInTheRowAndATapOnItAnswers) {
    auto service = MakeService();
    Frames(1);
    auto response = service->Invoke(Request("Oops", "Something failed"));
    // Gives the layout a frame to place the new button before its size is read.
    Frames(1);
    auto* button = AnswerButton(*service->controller());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rectTransform()->rect().width, 420.0f);
    EXPECT_EQ(button->rectTransform()->rect().height, 150.0f);

    // The tap goes through the event system rather than straight to Press, so the test also fails
    // if the button can't be reached by a tap.
    ASSERT_TRUE(platform::EventSystem::Click(button));
    Frames(2);
    ASSERT_TRUE(response.resultTask.IsCompleted());
    EXPECT_EQ(response.resultTask.GetResult(), 0);
}

// Screens opened under the overlay after the view was made draw over it unless the dialog moves up.
TEST_F(DialogFixture, TheShownDialogDrawsOverScreensOpenedAfterItsView) {
    auto service = MakeService();
    Frames(1);
    auto* later = platform::GameObject::Create("LaterScreen");
    later->transform()->SetParent(canvas->gameObject()->transform(), false);
    auto response = service->Invoke(Request("Oops", "Something failed"));
    auto* view = service->controller()->transform();
    // Later siblings draw on top. LaterScreen was added after the view, so the view only reaches
    // the last index, childCount - 1, if showing the dialog moves it there.
    EXPECT_EQ(view->GetSiblingIndex(), canvas->gameObject()->transform()->childCount() - 1);
    EXPECT_LT(later->transform()->GetSiblingIndex(), view->GetSiblingIndex());
}

TEST_F(DialogFixture, ShowsTheTextsUntilTheAnswerButtonIsPressed) {
    auto service = MakeService();
    Frames(1);
    auto request = Request("Oops", "Something failed");
    request.footer = "Player ID: 7";
    auto response = service->Invoke(request);
    auto& view = *service->controller();

    EXPECT_TRUE(view.gameObject()->activeSelf());
    EXPECT_EQ(view._headerLabel->text(), "Oops");
    EXPECT_EQ(view._messageLabel->text(), "Something failed");
    EXPECT_EQ(view._footerLabel->text(), "Player ID: 7");
    EXPECT_FALSE(view._closeButton->activeSelf());
    auto* button = AnswerButton(view);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(button->FindInChildren<platform::TextLabel>(true)->text(), "Restart");
    EXPECT_EQ(view._buttonClickPlayer->clip(), openClip.get());
    EXPECT_TRUE(view._buttonClickPlayer->isPlaying());

    // hideDialogMethod neither ends the task nor hides the view here: three frames later the
    // dialog still waits for its button.
    response.hideDialogMethod();
    Frames(3);
    EXPECT_FALSE(response.resultTask.IsCompleted());
    EXPECT_TRUE(view.gameObject()->activeSelf());

    Answer(view);
    Frames(1);
    ASSERT_TRUE(response.resultTask.IsCompleted());
    EXPECT_EQ(response.resultTask.GetResult(), 0);
    EXPECT_FALSE(view.gameObject()->activeSelf());
    // The answer button is removed with its dialog, so buttons don't pile up in the reused view,
    // and the prototype button stays hidden.
    EXPECT_EQ(AnswerButton(view), nullptr);
    EXPECT_FALSE(view._buttonPrototype->activeSelf());

    // The same view serves the next dialog. A request without a footer must clear the old text, or
    // "Player ID: 7" would still be showing.
    service->Invoke(Request("Again", "No footer this time"));
    EXPECT_EQ(view._footerLabel->text(), "");
}

TEST_F(DialogFixture, AnyPublishedClickAnswersOnlyWhenTheCloseButtonShows) {
    // Both passes share the clicks broker but make a new service and view, so a subscription left
    // over from the first pass would show up in the second.
    for (bool showCloseButton : {false, true}) {
        auto service = MakeService();
        Frames(1);
        auto response = service->Invoke(Request("H", "M", showCloseButton));
        EXPECT_EQ(service->controller()->_closeButton->activeSelf(), showCloseButton);
        // The message names no part of the dialog: with the close button showing, any published
        // click counts as the answer.
        clicks->Publish({"GLOBAL", "BackButton"});
        Frames(1);
        EXPECT_EQ(response.resultTask.IsCompleted(), showCloseButton) << showCloseButton;
        // Without a close button the click was ignored and the dialog is still open, so it is
        // answered here to let the result be read below.
        if (!showCloseButton) {
            Answer(*service->controller());
            Frames(1);
        }
        EXPECT_EQ(response.resultTask.GetResult(), 0);
        // The subscription must end with the dialog; otherwise later clicks would reach a dialog
        // that is already finished.
        EXPECT_EQ(clicks->SubscriberCount(), 0u);
    }
}

TEST_F(DialogFixture, TappingTheMessageCopiesItWithoutAnswering) {
    auto service = MakeService();
    Frames(1);
    auto response = service->Invoke(Request("H", "Copy me"));
    // The message label carries a button of its own, whose press copies the text to the clipboard
    // and leaves the dialog waiting.
    service->controller()->_messageLabel->GetComponent<platform::Button>()->Press();
    Frames(1);
    EXPECT_EQ(runtime.clipboard, "Copy me");
    EXPECT_FALSE(response.resultTask.IsCompleted());
}

TEST_F(DialogFixture, CallerCancellationHidesTheDialogAndYieldsZero) {
    auto service = MakeService();
    Frames(1);
    platform::CancellationTokenSource cancel;
    auto response = service->Invoke(Request("H", "M", false, cancel.Token()));
    cancel.Cancel();
    Frames(1);
    ASSERT_TRUE(response.resultTask.IsCompleted());
    // A cancelled caller gets 0, the same value as after a press, and no exception; -1 is kept for
    // a missing view.
    EXPECT_EQ(response.resultTask.GetResult(), 0);
    EXPECT_FALSE(service->controller()->gameObject()->activeSelf());
}

TEST_F(DialogFixture, ADestroyedViewAnswersPendingAndLaterDialogsWithMinusOne) {
    auto service = MakeService();
    Frames(1);
    auto first = service->Invoke(Request("First", "M"));
    // Waits behind the first dialog, which is still open. Destroying the view must release this
    // one as well, or its caller would wait forever.
    auto queued = service->Invoke(Request("Second", "M"));
    platform::Object::Destroy(service->controller()->gameObject());
    Frames(2);
    ASSERT_TRUE(first.resultTask.IsCompleted());
    EXPECT_EQ(first.resultTask.GetResult(), -1);
    ASSERT_TRUE(queued.resultTask.IsCompleted());
    EXPECT_EQ(queued.resultTask.GetResult(), -1);

    auto later = service->Invoke(Request("Later", "M"));
    // No frame is stepped in between: once the view is gone, a new request is answered straight
    // away.
    ASSERT_TRUE(later.resultTask.IsCompleted());
    EXPECT_EQ(later.resultTask.GetResult(), -1);
}

TEST_F(DialogFixture, OverlappingDialogsAreShownOneAfterAnotherInArrivalOrder) {
    auto service = MakeService(false);
    // All four requests arrive before any view exists, so they have to be kept in order until the
    // overlay appears.
    auto early = service->Invoke(Request("Early", "before the view"));
    auto second = service->Invoke(Request("Second", "queued"));
    platform::CancellationTokenSource cancelThird;
    auto third = service->Invoke(Request("Third", "given up", false, cancelThird.Token()));
    auto fourth = service->Invoke(Request("Fourth", "last"));
    Frames(2);
    EXPECT_EQ(service->controller(), nullptr);
    EXPECT_FALSE(early.resultTask.IsCompleted());

    uiRoot->overlay = canvas->gameObject()->rectTransform();
    Frames(2);
    auto& view = *service->controller();
    EXPECT_EQ(view._headerLabel->text(), "Early");
    // Cancels a request that is still queued. Its task ends with 0 within a frame, and the dialog
    // on screen is not disturbed.
    cancelThird.Cancel();
    Frames(1);
    ASSERT_TRUE(third.resultTask.IsCompleted());
    EXPECT_EQ(third.resultTask.GetResult(), 0);
    EXPECT_EQ(view._headerLabel->text(), "Early");

    // Pairs the dialog being answered with the header expected next: answering Early brings up
    // Second, and answering Second brings up Fourth, because the cancelled Third is skipped.
    for (auto [task, next] : {std::pair{&early, "Second"}, std::pair{&second, "Fourth"}}) {
        Answer(view);
        // By the second frame the answered dialog has closed and the next one is up in the same
        // view, with a new answer button.
        Frames(2);
        ASSERT_TRUE(task->resultTask.IsCompleted());
        EXPECT_EQ(task->resultTask.GetResult(), 0);
        EXPECT_EQ(view._headerLabel->text(), next);
        EXPECT_TRUE(view.gameObject()->activeSelf());
        EXPECT_NE(AnswerButton(view), nullptr);
    }
    // Nothing is queued behind Fourth, so this answer hides the view instead of refilling it.
    Answer(view);
    Frames(1);
    EXPECT_EQ(fourth.resultTask.GetResult(), 0);
    EXPECT_FALSE(view.gameObject()->activeSelf());
}

TEST_F(DialogFixture, ErrorDialogShowsTheLocalisedErrorTextsAndReportsTheTap) {
    auto table = platform::BuiltinAssets::Load<ExtendedLocalizationScriptableSource>("App/ExtendedLocalizationScriptableSource");
    auto device = std::make_shared<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>>();
    // The device handler answers with a default-constructed DeviceInfoResponse, and the
    // localisation service works from the loaded table, so the texts checked below are the ones
    // the app's own content holds.
    LocalizationService localization(table->GetDictionary(), device, std::make_shared<fakes::Publisher<LanguageChangedMessage>>(),
                                     nullptr);
    auto texts = static_cast<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>&>(localization)
                     .Invoke({{"SYSTEM.EXCEPTION", "SYSTEM.GENERIC_ERROR", "GENERIC.RESTART"}})
                     .results;
    auto service = MakeService();
    Frames(1);
    ShowDialogRequest request;
    request.header = texts["SYSTEM.EXCEPTION"];
    request.text = texts["SYSTEM.GENERIC_ERROR"];
    request.buttonText = texts["GENERIC.RESTART"];
    auto response = static_cast<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>&>(*service).Invoke(request);

    auto& view = *service->controller();
    EXPECT_EQ(view._headerLabel->text(), "Something went wrong");
    EXPECT_EQ(view._messageLabel->text(), "An unexpected error occurred. Please restart the game.");
    EXPECT_EQ(AnswerButton(view)->FindInChildren<platform::TextLabel>(true)->text(), "Restart");
    Answer(view);
    Frames(1);
    EXPECT_TRUE(response.resultTask.IsCompleted());
}

TEST_F(DialogFixture, OwnSoundsPlayOnTheClickPlayerAndTheCloseSoundOnlyAtFullEffectsVolume) {
    auto tap = std::make_shared<platform::AudioClip>("ui_button_tap", 0.2f);
    auto close = std::make_shared<platform::AudioClip>("ui_popup_close", 0.3f);
    // The clips are set on the prototype before the service makes its view from it, so that the
    // view carries them.
    prototype->_audioClipButtonClick = tap;
    prototype->_audioClipPopupClose = close;
    auto service = MakeService();
    Frames(1);
    auto& view = *service->controller();
    // Starts the effects volume at -80, where the close sound must stay silent; it is raised to 0
    // further down.
    auto mixer = platform::AudioMixer::Create("Mixer", {"Master", "Master/SFX"}, {{"VolumeSFX", -80.0f}});
    view._buttonClickPlayer->outputGroup = mixer->FindGroups("Master/SFX")[0];
    // No dialog has been shown, so the view is still inactive; it is switched on by hand so that
    // its player can play.
    view.gameObject()->SetActive(true);

    auto response = view.Invoke(PlaySoundRequest{"ui_button_tap", 0, 0, {}});
    EXPECT_TRUE(response.playSoundTask.IsCompleted());
    EXPECT_EQ(view._buttonClickPlayer->clip(), tap.get());
    EXPECT_TRUE(view._buttonClickPlayer->isPlaying());

    view.Invoke(PlaySoundRequest{"ui_popup_close", 0, 0, {}});
    // The close sound plays on a separate object named "One shot audio", so its absence shows that
    // nothing was played at -80.
    EXPECT_EQ(platform::GameObject::FindByName("One shot audio"), nullptr);
    mixer->SetFloat("VolumeSFX", 0.0f);
    view.Invoke(PlaySoundRequest{"ui_popup_close", 0, 0, {}});
    auto* oneShot = platform::GameObject::FindByName("One shot audio");
    ASSERT_NE(oneShot, nullptr);
    EXPECT_EQ(oneShot->GetComponent<platform::AudioSource>()->clip(), close.get());

    view.Invoke(PlaySoundRequest{"ui_unknown", 0, 0, {}});
    // An unknown name changes nothing. The tap clip still being set also shows that the close
    // sound never went through the click player.
    EXPECT_EQ(view._buttonClickPlayer->clip(), tap.get());
}

}  // namespace quorvex::tests::GenericMessageScreenServiceTest
