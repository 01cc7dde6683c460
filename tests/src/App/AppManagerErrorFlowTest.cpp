// The app manager with the real root services around it: child scopes, the fatal-error buffer,
// localisation from the built-in table and the dialog on an overlay canvas, driven by a scripted
// set of app states.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/ScopeComponent.h"
#include "platform/input/EventSystem.h"
#include "platform/log/LogCapture.h"
#include "platform/messaging/AddBroker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"

#include "App/AppManager.h"
#include "App/ChildScope/ChildScopeService.h"
#include "App/Dialog/GenericMessageScreenService.h"
#include "App/FatalException/AppFatalExceptionService.h"
#include "App/Localization/ExtendedLocalizationScriptableSource.h"
#include "App/Localization/LocalizationService.h"
#include "Utils/Logging/GameLogger.h"
#include "support/FakeHandlers.h"
#include "support/FakeUIRootService.h"
#include "support/NotedDisposable.h"
#include "support/RepoContent.h"
#include "support/UiScene.h"

using namespace quorvex;
namespace quorvex::tests::AppManagerErrorFlowTest {

using platform::CancellationToken;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::ObjectRef;
using platform::ScopeComponent;
using platform::Task;

namespace {

// What the flow did, in order.
struct Journal {
    // State entries, dialog notes and world disposals share this one list, so a single comparison
    // checks their order across the services.
    std::vector<std::string> lines;
    // Serves both as the count of game scopes built and as the name of the newest world, starting
    // with 1.
    int gameScopesMade = 0;
    // Raises no failure itself: it only holds the initial state open, so that an exception logged
    // by the test falls within it.
    bool failInitial = false;
    bool finishLoading = false;
    // Set only when cancellation reaches the loading state's wait, which lets a test see in which
    // frame the state was stopped.
    bool loadingCancelled = false;
};

// The game layer's stand-in: each build makes a new world named by its number, disposed with the scope.
using GameWorld = fakes::NotedDisposable;

// The shell keeps one of these as the template for "GameScope". A copy shares the journal pointer,
// so scopes made from the template report to the same journal.
class GameScopeStub : public ScopeComponent {
public:
    GameScopeStub() = default;
    GameScopeStub(const GameScopeStub&) = default;
    std::shared_ptr<Journal> journal;

protected:
    void Configure(platform::ContainerBuilder& builder) override {
        // The factory captures this copy and not the scope object, so the journal stays alive for
        // as long as the factory does.
        auto j = journal;
        // Eager makes the world together with its scope. That is why gameScopesMade already counts
        // during loading, when nothing has resolved a world yet.
        builder
            .Register<GameWorld>(Lifetime::Singleton,
                                 [j](IObjectResolver&) {
                                     const std::string number = std::to_string(++j->gameScopesMade);
                                     return std::make_shared<GameWorld>(fakes::LinesOf(j), number,
                                                                        "game world " + number + " disposed");
                                 })
            .AsSelf()
            .Eager();
    }
};

// Sends a request straight to the handler registered for this pair of types and returns its
// answer. The response type cannot be deduced from the arguments, so callers name both types.
template <typename Req, typename Resp>
Resp Ask(IObjectResolver& resolver, const Req& request) {
    return resolver.Resolve<platform::IRequestHandler<Req, Resp>>()->Invoke(request);
}

// Each scripted state notes its entry and works through the root scope's requests.
struct ScriptedState : IAppState {
    std::string name;
    std::shared_ptr<Journal> journal;
    // Not owned: it points at the app scope's resolver, which has to outlive the state.
    IObjectResolver* root = nullptr;
    ObjectRef<ScopeComponent> rootScope;

