/*
 * Checks the life of menu screens: creation from a content template, injection, publishing of taps
 * and toggles, localisation, and disposal through the system that spawned them. The fixture loads
 * a real template and UI root, then wires a ScreenSystem to shared brokers and recording handlers.
 * A tap or toggle on a screen travels through its broker into the clicked and switched lists,
 * while sound, haptic and text requests land in the handlers. Destruction through the system takes
 * effect a frame later, so tests run a frame before expecting a screen to be gone.
 */
#include "UI/Screens/ScreenSystem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UI/Toggles/ToggleComponent.h"
#include "UI/UIRootService.h"
#include "UI/Widgets/ButtonClickAudioPlayer.h"
#include "UI/Widgets/HapticFeedbackComponent.h"
#include "platform/text/TextLabel.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/messaging/AddBroker.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

namespace fixtures {

// The screen class of the content fixture "Fixtures/FixtureScreen".
class FixtureScreen : public quorvex::MenuScreen {
public:
    FixtureScreen() = default;
    // Copies only the base part. The members below are not in the initialiser list, so a clone
    // made from the template starts with zero counts, an empty title and a null counter pointer,
    // whatever the template has gathered.
    FixtureScreen(const FixtureScreen& other) : MenuScreen(other) {}

    int awakened = 0;
    int destroyed = 0;
    int languageChanges = 0;
    // The title's text as OnAfterLanguageChange finds it.
    std::string titleAtLanguageChange;
    // Optional counter outside the screen, for tests that need the number after the screen is
    // gone. It must stay valid until the screen is destroyed.
    int* destroyedCounter = nullptr;
    // Makes the view's token reachable from tests; a copy can be kept and asked after the screen
    // has been destroyed.
    platform::CancellationToken Token() const { return ViewToken(); }

protected:
    void OnAwake() override { ++awakened; }
    // Counts on the screen itself and, when set, in the outside counter, since the screen's own
    // count can't be read after destruction.
    void OnDestroying() override {
        ++destroyed;
        if (destroyedCounter) ++*destroyedCounter;
    }
    // Stores the title as it stands during the hook, which lets a test prove that the labels were
    // localised before the hook ran.
    void OnAfterLanguageChange() override {
        ++languageChanges;
        for (auto* label : FindAllInChildren<platform::TextLabel>(true))
            if (label->gameObject()->name == "Title_Label") titleAtLanguageChange = label->text();
    }
};

// Adds nothing but a distinct type. The system below has no template for it and refuses it, and
// lookups must not confuse it with its base.
class DerivedFixtureScreen final : public FixtureScreen {
public:
    DerivedFixtureScreen() = default;
    DerivedFixtureScreen(const DerivedFixtureScreen& other) : FixtureScreen(other) {}
};

// Only the base fixture class is registered; the derived one never comes from a content template.
PLATFORM_REGISTER_TYPE(FixtureScreen)

}  // namespace fixtures

using namespace quorvex;
using fixtures::DerivedFixtureScreen;
using fixtures::FixtureScreen;

namespace {

using PlaySounds = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;
using StopSounds = fakes::Handler<StopSoundRequest, StopSoundResponse>;
using Localizations = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;
using Haptics = fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>;

// Knows FixtureScreen by its content template and nothing else.
class FixtureScreenSystem final : public ScreenSystem {
public:
    using ScreenSystem::ScreenSystem;
    // Not owned: it points to the template held by the test fixture. Tests may replace it with
    // null or an unrelated object to provoke a failed creation.
    const platform::GameObject* fixture = nullptr;

protected:
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) override {
        // Compares the exact type, so a class derived from FixtureScreen is refused as well. An
        // unknown class throws here, while a null or unsuitable template is returned and left for
        // the base class to reject.
        if (screenClass.type != typeid(FixtureScreen)) {
            throw platform::KeyNotFoundException("Undefined fixture screen of type " + screenClass.fullName);
        }
        return fixture;
    }
};

