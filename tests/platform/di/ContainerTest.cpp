/*
 * Exercises a dependency injection container from registration to disposal. A builder callback
 * registers factories with a lifetime and the types they serve, Build turns them into a scope, and
 * Resolve runs the factories on demand, looking upward through parent scopes. Objects with frame
 * hooks are the exception: they are created during Build and then driven by the Runtime. Disposing
 * a scope disposes its children first and then its own objects, newest first. Several tests write
 * events into a shared Journal and compare the exact order.
 */
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"

#include "support/NotedDisposable.h"

using namespace platform;

namespace quorvex::tests::ContainerTest {

namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() = 0;
};
struct IFarewell {
    virtual ~IFarewell() = default;
};

// Implements both interfaces so that a test can check that one object is served under either of
// them.
struct Greeter : IGreeter, IFarewell {
    std::string word;
    explicit Greeter(std::string w) : word(std::move(w)) {}
    std::string Greet() override { return word; }
};

// Records its life into a shared journal.
struct Journal {
    std::vector<std::string> lines;
};

using Service = fakes::NotedDisposable;

// Writes each hook call with the current frame number, for example "a tick @2", so the journal
// shows both order and timing. Logging needs a live Runtime.
struct Ticker : IFrameTick, ILateFrameTick, IScopeStart, IScopeInitialize {
    std::shared_ptr<Journal> journal;
    std::string name;
    Ticker(std::shared_ptr<Journal> j, std::string n) : journal(std::move(j)), name(std::move(n)) {}
    void Initialize() override { Log("initialize"); }
    void Start() override { Log("start"); }
    void Tick() override { Log("tick"); }
    void LateTick() override { Log("late"); }
    void Log(const std::string& what) {
        journal->lines.push_back(name + " " + what + " @" + std::to_string(Runtime::Current().frameCount()));
    }
};

// Builds a scope with one singleton greeter. Both lambdas hold word by value because the factory
// runs at the first Resolve, after this function has returned.
std::shared_ptr<Container> WithGreeter(const std::string& word, std::shared_ptr<Container> parent = nullptr) {
    return Container::Build(
        [word](ContainerBuilder& b) {
            b.Register<Greeter>(Lifetime::Singleton, [word](IObjectResolver&) { return std::make_shared<Greeter>(word); })
                .As<IGreeter>();
        },
        std::move(parent));
}

}  // namespace

TEST(Container, SingletonsAreSharedTransientsAreNew) {
    auto container = Container::Build([](ContainerBuilder& b) {
        b.Register<Greeter>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<Greeter>("one"); })
            .As<IGreeter, IFarewell>();
        b.Register<Journal>(Lifetime::Transient, [](IObjectResolver&) { return std::make_shared<Journal>(); }).AsSelf();
    });
    auto greeter = container->Resolve<IGreeter>();
    EXPECT_EQ(greeter, container->Resolve<IGreeter>());
    // One implementation behind two interfaces is one instance.
    EXPECT_EQ(dynamic_cast<IFarewell*>(greeter.get()), container->Resolve<IFarewell>().get());
    // A transient registration runs its factory for each request, so the two pointers differ.
    EXPECT_NE(container->Resolve<Journal>(), container->Resolve<Journal>());
    // Registered as interfaces only: the class itself is not a service.
    EXPECT_EQ(container->TryResolve<Greeter>(), nullptr);
    // TryResolve answers a missing service with null, while Resolve throws and names the type that
    // was asked for.
    try {
        container->Resolve<Greeter>();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(e.Message().find("No registration for"), std::string::npos);
        EXPECT_NE(e.Message().find("Greeter"), std::string::npos);
    }
}

TEST(Container, LastRegistrationWinsAndResolveAllGivesEveryOne) {
    auto container = Container::Build([](ContainerBuilder& b) {
        b.Register<Greeter>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<Greeter>("first"); })
            .As<IGreeter>();
        b.Register<Greeter>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<Greeter>("second"); })
            .As<IGreeter>();
    });
    EXPECT_EQ(container->Resolve<IGreeter>()->Greet(), "second");
    std::vector<std::string> words;
    // ResolveAll keeps the order of registration, whereas the single Resolve above takes the
    // newest one.
    for (auto& g : container->ResolveAll<IGreeter>()) words.push_back(g->Greet());
    EXPECT_EQ(words, (std::vector<std::string>{"first", "second"}));
}