    // The name is written before the body starts, so an entry is noted even if the body is
    // cancelled or throws.
    Task<> Execute(CancellationToken token) override {
        journal->lines.push_back(name);
        return Body(token);
    }
    virtual Task<> Body(CancellationToken token) = 0;
};

struct InitialState : ScriptedState {
    Task<> Body(CancellationToken token) override {
        co_await platform::NextFrame(token);
        // Never ends on its own, so only cancellation can take the app out of this state.
        if (journal->failInitial) co_await platform::Never(token);
    }
};

// Creates the game scope first and then waits for the test's signal. A failure during the wait
// therefore leaves a scope behind, which the restart has to dispose.
struct LoadingState : ScriptedState {
    Task<> Body(CancellationToken token) override {
        Ask<CreateScopeRequest, CreateScopeResponse>(*root, CreateScopeRequest{rootScope, "GameScope", nullptr, nullptr});
        auto j = journal;
        // Captures the shared journal and not the state, so the condition does not depend on the
        // state's lifetime.
        std::function<bool()> finished = [j] { return j->finishLoading; };
        try {
            co_await platform::WaitUntil(finished, token);
        } catch (const platform::OperationCanceledException&) {
            journal->loadingCancelled = true;
            // Passed on after the note, because swallowing it would make a cancelled load look
            // like one that had finished.
            throw;
        }
    }
};

// Notes which world the fetched scope holds. After a restart the number tells a fresh scope from
// the old one: "2" means that the second build is in use.
struct PlayingState : ScriptedState {
    Task<> Body(CancellationToken token) override {
        auto scope = Ask<FetchScopeRequest, FetchScopeResponse>(*root, FetchScopeRequest{"GameScope"}).scope;
        journal->lines.push_back("playing in game world " + scope->container()->Resolve<GameWorld>()->name);
        co_await platform::Never(token);
    }
};

// The error state's dialog: the failure's texts from localisation and the restart button.
struct ErrorState : ScriptedState {
    Task<> Body(CancellationToken token) override {
        // Takes the buffered failure. The next line uses it without a null check, so this state
        // must be entered only when there is a failure to take.
        auto failure = root->Resolve<IAppFatalExceptionService>()->PopException();
        journal->lines.push_back("error: " + failure->Message());
        auto texts = Ask<LocalizedBatchRequest, LocalizedBatchResponse>(
                         *root, LocalizedBatchRequest{{"SYSTEM.EXCEPTION", "SYSTEM.GENERIC_ERROR", "GENERIC.RESTART"}})
                         .results;
        ShowDialogRequest dialog;
        dialog.header = texts["SYSTEM.EXCEPTION"];
        dialog.text = texts["SYSTEM.GENERIC_ERROR"];
        dialog.buttonText = texts["GENERIC.RESTART"];
        // Without a close button the restart button is the way to answer, so the wait below ends
        // by the player's tap or by cancellation.
        dialog.showCloseButton = false;
        dialog.cancellationToken = token;
        auto shown = Ask<ShowDialogRequest, ShowDialogResponse>(*root, dialog);
        // The state lasts as long as the dialog is unanswered. "dialog answered" is written only
        // if this wait ends normally, not by cancellation.
        co_await shown.resultTask;
        journal->lines.push_back("dialog answered");
    }
};

// Asks for the game scope to be disposed and ends at once. The first test's journal has the old
// world's disposal after the next "Loading" entry, so the scope need not be gone when this
// returns.
struct RestartingState : ScriptedState {
    Task<> Body(CancellationToken) override {
        Ask<DisposeScopeRequest, DisposeScopeResponse>(*root, DisposeScopeRequest{"GameScope", false});
        return Task<>::Completed();
    }
};

struct ShutdownState : ScriptedState {
    Task<> Body(CancellationToken) override { return Task<>::Completed(); }
};

// The root scope of the test app.
class TestAppScope : public ScopeComponent {
public:
    // These fields are read by Configure, so they must be filled in after the component is added
    // and before Build is called.
    std::shared_ptr<Journal> journal;
    ChildScopeConfiguration childScopes;
    ObjectRef<GenericMessageScreen> dialogTemplate;
    std::shared_ptr<fakes::UIRootService> uiRoot;
    std::vector<int>* quitCodes = nullptr;

protected:
    void Configure(platform::ContainerBuilder& builder) override {
        builder.Register<AppFatalExceptionService>(Lifetime::Singleton, [](IObjectResolver&) {
                   return std::make_shared<AppFatalExceptionService>();
               })
            .As<IAppFatalExceptionService>();
        auto configuration = childScopes;
        // A single instance answers all three scope requests. Create, fetch and dispose have to
        // share it, since a scope made through one is looked up by name through the others.
        builder.Register<ChildScopeService>(Lifetime::Singleton, [configuration](IObjectResolver&) {
                   return std::make_shared<ChildScopeService>(configuration);
               })
            .As<IChildScopeService, platform::IRequestHandler<CreateScopeRequest, CreateScopeResponse>,
                platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>,
                platform::IRequestHandler<DisposeScopeRequest, DisposeScopeResponse>>();
        builder.Register<LocalizationService>(Lifetime::Singleton, [](IObjectResolver& r) {
                   auto table = platform::BuiltinAssets::Load<ExtendedLocalizationScriptableSource>(
                       "App/ExtendedLocalizationScriptableSource");
                   // A fixed device language keeps the dialog's texts the same on any machine, so
                   // the tests can compare them with literal strings.
                   auto device = std::make_shared<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>>();
                   device->answer = [](const DeviceInfoRequest&) {
                       DeviceInfoResponse info;
                       info.deviceLanguage = 10;
                       return info;
                   };
                   return std::make_shared<LocalizationService>(table->GetDictionary(), device,
                                                                r.Resolve<platform::IPublisher<LanguageChangedMessage>>(), nullptr);
               })
            .As<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>>();
        auto prototype = dialogTemplate;
        auto root = uiRoot;
        builder.Register<GenericMessageScreenService>(Lifetime::Singleton, [prototype, root](IObjectResolver& r) {
                   return std::make_shared<GenericMessageScreenService>(prototype, root,
                                                                        r.Resolve<platform::ISubscriber<ButtonClickedMessage>>());
               })
            .As<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>>()
            .Eager();

        // The localisation, dialog and app manager factories resolve publishers or subscribers of
        // these three messages, so each of them needs its broker here.
        platform::AddBroker<AppRestartRequestedMessage>(builder);
        platform::AddBroker<ButtonClickedMessage>(builder);
        platform::AddBroker<LanguageChangedMessage>(builder);

        auto j = journal;
        ObjectRef<ScopeComponent> self = this;
        auto codes = quitCodes;
        builder.Register<AppManager>(Lifetime::Singleton, [j, self, codes](IObjectResolver& r) {
                   // Fills in the four fields common to the scripted states and hands back the
                   // same typed pointer. It stores the address of the factory's resolver, so that
                   // resolver must stay alive after the factory returns.
                   auto make = [&](auto state, const char* name) {
                       state->name = name;
                       state->journal = j;
                       state->root = &r;
                       state->rootScope = self;
                       return state;
                   };
                   // The manager gets the real error service with scripted states. The last
                   // argument notes the exit code in the shell's list where an app would quit, so
                   // a test can check it and carry on.
                   return std::make_shared<AppManager>(
                       r.Resolve<IAppFatalExceptionService>(), make(std::make_shared<InitialState>(), "Initial"),
                       make(std::make_shared<LoadingState>(), "Loading"), make(std::make_shared<PlayingState>(), "Playing"),
                       make(std::make_shared<ErrorState>(), "Error"), make(std::make_shared<RestartingState>(), "Restarting"),
                       make(std::make_shared<ShutdownState>(), "Shutdown"),
                       r.Resolve<platform::IPublisher<AppRestartRequestedMessage>>(),
                       [codes](int code) { codes->push_back(code); });
               })
            .As<AppManager, platform::IRequestHandler<AppResetRequest, AppResetResponse>>();
    }
};

// The engine log and the runtime come first, so they exist before the game objects and are
// destroyed after the members below them.
struct AppShell : ::testing::Test {
    platform::LogCapture engineLog;
    platform::Runtime runtime;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<platform::GameObject> gameScopeTemplate = platform::GameObject::CreateDetached("GameScope");
    std::vector<int> quitCodes;
    TestAppScope* app = nullptr;
    ObjectRef<GenericMessageScreen> dialogTemplate;