// Holds one set of brokers and handlers for all systems a test makes. Members are destroyed in
// reverse order: the subscriptions go before the lists their callbacks write to and before the
// brokers, and the Runtime goes last.
struct ScreenSystemFixture : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<platform::Broker<ToggleSwitchedMessage>> toggles =
        std::make_shared<platform::Broker<ToggleSwitchedMessage>>();
    std::shared_ptr<platform::Broker<LanguageChangedMessage>> languages =
        std::make_shared<platform::Broker<LanguageChangedMessage>>();
    std::shared_ptr<PlaySounds> playSounds = std::make_shared<PlaySounds>();
    std::shared_ptr<StopSounds> stopSounds = std::make_shared<StopSounds>();
    std::shared_ptr<Localizations> localizations = std::make_shared<Localizations>();
    std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
    std::shared_ptr<UIRootService> uiRoot;
    std::vector<ButtonClickedMessage> clicked;
    std::vector<ToggleSwitchedMessage> switched;
    platform::Subscription clickSubscription, toggleSubscription;
    platform::ObjectRef<platform::GameObject> fixtureTemplate;

    void SetUp() override {
        // The content root has to be set before the first Load, as both templates are found by a
        // path below it.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        fixtureTemplate = platform::BuiltinAssets::Load<platform::GameObject>("Fixtures/FixtureScreen");
        ASSERT_FALSE(fixtureTemplate.IsNull());
        auto rootTemplate = platform::BuiltinAssets::Load<platform::GameObject>("UI/UIRoot");
        ASSERT_FALSE(rootTemplate.IsNull());
        // The service gets the controller of the template; the check that follows makes sure it
        // yields a root for screens to be placed under.
        uiRoot = std::make_shared<UIRootService>(rootTemplate->GetComponent<UIRootController>());
        ASSERT_NE(uiRoot->GetRootTransform(), nullptr);
        // The callbacks capture the fixture, so the subscriptions are kept as members; they must
        // not outlive it.
        clickSubscription = clicks->Subscribe([this](const ButtonClickedMessage& m) { clicked.push_back(m); });
        toggleSubscription = toggles->Subscribe([this](const ToggleSwitchedMessage& m) { switched.push_back(m); });
        // Answers with the key in angle brackets, so a label's text shows which key was requested.
        localizations->answer = [](const LocalizedStringRequest& r) { return LocalizedStringResponse{"<" + r.key + ">"}; };
    }

    // Each call gives a new system with its own set of screens, but all of them publish to the
    // same brokers and so to the same lists.
    std::shared_ptr<FixtureScreenSystem> MakeSystem() {
        auto system = std::make_shared<FixtureScreenSystem>(clicks, toggles, playSounds, stopSounds, uiRoot, localizations,
                                                            languages, haptics);
        system->fixture = fixtureTemplate.Get();
        return system;
    }

    // Looks at direct children only and returns the first match, or null if there is none. TextOf
    // and ButtonOf use the result unchecked, so they need a name that exists.
    static platform::GameObject* Child(MenuScreen* screen, const std::string& name) {
        for (int i = 0; i < screen->gameObject()->childCount(); ++i) {
            if (screen->gameObject()->GetChild(i)->name == name) return screen->gameObject()->GetChild(i);
        }
        return nullptr;
    }
    static std::string TextOf(MenuScreen* screen, const std::string& name) {
        return Child(screen, name)->GetComponent<platform::TextLabel>()->text();
    }
    static platform::Button* ButtonOf(MenuScreen* screen, const std::string& name) {
        return Child(screen, name)->GetComponent<platform::Button>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
};

}  // namespace

