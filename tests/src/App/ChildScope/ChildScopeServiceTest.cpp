/*
 * Exercises a service that clones named scope templates under a parent scope, keeps one entry per
 * name, and fetches or disposes scopes by that name. The fixture builds a root scope and three
 * templates whose containers each register a greeting, which shows which scope answered a resolve,
 * and a disposable that writes to a shared journal, which shows what was disposed and in what
 * order. Destroyed objects linger until the end of the frame, so tests call Step before checking
 * that a reference has gone null.
 */
#include "App/ChildScope/ChildScopeService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/NotedDisposable.h"

using namespace quorvex;
namespace quorvex::tests::ChildScopeServiceTest {

using platform::ObjectRef;
using platform::ScopeComponent;

namespace {

struct ChildScopeJournal {
    std::vector<std::string> lines;
};

struct Greeting {
    std::string text;
};

// A scope template: registers its greeting, and a service that notes its disposal.
class NamedScope : public ScopeComponent {
public:
    // Declaring the copy constructor suppresses the implicit default one, which AddComponent
    // needs, so both are written out. Copying carries greeting, journal and failBuild along.
    NamedScope() = default;
    NamedScope(const NamedScope& other) = default;

    std::string greeting = "hello";
    std::shared_ptr<ChildScopeJournal> journal;
    bool failBuild = false;

protected:
    // Runs during the build and reads the fields then, so a callback that changes greeting or
    // failBuild before the build still takes effect.
    void Configure(platform::ContainerBuilder& builder) override {
        if (failBuild) throw platform::InvalidOperationException("bad registrations");
        builder.RegisterInstance(std::make_shared<Greeting>(Greeting{greeting})).AsSelf();
        // The factory captures copies of the journal and the name instead of the scope, so it does
        // not depend on the component. Eager creates the disposable with the build; otherwise a
        // scope that nobody resolves it from would leave no line on disposal.
        auto j = journal;
        auto name = gameObject()->name;
        builder
            .Register<fakes::NotedDisposable>(platform::Lifetime::Singleton,
                                              [j, name](platform::IObjectResolver&) {
                                                  return std::make_shared<fakes::NotedDisposable>(fakes::LinesOf(j),
                                                                                                  name);
                                              })
            .AsSelf()
            .Eager();
    }
};

struct ChildScopes : ::testing::Test {
    GameLoggerCapture log;
    platform::Runtime runtime;
    std::shared_ptr<ChildScopeJournal> journal = std::make_shared<ChildScopeJournal>();
    // Owns the detached template objects, while the configuration only refers to their components.
    // Being declared before service, the templates are destroyed after it.
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    NamedScope* root = nullptr;
    std::unique_ptr<ChildScopeService> service;

    ChildScopes() {
        auto* rootObject = platform::GameObject::Create("AppScope");
        root = rootObject->AddComponent<NamedScope>();
        root->journal = journal;
        root->greeting = "from the root";
        // Built by hand once journal and greeting are set, since Configure reads both.
        root->Build();
        service = std::make_unique<ChildScopeService>(Configuration({"GameScope", "QuorvexScope", "MetagameScope"}));
    }

    // Makes one detached template per name and appends it to templates, so a second call leaves
    // the fixture's own templates alive.
    ChildScopeConfiguration Configuration(const std::vector<std::string>& names) {
        ChildScopeConfiguration configuration;
        for (const auto& name : names) {
            templates.push_back(platform::GameObject::CreateDetached(name));
            auto* scope = templates.back()->AddComponent<NamedScope>();
            scope->journal = journal;
            scope->greeting = "from " + name;
            configuration.scopes.push_back(scope);
        }
        return configuration;
    }
    ObjectRef<ScopeComponent> Create(const ObjectRef<ScopeComponent>& parent, const std::string& name) {
        return service->CreateChildScope(parent, name, nullptr, nullptr);
    }
    // Returns the message of an exception of type E. An exception of another type passes through
    // and fails the test, and a call that does not throw yields a text that matches no expected
    // message.
    template <typename E>
    static std::string FailureOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const E& e) {
            return e.Message();
        }
        return "no failure";
    }
};

}  // namespace

TEST_F(ChildScopes, CreatesFromTheTemplateUnderTheParentAndResolvesUpward) {
    std::vector<std::string> order;
    auto game = service->CreateChildScope(
        root, "GameScope",
        [&](ScopeComponent& scope) {
            // std::to_string turns the bool into 0 or 1, hence "built: 0" before the build and
            // "built: 1" after it.
            order.push_back("pre, built: " + std::to_string(scope.IsBuilt()));
            static_cast<NamedScope&>(scope).greeting = "set before the build";
        },
        [&](ScopeComponent& scope) {
            order.push_back("post, built: " + std::to_string(scope.IsBuilt()));
            // The entry is already registered when the second callback runs, so that callback may
            // fetch its own scope by name.
            EXPECT_EQ(service->FetchChildScope("GameScope"), &scope);
        });
    ASSERT_TRUE(game);
    EXPECT_EQ(order, (std::vector<std::string>{"pre, built: 0", "post, built: 1"}));
    EXPECT_EQ(game->gameObject()->name, "GameScope");
    EXPECT_EQ(game->gameObject()->parent(), root->gameObject());
    EXPECT_EQ(game->container()->Resolve<Greeting>()->text, "set before the build");
    EXPECT_TRUE(log.Contains("[ChildScopeService] Creating child scope AppScope->GameScope "));

    // The request form takes the same path, here with a child scope as the parent, so the
    // container chain grows to root, GameScope, QuorvexScope.
    auto level = service->Invoke(CreateScopeRequest{game, "QuorvexScope", nullptr, nullptr}).childScope;
    EXPECT_EQ(level->container()->Resolve<Greeting>()->text, "from QuorvexScope");
    EXPECT_EQ(level->container()->parent(), game->container());
    EXPECT_EQ(service->Invoke(FetchScopeRequest{"QuorvexScope"}).scope, level);
}