    void SetUp() override {
        // The content root is set before the assets below are loaded.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        gameScopeTemplate->AddComponent<GameScopeStub>()->journal = journal;
        auto dialog = platform::BuiltinAssets::Load<platform::GameObject>("App/GenericMessageScreen");
        ASSERT_FALSE(dialog.IsNull());
        dialogTemplate = dialog->GetComponent<GenericMessageScreen>();

        auto uiRoot = std::make_shared<fakes::UIRootService>();
        uiRoot->overlay = support::MakeCanvas("Overlay")->gameObject()->rectTransform();
        app = platform::GameObject::Create("AppScope")->AddComponent<TestAppScope>();
        app->journal = journal;
        app->childScopes.scopes.push_back(gameScopeTemplate->GetComponent<GameScopeStub>());
        app->dialogTemplate = dialogTemplate;
        app->uiRoot = uiRoot;
        app->quitCodes = &quitCodes;
        // Comes last: Build runs Configure, which copies the fields assigned above into its
        // factories. A field set later would not reach them.
        app->Build();
    }
    // Clears what the failures may have left in shared state, so it cannot carry over into the
    // next test.
    void TearDown() override { platform::UnobservedExceptions::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
    // Reaches the service through the handler interface it is registered under, so the cast holds
    // only while that handler is a GenericMessageScreenService. The first test checks the result
    // for null before using it.
    GenericMessageScreen* Dialog() {
        auto* service = dynamic_cast<GenericMessageScreenService*>(
            app->container()->Resolve<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>>().get());
        return service->controller();
    }
    // Looks only at active children with the answer button's name and returns the first, or null
    // when no such button is showing. The container must exist, so this needs a dialog that has
    // been created.
    platform::GameObject* RestartButton() {
        auto* container = Dialog()->_buttonsContainer.Get();
        for (int i = 0; i < container->childCount(); ++i) {
            auto* child = container->GetChild(i)->gameObject();
            if (child->name == GenericMessageScreen::AnswerButtonName && child->activeSelf()) return child;
        }
        return nullptr;
    }
    // The player's tap on the screen at the centre of the dialog's button.
    void TapRestart() {
        auto* button = RestartButton();
        // A fatal check inside a helper returns from the helper alone. The test goes on and fails
        // later at its journal or quit-code checks.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(platform::EventSystem::Click(button));
    }
    bool Saw(const std::string& line) const {
        return std::find(journal->lines.begin(), journal->lines.end(), line) != journal->lines.end();
    }
};

}  // namespace

TEST_F(AppShell, AFailureDuringLoadingShowsTheErrorDialogAndItsButtonRestartsIntoAFreshGameScope) {
    auto manager = app->container()->Resolve<AppManager>();
    manager->Start();
    // Three frames take the app through the one-frame initial state and into loading.
    Frames(3);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"Initial", "Loading"}));
    EXPECT_EQ(journal->gameScopesMade, 1);

    // Logging the exception is all the test does to cause the failure. The manager has to pick it
    // up while frames run.
    GameLogger::LogException(platform::InvalidOperationException("the data would not load"));
    Frames(1);
    // The change of state takes two frames: after the first, loading still runs, and within the
    // second it is cancelled and the error state has already noted the failure.
    EXPECT_FALSE(journal->loadingCancelled);
    Frames(1);
    EXPECT_TRUE(journal->loadingCancelled);
    EXPECT_TRUE(Saw("error: InvalidOperationException: the data would not load"));

    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->_headerLabel->text(), "Something went wrong");
    EXPECT_EQ(dialog->_messageLabel->text(), "An unexpected error occurred. Please restart the game.");
    ASSERT_NE(RestartButton(), nullptr);
    EXPECT_EQ(RestartButton()->FindInChildren<platform::TextLabel>(true)->text(), "Restart");

    // Nothing happens until the player answers.
    Frames(10);
    EXPECT_FALSE(Saw("Restarting"));
    TapRestart();
    // Six frames cover the answer, the disposal of the old scope and the second entry into
    // loading, which builds world 2.
    Frames(6);
    EXPECT_TRUE(Saw("dialog answered"));
    // The pointer taken before the tap is still used here: the screen is hidden after an answer,
    // not destroyed.
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_TRUE(Saw("game world 1 disposed"));
    EXPECT_EQ(journal->gameScopesMade, 2);

    // Only now may loading end. The second pass through it then leads to playing, where the
    // world's number proves that the fresh scope is used.
    journal->finishLoading = true;
    Frames(2);
    // Spells out the full order. World 1 is disposed only after "Loading" is entered again, yet
    // playing finds world 2, so the old scope's late end does not touch the new one.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"Initial", "Loading", "Error", "error: InvalidOperationException: the data would not load",
                                        "dialog answered", "Restarting", "Loading", "game world 1 disposed", "Playing",
                                        "playing in game world 2"}));
    EXPECT_TRUE(quitCodes.empty());
    manager->Dispose();
}