TEST_F(ScreenSystemFixture, AScreenFromItsContentTemplatePublishesScriptedTapsAndGoesWithItsScope) {
    // Only the click publisher and the UI root are supplied here; the remaining services are null,
    // and the screen must still be created and publish its taps.
    auto scope = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        builder.RegisterInstance<platform::IPublisher<ButtonClickedMessage>>(clicks).AsSelf();
        builder.RegisterInstance<IUIRootService>(uiRoot).AsSelf();
        builder
            .Register<FixtureScreenSystem>(platform::Lifetime::Singleton,
                                           [&](platform::IObjectResolver& resolver) {
                                               auto system = std::make_shared<FixtureScreenSystem>(
                                                   resolver.TryResolve<MenuScreen::ClickPublisher>(), nullptr, nullptr,
                                                   nullptr, resolver.Resolve<IUIRootService>(), nullptr, nullptr, nullptr);
                                               system->fixture = fixtureTemplate.Get();
                                               return system;
                                           })
            .As<IScreenSystem>();
    });
    auto* screen = scope->Resolve<IScreenSystem>()->CreateScreen<FixtureScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name, "FixtureScreen");
    // The new screen hangs directly under the UI root, named after its class without any clone
    // suffix.
    EXPECT_EQ(screen->gameObject()->parent(), uiRoot->GetRootTransform()->gameObject());
    EXPECT_EQ(screen->awakened, 1);
    Frames(1);

    // Goes through the event system as a real tap would, where other tests call Press on the
    // button directly.
    ASSERT_TRUE(platform::EventSystem::Click(Child(screen, "Play_Button")));
    Frames(2);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].screenName, "FixtureScreen");
    EXPECT_EQ(clicked[0].buttonName, "Play_Button");

    // The handle turns null when the screen is destroyed, whereas the raw pointer would dangle.
    platform::ObjectRef<FixtureScreen> handle(screen);
    int destroyed = 0;
    screen->destroyedCounter = &destroyed;
    // Nobody disposes the screen by hand: the scope owns the system as a singleton, and disposing
    // the scope takes the system's screens with it.
    scope->Dispose();
    Frames(1);
    EXPECT_TRUE(handle.IsNull());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ScreenSystemFixture, NamesAreReadAtTapTimeAndInactiveButtonsAreRegisteredToo) {
    auto system = MakeSystem();
    auto* screen = system->CreateScreen<FixtureScreen>();
    // Renamed after registration. The message carries the new name, so the listener must read it
    // when pressed and not store it when registered.
    Child(screen, "Play_Button")->name = "Renamed_Button";
    ButtonOf(screen, "Renamed_Button")->Press();
    // Registered while inactive: it publishes once shown.
    Child(screen, "Hidden_Button")->SetActive(true);
    ButtonOf(screen, "Hidden_Button")->Press();
    // The screen's name is read late too: the earlier taps report FixtureScreen, this one reports
    // Moved.
    screen->gameObject()->name = "Moved";
    ButtonOf(screen, "Hidden_Button")->Press();

    ASSERT_EQ(clicked.size(), 3u);
    EXPECT_EQ(clicked[0].screenName, "FixtureScreen");
    EXPECT_EQ(clicked[0].buttonName, "Renamed_Button");
    EXPECT_EQ(clicked[1].buttonName, "Hidden_Button");
    EXPECT_EQ(clicked[2].screenName, "Moved");
}

TEST_F(ScreenSystemFixture, ButtonRegistrationAfterCreation) {
    auto system = MakeSystem();
    auto* screen = system->CreateScreen<FixtureScreen>();
    auto* play = ButtonOf(screen, "Play_Button");
    int otherListener = 0;
    // Stands for a listener that another component added at run time; a clean registration is
    // expected to remove it.
    play->onClick.AddListener([&] { ++otherListener; });

    auto* added = platform::GameObject::Create("Added_Button", platform::TransformKind::Rect);
    added->transform()->SetParent(screen->transform(), false);
    auto* addedButton = added->AddComponent<platform::Button>();
    // Creation registered only the buttons present at that time, so this later one publishes
    // nothing yet.
    addedButton->Press();
    EXPECT_TRUE(clicked.empty());

    screen->RegisterButton(addedButton, false);
    addedButton->Press();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].buttonName, "Added_Button");

    // A second plain registration doubles the listener; a clean one leaves exactly one per button
    // and drops what other components added at run time.
    screen->RegisterAllButtons(false);
    clicked.clear();
    play->Press();
    EXPECT_EQ(clicked.size(), 2u);
    // After the clean registration each button has one listener again: one press on each of the
    // two buttons gives two messages in total.
    screen->RegisterAllButtons(true);
    clicked.clear();
    // The earlier press raised this count, so it is reset to measure only what happens after the
    // clean registration.
    otherListener = 0;
    play->Press();
    addedButton->Press();
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_EQ(otherListener, 0);
    // A null button is accepted and ignored; an exception here would fail the test.
    screen->RegisterButton(nullptr, true);
}