TEST_F(ChildScopes, OneLiveScopePerName) {
    auto game = Create(root, "GameScope");
    EXPECT_EQ(FailureOf<platform::InvalidOperationException>([&] { Create(root, "GameScope"); }),
              "Trying to create a child scope GameScope while one is already existing!");

    // Disposing frees the name at once; the old object goes at the end of the frame.
    EXPECT_TRUE(service->Invoke(DisposeScopeRequest{"GameScope", true}).success);
    EXPECT_TRUE(log.Contains("[ChildScopeService] Disposing child scope GameScope"));
    EXPECT_EQ(FailureOf<platform::KeyNotFoundException>([&] { service->FetchChildScope("GameScope"); }),
              "Could not fetch scope GameScope because it was not created!");
    // Created before the next Step, so for a moment two objects named GameScope exist and only the
    // new one holds the entry.
    auto again = Create(root, "GameScope");
    EXPECT_NE(again, game);
    EXPECT_TRUE(game);
    runtime.Step();
    EXPECT_FALSE(game);
    EXPECT_TRUE(again);
    // One line only: the second GameScope is still alive.
    EXPECT_EQ(journal->lines, std::vector<std::string>{"dispose GameScope"});
}

TEST_F(ChildScopes, ANameWhoseScopeWentWithItsParentIsStale) {
    auto game = Create(root, "GameScope");
    auto level = Create(game, "QuorvexScope");
    // Only the parent is disposed through the service; the nested scope goes with it, and the
    // journal shows the child disposed first.
    service->DisposeScope("GameScope", true);
    runtime.Step();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose QuorvexScope", "dispose GameScope"}));

    // The entry stays, reading as null, until the name is created again.
    auto stale = service->FetchChildScope("QuorvexScope");
    EXPECT_EQ(stale, level);
    EXPECT_TRUE(stale.IsNull());
    auto newGame = Create(root, "GameScope");
    // A live entry would make this throw, so a stale one must not count as existing.
    auto newLevel = Create(newGame, "QuorvexScope");
    EXPECT_TRUE(newLevel);
    EXPECT_EQ(service->FetchChildScope("QuorvexScope"), newLevel);

    // A stale name also disposes as found, and is free afterwards.
    service->DisposeScope("GameScope", true);
    runtime.Step();
    EXPECT_TRUE(service->DisposeScope("QuorvexScope", true));
    // With false as the second argument an unknown name gives a false result; with true it throws.
    EXPECT_FALSE(service->DisposeScope("QuorvexScope", false));
}

TEST_F(ChildScopes, FailuresAreRaisedWithTheirTexts) {
    EXPECT_EQ(FailureOf<platform::InvalidOperationException>([&] { Create(nullptr, "GameScope"); }),
              "Trying to create child scope GameScope, but provided parent is null");

    auto rootsBefore = platform::SceneManager::Current().GetRootObjects().size();
    EXPECT_EQ(FailureOf<platform::KeyNotFoundException>([&] { Create(root, "NoSuchScope"); }),
              "Scope with name NoSuchScope not found in scope configuration");
    // An unknown name has to fail before anything is cloned, so neither the scene roots nor the
    // parent's children may grow.
    EXPECT_EQ(platform::SceneManager::Current().GetRootObjects().size(), rootsBefore);
    EXPECT_EQ(root->gameObject()->childCount(), 0);

    EXPECT_FALSE(service->Invoke(DisposeScopeRequest{"MetagameScope", false}).success);
    EXPECT_EQ(FailureOf<platform::KeyNotFoundException>([&] { service->DisposeScope("MetagameScope", true); }),
              "Scope with name MetagameScope not found in active scopes");

    auto game = Create(root, "GameScope");
    // A parent destroyed earlier reads as null after the Step and is refused with the same text as
    // one never given.
    platform::Object::Destroy(game->gameObject());
    runtime.Step();
    EXPECT_EQ(FailureOf<platform::InvalidOperationException>([&] { Create(game, "QuorvexScope"); }),
              "Trying to create child scope QuorvexScope, but provided parent is null");
}

TEST_F(ChildScopes, AFailedBuildLeavesNoEntryAndTheObjectAlive) {
    // The callback sets failBuild on the clone, so Configure throws in the middle of creation.
    EXPECT_THROW(service->CreateChildScope(root, "MetagameScope",
                                           [](ScopeComponent& scope) { static_cast<NamedScope&>(scope).failBuild = true; },
                                           nullptr),
                 platform::InvalidOperationException);
    EXPECT_THROW(service->FetchChildScope("MetagameScope"), platform::KeyNotFoundException);
    ASSERT_EQ(root->gameObject()->childCount(), 1);
    EXPECT_EQ(root->gameObject()->GetChild(0)->name, "MetagameScope");
    // Succeeds because the name was left free and the template's own failBuild is still false; the
    // callback changed only the clone.
    EXPECT_TRUE(Create(root, "MetagameScope"));
}

TEST_F(ChildScopes, TwoTemplatesOfOneNameAreRefused) {
    EXPECT_THROW(ChildScopeService(Configuration({"GameScope", "GameScope"})), platform::ArgumentException);
}

}  // namespace quorvex::tests::ChildScopeServiceTest
