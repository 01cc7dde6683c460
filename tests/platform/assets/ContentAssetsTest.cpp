/*
 * Checks that JSON documents under a content root load as objects, by resource name through
 * BuiltinAssets and by path through ContentAssets. Each test writes its documents into a temporary
 * folder that SetUp has made the root of the shared ContentAssets. Layer names are shared as well,
 * so TearDown puts the default ones back.
 */
#include "platform/assets/ContentAssets.h"

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::ContentAssetsTest {

namespace {

// Has both a reference to another document and a plain list, so one load covers the two kinds of
// field.
struct SampleSpritesConfiguration : DataAsset {
    ObjectRef<GameObject> slotTemplate;
    std::vector<std::string> sprites;
    static void DescribeFields(Fields<SampleSpritesConfiguration>& fields) {
        fields.Add("slotTemplate", &SampleSpritesConfiguration::slotTemplate).Add("sprites", &SampleSpritesConfiguration::sprites);
    }
};
PLATFORM_REGISTER_TYPE(SampleSpritesConfiguration)

struct ContentAssetsTest : ::testing::Test {
    TempFolder folder;
    Runtime runtime;
    // The root is set while the folder is still empty. The tests write their documents afterwards,
    // and these must still be found.
    void SetUp() override { ContentAssets::Current().SetRoot(folder.Path()); }
    // Without this the name "Sky" for layer 3 would carry over into the tests that run next.
    void TearDown() override { LayerMask::SetNames(LayerMask::DefaultNames()); }
};

}  // namespace

TEST_F(ContentAssetsTest, BuiltinAssetsLoadByNameOnceAndFollowResourceReferences) {
    // Resource names are relative to the Resources folder: "Slot" means Resources/Slot.json, both
    // in a load and in a $resource reference.
    folder.Write("Resources/Slot.json", R"({"kind": "prefab", "name": "Slot", "root": {"name": "Slot"}})");
    folder.Write("Resources/SampleSpritesConfiguration.json",
                 R"({"kind": "config", "type": "SampleSpritesConfiguration", "name": "SampleSpritesConfiguration",
                     "fields": {"slotTemplate": {"$resource": "Slot"}, "sprites": ["head", "hand"]}})");
    auto config = BuiltinAssets::Load<SampleSpritesConfiguration>("SampleSpritesConfiguration");
    ASSERT_FALSE(config.IsNull());
    EXPECT_EQ(config->sprites, (std::vector<std::string>{"head", "hand"}));
    // The reference and the load by name must share one object, or a change made through one would
    // not be seen through the other.
    EXPECT_EQ(config->slotTemplate.Get(), BuiltinAssets::Load<GameObject>("Slot").Get());
    EXPECT_EQ(BuiltinAssets::Load<SampleSpritesConfiguration>("SampleSpritesConfiguration").Get(), config.Get());

    // An absent name and a wrong type are answered with null, but a name that leads out of the
    // folder counts as a caller's mistake and throws.
    EXPECT_TRUE(BuiltinAssets::Load<SampleSpritesConfiguration>("Missing").IsNull());
    EXPECT_TRUE(BuiltinAssets::Load<GameObject>("SampleSpritesConfiguration").IsNull());
    EXPECT_THROW(BuiltinAssets::Load<GameObject>("../outside"), ArgumentException);
}

TEST_F(ContentAssetsTest, LayerNamesComeFromTheSettingsAndBadDocumentsNameTheirFile) {
    folder.Write("Settings/Layers.json", R"({"kind": "layers", "names": {"0": "Default", "3": "Sky"}})");
    // The text stops after "root":, so it cannot be parsed.
    folder.Write("Prefabs/Broken.json", R"({"kind": "prefab", "name": "Broken", "root": )");
    try {
        ContentAssets::Current().LoadObject("Prefabs/Broken");
        // FAIL returns from the test at once, so the layer checks below are reached only through
        // the catch.
        FAIL() << "expected InvalidDataException";
    } catch (const InvalidDataException& e) {
        EXPECT_EQ(e.Message().rfind("Prefabs/Broken: ", 0), 0u) << e.Message();
    }
    EXPECT_EQ(LayerMask::NameToLayer("Sky"), 3);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), -1);
    // Layers 0 and 3 give 1 + 8 = 9. "Nope" has no layer and adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Sky", "Nope"}), 0b1001);
}

TEST_F(ContentAssetsTest, AResourceReferenceThatIsNoContentPathIsBadDataOfTheReferringDocument) {
    // A name with an empty part, one that climbs out of the folder and one that is empty
    // altogether.
    for (const char* name : {"Slot//Twice", "../Slot", ""}) {
        SCOPED_TRACE(name);
        folder.Write("Resources/Referring.json",
                     std::string(R"({"kind": "config", "type": "SampleSpritesConfiguration", "name": "Referring",
                     "fields": {"slotTemplate": {"$resource": ")") + name + R"("}}})");
        // Each round rewrites the same document, so the root is set anew before that document is
        // loaded again.
        ContentAssets::Current().SetRoot(folder.Path());
        try {
            ContentAssets::Current().LoadObject("Resources/Referring");
            FAIL() << "expected InvalidDataException";
        } catch (const InvalidDataException& e) {
            // The same kind of bad name throws ArgumentException when code passes it to a load.
            // Inside a document it is that document's fault, so the message begins with the
            // referring path and then quotes the name, even an empty one.
            EXPECT_EQ(e.Message().rfind("Resources/Referring", 0), 0u) << e.Message();
            EXPECT_NE(e.Message().find("no asset \"" + std::string(name) + "\""), std::string::npos) << e.Message();
        }
    }
}

}  // namespace quorvex::tests::ContentAssetsTest