TEST_F(ScreenSystemFixture, TogglesPublishTheirStateAndRequestTheirSound) {
    auto system = MakeSystem();
    auto* screen = system->CreateScreen<FixtureScreen>();
    auto* toggle = Child(screen, "Music_Toggle")->GetComponent<platform::Toggle>();
    struct Case {
        bool on;
        int32_t state;
        const char* sound;
    };
    // One change of the toggle gives one message and one sound: off sends state 0 and
    // ui_toggle_off, on sends state 1 and ui_toggle_on. The final count of two shows that neither
    // change was published twice.
    for (const Case& c : {Case{false, 0, "ui_toggle_off"}, Case{true, 1, "ui_toggle_on"}}) {
        toggle->SetIsOn(c.on);
        ASSERT_FALSE(switched.empty());
        EXPECT_EQ(switched.back().screenName, "FixtureScreen");
        EXPECT_EQ(switched.back().toggleName, "Music_Toggle");
        EXPECT_EQ(switched.back().state, c.state);
        ASSERT_FALSE(playSounds->requests.empty());
        EXPECT_EQ(playSounds->requests.back().id, c.sound);
        EXPECT_EQ(playSounds->requests.back().delay, 0.0f);
    }
    EXPECT_EQ(switched.size(), 2u);
}

TEST_F(ScreenSystemFixture, AToggleWidgetIsInteractableFromCreationAndFollowsAfterThePublish) {
    auto system = MakeSystem();
    auto* screen = system->CreateScreen<FixtureScreen>();
    Frames(1);
    auto* widget = Child(screen, "Sound_Toggle")->GetComponent<ToggleComponent>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isInteractable());
    // The widget's state as the published message finds it.
    std::vector<bool> widgetAtPublish;
    // Runs during the publish, before SetIsOn returns, and records what the widget shows at that
    // moment. The subscription must stay in scope, or the recording stops.
    auto order = toggles->Subscribe([&](const ToggleSwitchedMessage&) { widgetAtPublish.push_back(widget->isOn()); });
    auto* toggle = Child(screen, "Sound_Toggle")->GetComponent<platform::Toggle>();
    for (bool on : {false, true}) {
        toggle->SetIsOn(on);
        EXPECT_EQ(widget->isOn(), on);
        EXPECT_EQ(widget->_onSprite.Get()->gameObject()->activeSelf(), on);
        EXPECT_EQ(widget->_offSprite.Get()->gameObject()->activeSelf(), !on);
        ASSERT_FALSE(switched.empty());
        EXPECT_EQ(switched.back().toggleName, "Sound_Toggle");
        EXPECT_EQ(switched.back().state, on ? 1 : 0);
    }
    EXPECT_EQ(switched.size(), 2u);
    // The widget lags the message by one step: during the switch to off it still reads on, and
    // during the switch back it still reads off. Handlers must therefore use the state in the
    // message, not the widget.
    EXPECT_EQ(widgetAtPublish, (std::vector<bool>{true, false}));
    // A plain toggle on the same screen carries no widget and still publishes.
    EXPECT_EQ(Child(screen, "Music_Toggle")->GetComponent<ToggleComponent>(), nullptr);
}

TEST_F(ScreenSystemFixture, NothingIsPublishedOrRequestedBeforeInjection) {
    // Cloned directly instead of through CreateScreen, so the screen wakes up but receives no
    // services. Each call below must then do nothing quietly.
    auto* copy = platform::Instantiate(fixtureTemplate.Get());
    auto* screen = copy->GetComponent<FixtureScreen>();
    EXPECT_EQ(screen->awakened, 1);
    ButtonOf(screen, "Play_Button")->Press();
    platform::PointerEventData tap;
    Child(screen, "Play_Button")->GetComponent<ButtonClickAudioPlayer>()->OnPointerClick(tap);
    Child(screen, "Play_Button")->GetComponent<HapticFeedbackComponent>()->OnPointerClick(tap);
    Child(screen, "Music_Toggle")->GetComponent<platform::Toggle>()->SetIsOn(false);
    screen->PlaySound("x");
    screen->StopSound("x");
    screen->GiveHapticFeedbackWithDelay(HapticFeedbackData::ActionsUsingHaptic::ButtonTap, 0, {});
    // Without a localisation handler the helper returns an empty text, not the key.
    EXPECT_EQ(screen->LocalizeString("key"), "");
    // With no language source there is nothing to subscribe to, and the screen reports no
    // subscription instead of failing.
    screen->RegisterLanguageChangeListener();
    EXPECT_FALSE(screen->HasLanguageSubscription());
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(switched.empty());
    EXPECT_TRUE(playSounds->requests.empty());
    EXPECT_TRUE(stopSounds->requests.empty());
    EXPECT_TRUE(haptics->requests.empty());
}