TEST_F(AppShell, TheSameFailureDuringInitialQuitsWithMinusOneAndNoRestart) {
    // Keeps the app in its initial state, so that the same exception arrives before any loading
    // has begun.
    journal->failInitial = true;
    auto manager = app->container()->Resolve<AppManager>();
    manager->Start();
    Frames(3);
    GameLogger::LogException(platform::InvalidOperationException("the data would not load"));
    Frames(2);
    ASSERT_NE(RestartButton(), nullptr);
    EXPECT_EQ(Dialog()->_headerLabel->text(), "Something went wrong");
    // The quit waits for the player too: while the dialog is open, no exit code has been given.
    EXPECT_TRUE(quitCodes.empty());

    TapRestart();
    Frames(6);
    // Comparing the whole list shows that the quit was asked for exactly once.
    EXPECT_EQ(quitCodes, std::vector<int>{-1});
    // Nothing follows the answer: neither "Restarting" nor "Shutdown" is entered on this path.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"Initial", "Error", "error: InvalidOperationException: the data would not load",
                                        "dialog answered"}));
    // Loading is where the game scope is created, and it was never reached.
    EXPECT_EQ(journal->gameScopesMade, 0);
    manager->Dispose();
}

}  // namespace quorvex::tests::AppManagerErrorFlowTest
