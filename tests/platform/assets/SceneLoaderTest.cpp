/*
 * Loads scene files from a temporary folder and checks when the old scene gives way to the new
 * one. LoadScene hands back an operation at once, and stepping the runtime moves it forward, up to
 * activation or failure. The fixture writes Main.json and points ContentAssets at the folder
 * before a test loads anything, and Greeter notes its start in a list shared by the tests.
 */
#include "platform/assets/SceneLoader.h"

#include <gtest/gtest.h>

#include "platform/assets/ContentAssets.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::SceneLoaderTest {

namespace {

// Global because components created from JSON have no way to reach the fixture. SetUp empties it,
// so entries of an earlier test do not leak in.
std::vector<std::string> started;

struct Greeter : Component {
    std::string greeting;
    static void DescribeFields(Fields<Greeter>& fields) { fields.Add("greeting", &Greeter::greeting); }
    void OnStart() override { started.push_back(gameObject()->name + ":" + greeting); }
};
PLATFORM_REGISTER_TYPE(Greeter)

struct SceneLoaderTest : ::testing::Test {
    // Members are destroyed in reverse order, so the folder outlives the runtime that reads from
    // it.
    TempFolder folder;
    Runtime runtime;
    LogCapture capture;
    void SetUp() override {
        started.clear();
        ContentAssets::Current().SetRoot(folder.Path());
        folder.Write("Scenes/Main.json", R"({"kind": "scene", "roots": [
            {"name": "AppScope", "components": [{"type": "Greeter", "greeting": "hi"}]},
            {"name": "Splash", "children": [{"name": "Logo"}]}]})");
    }
    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (auto* root : SceneManager::Current().GetRootObjects()) names.push_back(root->name);
        return names;
    }
};

}  // namespace

TEST_F(SceneLoaderTest, AHeldLoadStaysAtNinetyPercentUntilActivationIsAllowed) {
    GameObject* boot = GameObject::Create("Boot");
    GameObject* keeper = GameObject::Create("Keeper");
    SceneManager::Current().MarkPersistent(keeper);
    // An ObjectRef reads as null once its object is destroyed, which a raw pointer could not show.
    ObjectRef<GameObject> bootRef = boot;
    // The condition is never true, so the full 30 steps run and the time since the last load
    // grows. The zero checked at the end is then a real reset.
    runtime.RunUntil([] { return false; }, 30);
    EXPECT_GT(runtime.timeSinceSceneLoad(), 0.4f);

    auto operation = SceneLoader::Current().LoadScene("Main");
    // Set before the first Step, so that the load cannot activate before the hold is in place.
    operation->allowActivation = false;
    EXPECT_EQ(operation->progress(), 0.0f);
    for (int i = 0; i < 3; ++i) {
        runtime.Step();
        EXPECT_EQ(operation->progress(), 0.9f);
        EXPECT_FALSE(operation->isDone());
    }
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Boot", "Keeper"}));

    operation->allowActivation = true;
    runtime.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->succeeded());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_TRUE(operation->completion().IsCompleted());
    EXPECT_TRUE(bootRef.IsNull());
    // Boot went with the old scene. Keeper was marked persistent, so it stays, ahead of the new
    // roots.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Keeper", "AppScope", "Splash"}));
    EXPECT_EQ(SceneLoader::Current().activeSceneName(), "Main");
    // Activated in Begin, so the scene's components start in the same frame.
    EXPECT_EQ(started, (std::vector<std::string>{"AppScope:hi"}));
    EXPECT_EQ(runtime.timeSinceSceneLoad(), 0.0f);
}

TEST_F(SceneLoaderTest, ASceneThatDoesNotReadLeavesTheSceneAsItWas) {
    GameObject::Create("Boot");
    folder.Write("Scenes/Broken.json", R"({"kind": "scene", "roots": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    // A scene with no file fails in the call itself. A file that exists but does not read fails
    // later, through the operation and one logged exception.
    EXPECT_THROW(SceneLoader::Current().LoadScene("Nowhere"), ArgumentException);
    auto operation = SceneLoader::Current().LoadScene("Broken");
    runtime.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->succeeded());
    EXPECT_EQ(capture.Count(LogType::Exception), 1u);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Boot"}));
}

}  // namespace quorvex::tests::SceneLoaderTest