TEST_F(ScreenSystemFixture, SoundHapticAndTextHelpersSendTheirRequests) {
    auto system = MakeSystem();
    auto* screen = system->CreateScreen<FixtureScreen>();
    platform::CancellationTokenSource cancel;
    screen->PlaySound("ui_popup_open");
    // The plain call sends a delay of 0, this one passes on 0.5 together with the caller's token.
    screen->PlaySoundWithDelay("ui_reward", 0.5f, cancel.Token());
    screen->StopSound("ui_popup_open");
    screen->GiveHapticFeedbackWithDelay(HapticFeedbackData::ActionsUsingHaptic::RewardClaimed, 0.25f, cancel.Token());

    ASSERT_EQ(playSounds->requests.size(), 2u);
    EXPECT_EQ(playSounds->requests[0].id, "ui_popup_open");
    EXPECT_EQ(playSounds->requests[0].delay, 0.0f);
    EXPECT_EQ(playSounds->requests[1].delay, 0.5f);
    EXPECT_EQ(playSounds->requests[1].randomPitchVariation, 0.0f);
    // Cancelled only after the requests were recorded: both stored tokens see it, so they are
    // linked to the caller's source and were not replaced by an empty token.
    cancel.Cancel();
    EXPECT_TRUE(playSounds->requests[1].cancellationToken.IsCancellationRequested());
    ASSERT_EQ(stopSounds->requests.size(), 1u);
    EXPECT_EQ(stopSounds->requests[0].id, "ui_popup_open");
    ASSERT_EQ(haptics->requests.size(), 1u);
    EXPECT_EQ(haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::RewardClaimed);
    EXPECT_EQ(haptics->requests[0].delay, 0.25f);
    EXPECT_TRUE(haptics->requests[0].cancellationToken.IsCancellationRequested());

    localizations->requests.clear();  // the creation localised the labels
    EXPECT_EQ(screen->LocalizeString("menu_play"), "<menu_play>");
    ASSERT_EQ(localizations->requests.size(), 1u);
    // The helper sets no fallback key, which leaves the handler to decide what a missing key
    // gives.
    EXPECT_FALSE(localizations->requests[0].fallbackKey.has_value());
}

TEST_F(ScreenSystemFixture, EveryLiveScreenHearsALanguageChangeOnceAndStopsWhenDestroyed) {
    auto system = MakeSystem();
    auto* first = system->CreateScreen<FixtureScreen>();
    auto* second = system->CreateScreen<FixtureScreen>();
    // Creation has already subscribed the screen. Registering again must not add another
    // subscription, so the count stays at 2 and one publish reaches each screen once.
    first->RegisterLanguageChangeListener();
    EXPECT_EQ(languages->SubscriberCount(), 2u);

    languages->Publish({});
    EXPECT_EQ(first->languageChanges, 1);
    EXPECT_EQ(second->languageChanges, 1);

    // A copy of the token, kept because the second screen can't be asked for it after its
    // destruction.
    platform::CancellationToken view = second->Token();
    EXPECT_FALSE(view.IsCancellationRequested());
    system->DisposeScreen(second);
    // Destruction completes with the frame; the token is then cancelled and the screen's
    // subscription dropped, so the next publish reaches only the first screen.
    Frames(1);
    EXPECT_TRUE(view.IsCancellationRequested());
    EXPECT_EQ(languages->SubscriberCount(), 1u);
    languages->Publish({});
    EXPECT_EQ(first->languageChanges, 2);
}

TEST_F(ScreenSystemFixture, CreationLocalisesEveryKeyedLabelAndALanguageChangeDoesItAgainFirst) {
    auto system = MakeSystem();
    auto* screen = system->CreateScreen<FixtureScreen>();
    EXPECT_EQ(TextOf(screen, "Title_Label"), "<menu_title>");
    EXPECT_EQ(TextOf(screen, "Hidden_Label"), "<menu_footer>");
    EXPECT_EQ(TextOf(screen, "Keyless_Label"), "as authored");
    // Two keyed labels give two requests. The keyless label asks for nothing and keeps its
    // authored text, and the hidden one is localised like the visible one.
    ASSERT_EQ(localizations->requests.size(), 2u);
    for (const auto& request : localizations->requests) EXPECT_FALSE(request.fallbackKey.has_value());

    // Switches from angle to square brackets, so text from the second pass can't be mistaken for
    // text from creation.
    localizations->answer = [](const LocalizedStringRequest& r) { return LocalizedStringResponse{"[" + r.key + "]"}; };
    languages->Publish({});
    EXPECT_EQ(TextOf(screen, "Title_Label"), "[menu_title]");
    EXPECT_EQ(TextOf(screen, "Hidden_Label"), "[menu_footer]");
    EXPECT_EQ(TextOf(screen, "Keyless_Label"), "as authored");
    // The hook already found the new title: labels are refreshed first, then OnAfterLanguageChange
    // runs. Overrides may rely on that order.
    EXPECT_EQ(screen->titleAtLanguageChange, "[menu_title]");
    EXPECT_EQ(screen->languageChanges, 1);
}