TEST(Container, ChildScopesResolveUpwardAndShadow) {
    auto root = WithGreeter("root");
    auto child = Container::Build([](ContainerBuilder&) {}, root);
    auto shadowing = WithGreeter("child", root);
    EXPECT_EQ(child->Resolve<IGreeter>()->Greet(), "root");
    // The child has no registration of its own, so it hands out the very object the root holds,
    // not a second greeter.
    EXPECT_EQ(child->Resolve<IGreeter>(), root->Resolve<IGreeter>());
    EXPECT_EQ(shadowing->Resolve<IGreeter>()->Greet(), "child");
    EXPECT_EQ(child->TryResolve<Journal>(), nullptr);
}

TEST(Container, SingletonsAreBuiltInTheirOwnScope) {
    // A root singleton asked for first by a child still gets the root's dependencies.
    auto root = Container::Build([](ContainerBuilder& b) {
        b.RegisterInstance(std::make_shared<Journal>(Journal{{"root journal"}})).AsSelf();
        // The factory receives the resolver of the scope that owns the registration. If it
        // received the child's, a singleton shared by the whole tree would depend on whichever
        // child asked first.
        b.Register<Service>(Lifetime::Singleton, [](IObjectResolver& r) {
             return std::make_shared<Service>(fakes::LinesOf(r.Resolve<Journal>()), "root service");
         }).AsSelf();
    });
    auto child = Container::Build(
        [](ContainerBuilder& b) { b.RegisterInstance(std::make_shared<Journal>(Journal{{"child journal"}})).AsSelf(); },
        root);
    EXPECT_EQ(child->Resolve<Service>()->lines->front(), "root journal");
}

TEST(Container, ResolverIsResolvableAndDiesWithItsScope) {
    auto root = WithGreeter("root");
    auto resolver = root->Resolve<IObjectResolver>();
    EXPECT_EQ(resolver->Resolve<IGreeter>()->Greet(), "root");
    root->Dispose();
    // The pointer to the resolver is still valid, but its scope is closed, so using it throws
    // instead of building anything.
    EXPECT_THROW(resolver->Resolve<IGreeter>(), ObjectDisposedException);
}

TEST(Container, CyclesFailNamingTheChain) {
    struct A {};
    auto container = Container::Build([](ContainerBuilder& b) {
        b.Register<A>(Lifetime::Singleton, [](IObjectResolver& r) {
             // Asks for the type that is being built at this moment. Without detection the factory
             // would call itself until the stack ran out.
             r.Resolve<A>();
             return std::make_shared<A>();
         }).AsSelf();
    });
    try {
        container->Resolve<A>();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(e.Message().find("Circular dependency"), std::string::npos);
    }
}

TEST(Container, UnresolvedRegistrationsAreNeverBuilt) {
    int built = 0;
    auto container = Container::Build([&](ContainerBuilder& b) {
        b.Register<Journal>(Lifetime::Singleton, [&](IObjectResolver&) {
             ++built;
             return std::make_shared<Journal>();
         }).AsSelf();
    });
    // Build alone does not run this factory, because Journal has no frame hooks and nothing has
    // asked for it.
    EXPECT_EQ(built, 0);
}

