/*
 * Checks how a scope component's container is built, resolved from, disposed and left out of
 * copies. Every test scope registers an eager service that notes its disposal in a shared journal,
 * so the journal's lines show which containers were disposed and in what order. A scope needs its
 * journal before Build, because Configure reads it, and destroying an object takes effect only
 * when the runtime steps.
 */
#include "platform/di/ScopeComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "support/NotedDisposable.h"

using namespace platform;

namespace quorvex::tests::ScopeComponentTest {

namespace {

struct ComponentJournal {
    std::vector<std::string> lines;
};

using ComponentService = fakes::NotedDisposable;

// Registers one eager service named after its object; fails its build when asked to.
class TestScope : public ScopeComponent {
public:
    std::shared_ptr<ComponentJournal> journal;
    bool failBuild = false;

protected:
    void Configure(ContainerBuilder& builder) override {
        // The factory captures copies of the journal pointer and the name instead of the
        // component, so it does not depend on how long the component lives.
        auto j = journal;
        auto name = gameObject()->name;
        builder
            .Register<ComponentService>(
                Lifetime::Singleton,
                [j, name](IObjectResolver&) { return std::make_shared<ComponentService>(fakes::LinesOf(j), name); })
            .AsSelf()
            .Eager();
        builder.RegisterInstance(journal).AsSelf();
        if (failBuild) builder.RegisterBuildCallback([](IObjectResolver&) { throw InvalidOperationException("bad build"); });
    }
};

// Sets only the transform parent; the scope's own parent is a separate link, made with SetParent
// before Build.
TestScope* MakeScope(const std::string& name, std::shared_ptr<ComponentJournal> journal, GameObject* parent = nullptr) {
    auto* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform());
    auto* scope = object->AddComponent<TestScope>();
    scope->journal = std::move(journal);
    return scope;
}

}  // namespace

TEST(ScopeComponent, ResolvesFromItsParentAndIsDisposedWithItsObjectChildrenFirst) {
    Runtime runtime;
    auto journal = std::make_shared<ComponentJournal>();
    auto* root = MakeScope("Root", journal);
    root->Build();
    auto* game = MakeScope("GameScope", journal, root->gameObject());
    auto* level = MakeScope("LevelScope", journal, game->gameObject());
    game->SetParent(root);
    game->Build();
    level->SetParent(game);
    level->Build();
    // All three scopes register the same service type, and the level's own registration wins over
    // those of its parents.
    EXPECT_EQ(level->container()->Resolve<ComponentService>()->name, "LevelScope");
    EXPECT_EQ(level->container()->parent()->name(), "GameScope");

    // LevelScope goes too, because its transform lies under GameScope; Root is above both and
    // keeps its container.
    Object::Destroy(game->gameObject());
    // Destruction waits for the end of the frame.
    EXPECT_FALSE(game->container()->IsDisposed());
    runtime.Step();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose LevelScope", "dispose GameScope"}));
    EXPECT_FALSE(root->container()->IsDisposed());
}

TEST(ScopeComponent, AFailedBuildLeavesTheObjectWithoutAContainer) {
    Runtime runtime;
    auto journal = std::make_shared<ComponentJournal>();
    auto* scope = MakeScope("Broken", journal);
    scope->failBuild = true;
    EXPECT_THROW(scope->Build(), InvalidOperationException);
    EXPECT_FALSE(scope->IsBuilt());
    EXPECT_FALSE(scope->IsDestroyed());
    // With the journal emptied here, a line found after the step would mean a second disposal.
    journal->lines.clear();  // the half-built container disposed what it had made
    Object::Destroy(scope->gameObject());
    runtime.Step();
    EXPECT_TRUE(journal->lines.empty());
}

TEST(ScopeComponent, ACopyStartsUnbuilt) {
    Runtime runtime;
    auto journal = std::make_shared<ComponentJournal>();
    auto* scope = MakeScope("Template", journal);
    scope->Build();
    auto* copy = Instantiate(scope);
    EXPECT_FALSE(copy->IsBuilt());
    // A built scope refuses a second Build, and a null parent is refused even on the unbuilt copy.
    EXPECT_THROW(scope->Build(), InvalidOperationException);
    EXPECT_THROW(copy->SetParent(nullptr), ArgumentNullException);
}

}  // namespace quorvex::tests::ScopeComponentTest