TEST_F(ScreenSystemFixture, ButtonsGiveTheirTapSoundAndHapticOnceSetUpAndButtonsAddedLaterOnRegistration) {
    auto system = MakeSystem();
    auto* screen = system->CreateScreen<FixtureScreen>();
    // The hidden button was set up while inactive.
    Child(screen, "Hidden_Button")->SetActive(true);
    // Put on the screen after creation, so its sound and haptic components have not been set up
    // and stay silent until the button is registered.
    auto* added = platform::GameObject::Create("Added_Button", platform::TransformKind::Rect);
    added->transform()->SetParent(screen->transform(), false);
    added->AddComponent<platform::Button>();
    added->AddComponent<ButtonClickAudioPlayer>()->SetSoundId("ui_reward");
    added->AddComponent<HapticFeedbackComponent>();

    struct Case {
        const char* button;
        bool registerFirst;
        const char* sound;
    };
    // The order of the rows matters: Added_Button must be tried unregistered before the last row
    // registers it, because the setup persists. A null sound means that neither a sound nor a
    // haptic request is expected.
    for (const Case& c : {Case{"Play_Button", false, "ui_button_tap"}, Case{"Hidden_Button", false, "ui_popup_open"},
                          Case{"Added_Button", false, nullptr}, Case{"Added_Button", true, "ui_reward"}}) {
        SCOPED_TRACE(std::string(c.button) + (c.registerFirst ? " registered" : ""));
        playSounds->requests.clear();
        haptics->requests.clear();
        auto* object = Child(screen, c.button);
        if (c.registerFirst) screen->RegisterButton(object->GetComponent<platform::Button>(), false);
        platform::PointerEventData tap;
        // The components are called directly, without the button, so the requests counted below
        // come from them and not from the click listener.
        object->GetComponent<ButtonClickAudioPlayer>()->OnPointerClick(tap);
        object->GetComponent<HapticFeedbackComponent>()->OnPointerClick(tap);
        if (!c.sound) {
            EXPECT_TRUE(playSounds->requests.empty());
            EXPECT_TRUE(haptics->requests.empty());
            continue;
        }
        ASSERT_EQ(playSounds->requests.size(), 1u);
        EXPECT_EQ(playSounds->requests[0].id, c.sound);
        ASSERT_EQ(haptics->requests.size(), 1u);
        EXPECT_EQ(haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::ButtonTap);
    }
}

TEST_F(ScreenSystemFixture, GetScreenMatchesTheExactClassOfALiveScreen) {
    auto system = MakeSystem();
    EXPECT_EQ(system->GetScreen<FixtureScreen>(), nullptr);
    auto* screen = system->CreateScreen<FixtureScreen>();
    EXPECT_EQ(system->GetScreen<FixtureScreen>(), screen);
    // The lookup matches the exact class: asking for the base class or for a derived one finds
    // nothing, although a FixtureScreen is also a MenuScreen.
    EXPECT_EQ(system->GetScreen<MenuScreen>(), nullptr);
    EXPECT_EQ(system->GetScreen<DerivedFixtureScreen>(), nullptr);
}

TEST_F(ScreenSystemFixture, DisposingAScreenTwiceRaisesInTheSameFrameAndIsIgnoredLater) {
    auto system = MakeSystem();
    // A weak handle, so the test can tell a screen that is only scheduled for destruction from one
    // that is gone.
    platform::ObjectRef<MenuScreen> screen(system->CreateScreen<FixtureScreen>());
    system->DisposeScreen(screen);
    // The system forgets the screen at once, but the object lives until the frame ends. In that
    // gap a second disposal meets a live screen that the system no longer knows, and throws.
    EXPECT_EQ(system->spawnedCount(), 0u);
    EXPECT_FALSE(screen.IsNull());
    try {
        system->DisposeScreen(screen);
        FAIL() << "disposed twice";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Trying to dispose of screen that was not spawned through this system!");
    }
    Frames(1);
    EXPECT_TRUE(screen.IsNull());
    // By now the handle is null, and disposing it is ignored just like a plain null. Callers need
    // no check of their own for screens that are already gone.
    system->DisposeScreen(screen);
    system->DisposeScreen(nullptr);
}