TEST(Container, EntryPointsInitializeAtBuildStartAndTickFromTheNextFrame) {
    Runtime runtime;
    LogCapture capture;
    auto journal = std::make_shared<Journal>();
    // Moves the frame count to 1 before the build, which is why the Initialize lines end in @1.
    runtime.Step();
    std::vector<std::string> order;
    auto root = Container::Build([&](ContainerBuilder& b) {
        // Build callbacks run before any Initialize, even though this one is registered ahead of
        // the tickers.
        b.RegisterBuildCallback([&](IObjectResolver&) { journal->lines.push_back("build callback"); });
        b.Register<Ticker>(Lifetime::Singleton, [journal](IObjectResolver&) { return std::make_shared<Ticker>(journal, "a"); })
            .AsSelf();
        b.Register<Ticker>(Lifetime::Singleton, [journal](IObjectResolver&) { return std::make_shared<Ticker>(journal, "b"); })
            .AsSelf();
    });
    // Frame 2 is the first after the build. Each phase runs for both objects before the next
    // begins: Start, then Tick, then LateTick. Frame 3 repeats only the two ticks.
    runtime.Step();
    runtime.Step();
    root->Dispose();
    // The scope is already disposed, so this frame must add no lines ending in @4.
    runtime.Step();
    const std::vector<std::string> expected = {
        "build callback", "a initialize @1", "b initialize @1", "a start @2", "b start @2", "a tick @2",
        "b tick @2",      "a late @2",       "b late @2",       "a tick @3",  "b tick @3",  "a late @3",
        "b late @3"};
    EXPECT_EQ(journal->lines, expected);
}

TEST(Container, DisposalGoesChildrenFirstThenNewestFirst) {
    auto journal = std::make_shared<Journal>();
    auto serviceScope = [journal](const std::string& prefix) {
        // Prefix and journal are captured by value because the factories run long after
        // serviceScope has returned.
        return [journal, prefix](ContainerBuilder& b) {
            for (std::string name : {"one", "two", "three"})
                b.Register<Service>(Lifetime::Singleton, [journal, prefix, name](IObjectResolver&) {
                     return std::make_shared<Service>(fakes::LinesOf(journal), prefix + " " + name);
                 }).As<Service>();
        };
    };
    auto root = Container::Build(serviceScope("root"));
    auto child = root->CreateNamedChild("Child", serviceScope("child"));
    // Resolving is what creates the singletons, in the order one, two, three; disposal is then
    // expected in reverse.
    for (auto& s : root->ResolveAll<Service>()) (void)s;
    child->Resolve<Service>();  // only the last of the child's three is built
    // A name can belong to only one live child, so a second "Child" is refused and the first stays
    // registered.
    EXPECT_THROW(root->CreateNamedChild("Child", nullptr), InvalidOperationException);
    EXPECT_EQ(root->FetchNamedChild("Child"), child);
    root->Dispose();
    // A second Dispose must do nothing; otherwise the lines below would appear twice.
    root->Dispose();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose child three", "dispose root three", "dispose root two",
                                                         "dispose root one"}));
    EXPECT_TRUE(child->IsDisposed());
}

TEST(Container, NamedChildCanBeMadeAgainAfterDisposal) {
    auto root = WithGreeter("root");
    auto first = root->CreateNamedChild("Game", nullptr);
    // The result tells whether a child of that name was there: true the first time, false once it
    // is gone.
    EXPECT_TRUE(root->DisposeNamedChild("Game"));
    EXPECT_FALSE(root->DisposeNamedChild("Game"));
    EXPECT_EQ(root->FetchNamedChild("Game"), nullptr);
    // The name is free again, so this gives a new scope, and the old one stays disposed.
    auto second = root->CreateNamedChild("Game", nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsDisposed());
}

TEST(Container, AFailedBuildPropagatesAndRegistersNothing) {
    Runtime runtime;
    auto journal = std::make_shared<Journal>();
    EXPECT_THROW(Container::Build([&](ContainerBuilder& b) {
                     b.Register<Ticker>(Lifetime::Singleton, [journal](IObjectResolver&) {
                          return std::make_shared<Ticker>(journal, "t");
                      }).AsSelf();
                     // The callback throws before the entry points are initialized, so the whole
                     // build fails.
                     b.RegisterBuildCallback([](IObjectResolver&) { throw InvalidOperationException("bad build"); });
                 }),
                 InvalidOperationException);
    // Two frames give a wrongly registered ticker the chance to start and tick. The empty journal
    // shows that not even Initialize was called.
    runtime.Step();
    runtime.Step();
    EXPECT_TRUE(journal->lines.empty());
}