TEST_F(ScreenSystemFixture, AScreenOfAnotherSystemIsRefusedAndStaysInItsOwnSet) {
    auto mine = MakeSystem();
    auto other = MakeSystem();
    platform::ObjectRef<MenuScreen> foreign(other->CreateScreen<FixtureScreen>());
    // Each system disposes only what it spawned. The refusal must leave the foreign screen counted
    // by its owner and alive after the next frame.
    EXPECT_THROW(mine->DisposeScreen(foreign), platform::InvalidOperationException);
    EXPECT_EQ(other->spawnedCount(), 1u);
    Frames(1);
    EXPECT_FALSE(foreign.IsNull());
}

TEST_F(ScreenSystemFixture, DisposeDestroysEveryScreenAndLaterDisposalsAreIgnored) {
    auto system = MakeSystem();
    platform::ObjectRef<FixtureScreen> first(system->CreateScreen<FixtureScreen>());
    platform::ObjectRef<FixtureScreen> second(system->CreateScreen<FixtureScreen>());
    // One already gone with its parent.
    platform::Object::DestroyNow(first->gameObject());
    EXPECT_EQ(system->GetScreen<FixtureScreen>(), second.Get());
    system->Dispose();
    EXPECT_EQ(system->spawnedCount(), 0u);
    // A handle of the concrete class serves as well.
    system->DisposeScreen(second);
    Frames(1);
    EXPECT_TRUE(second.IsNull());
}

TEST_F(ScreenSystemFixture, AClassWithoutTemplateCreatesNothing) {
    auto system = MakeSystem();
    // The template lookup itself throws for an unknown class, and that exception reaches the
    // caller unchanged.
    EXPECT_THROW(system->CreateScreen<DerivedFixtureScreen>(), platform::KeyNotFoundException);
    // Two unsuitable templates: none at all, and a real object that carries no FixtureScreen. Both
    // must end in the same ArgumentException.
    const std::vector<const platform::GameObject*> withoutTheClass{nullptr, uiRoot->GetRootTransform()->gameObject()};
    for (const platform::GameObject* fixture : withoutTheClass) {
        system->fixture = fixture;
        EXPECT_THROW(system->CreateScreen<FixtureScreen>(), platform::ArgumentException);
    }
    EXPECT_EQ(system->spawnedCount(), 0u);
    // A failed creation may not leave a copy behind under the UI root, nor an entry in the
    // system's set.
    EXPECT_EQ(uiRoot->GetRootTransform()->childCount(), 0);
}

// Needs no system or services, only a Runtime for the scene objects, as StretchScreen is a static
// function on a transform.
TEST(MenuScreen, StretchScreenFillsTheParent) {
    platform::Runtime runtime;
    auto* parent = platform::GameObject::Create("Parent", platform::TransformKind::Rect);
    parent->rectTransform()->sizeDelta = platform::Vector2(800, 600);
    auto* child = platform::GameObject::Create("Child", platform::TransformKind::Rect);
    child->transform()->SetParent(parent->transform(), false);
    auto* rect = child->rectTransform();
    // Offset, size and pivot all start at values that do not fit, so each check below shows that
    // the stretch has overwritten them.
    rect->anchoredPosition = platform::Vector2(40, -30);
    rect->sizeDelta = platform::Vector2(100, 100);
    rect->pivot = platform::Vector2(0, 1);
    MenuScreen::StretchScreen(rect);
    // The resulting rect is the parent's 800 by 600, with no offset left and the pivot moved from
    // a corner to the centre.
    EXPECT_EQ(rect->rect().width, 800.0f);
    EXPECT_EQ(rect->rect().height, 600.0f);
    EXPECT_EQ(rect->anchoredPosition, platform::Vector2(0, 0));
    EXPECT_EQ(rect->pivot, platform::Vector2(0.5f, 0.5f));
}