TEST(Container, DisposedChildrenLeaveTheirParent) {
    auto root = WithGreeter("root");
    // Held for the whole test, so it is the one child that must remain after each cycle.
    auto kept = root->CreateChild(nullptr);
    for (int cycle = 0; cycle < 1000; ++cycle) {
        root->CreateChild(nullptr)->Dispose();
        root->CreateChild(nullptr);  // dropped at once: its destructor disposes it
        auto named = root->CreateNamedChild("Level", nullptr);
        named->Dispose();
        // Disposing the child directly must also release its name in the parent, or the next cycle
        // could not create "Level" again.
        EXPECT_EQ(root->FetchNamedChild("Level"), nullptr);
        EXPECT_FALSE(root->DisposeNamedChild("Level"));
        ASSERT_EQ(root->childCount(), 1u) << "cycle " << cycle;
    }
    EXPECT_EQ(kept->Resolve<IGreeter>()->Greet(), "root");
    // The caller's pointer keeps the child object in memory but not in use: it is disposed along
    // with its parent.
    root->Dispose();
    EXPECT_TRUE(kept->IsDisposed());
    EXPECT_EQ(root->childCount(), 0u);
}

TEST(Container, SiblingsDisposeNewestFirstAfterOthersLeft) {
    auto journal = std::make_shared<Journal>();
    auto scope = [journal](const std::string& name) {
        return [journal, name](ContainerBuilder& b) {
            b.Register<Service>(Lifetime::Singleton, [journal, name](IObjectResolver&) {
                 return std::make_shared<Service>(fakes::LinesOf(journal), name);
             }).AsSelf();
        };
    };
    auto root = Container::Build(nullptr);
    std::vector<std::shared_ptr<Container>> children;
    for (std::string name : {"a", "b", "c", "d"}) {
        // Each child builds its service right away, because only services that were created leave
        // a line on disposal.
        children.push_back(root->CreateChild(scope(name)));
        children.back()->Resolve<Service>();
    }
    // Takes a child out of the middle of the list. The remaining a, c and d must keep their order,
    // so the root disposes d, then c, then a.
    children[1]->Dispose();
    EXPECT_EQ(root->childCount(), 3u);
    root->Dispose();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose b", "dispose d", "dispose c", "dispose a"}));
}

TEST(Container, LookupsAreObservedAndEveryRegistrationCanBeBuiltOnce) {
    std::vector<std::string> lookups;
    // The observer stays installed until the returned handle is disposed. It captures lookups by
    // reference, so that has to happen before the test ends.
    auto observing = Container::ObserveLookups([&](const Container::Lookup& lookup) {
        lookups.push_back(lookup.scope + " " + lookup.service + (lookup.required ? " required " : " optional ") +
                          (lookup.found ? "found" : "missing"));
    });
    int built = 0;
    auto root = Container::Build(
        [&](ContainerBuilder& builder) {
            builder.Register<Greeter>(Lifetime::Transient, [&](IObjectResolver& r) {
                       ++built;
                       // This optional lookup inside the factory finds nothing and produces the
                       // first recorded line.
                       r.TryResolve<IFarewell>();
                       return std::make_shared<Greeter>("hi");
                   })
                .As<IGreeter>();
        },
        nullptr, "Root");
    // Runs the factory of the registration once, although nobody has asked for a greeter.
    EXPECT_TRUE(root->ResolveEveryRegistration().empty());
    EXPECT_EQ(built, 1);
    EXPECT_THROW(root->Resolve<IFarewell>(), InvalidOperationException);
    observing.Dispose();
    // Runs the factory and its inner lookup again, but the observer is gone, so nothing is added.
    root->Resolve<IGreeter>();
    // The two lines are the optional lookup in the factory and the failed Resolve. The walk over
    // the registrations is not itself recorded as a lookup.
    ASSERT_EQ(lookups.size(), 2u);
    EXPECT_NE(lookups[0].find("Root "), std::string::npos);
    EXPECT_NE(lookups[0].find(" optional missing"), std::string::npos);
    EXPECT_NE(lookups[1].find(" required missing"), std::string::npos);
}

}  // namespace quorvex::tests::ContainerTest
