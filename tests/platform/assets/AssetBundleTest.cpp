/*
 * Checks how asset bundles are packed, loaded, searched and unloaded. SellXBundle packs a prefab
 * and a configuration that refers to it, and the tests feed the packed text back from a file or as
 * bytes. The fixture's Runtime drives the asynchronous calls: their results are there after a
 * Step, while LoadFromBytesNow answers at once. Loaded bundles are known by name across the
 * process, so a name must be unloaded before it can be loaded again.
 */
#include "platform/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include "platform/assets/DataAsset.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "support/TempFolder.h"

using namespace platform;
namespace quorvex::tests::AssetBundleTest {

using Json = nlohmann::ordered_json;

namespace {

// Holds a handle to a GameObject so that a reference from one asset of a bundle to another can be
// followed.
struct BadgeConfiguration : DataAsset {
    ObjectRef<GameObject> badge;
    std::string title;
    // The names given here are the keys that the JSON uses under "fields".
    static void DescribeFields(Fields<BadgeConfiguration>& fields) {
        fields.Add("badge", &BadgeConfiguration::badge).Add("title", &BadgeConfiguration::title);
    }
};
PLATFORM_REGISTER_TYPE(BadgeConfiguration)

std::string SellXBundle(const std::string& name = "sellx_common") {
    // A reference is written as bundle name, colon and asset path, so it has to be built from
    // name. With the default it reads "sellx_common:Assets/Export/Badges/Star.prefab".
    return AssetBundle::Pack(
        name, {{"Assets/Export/Badges/Star.prefab", "GameObject",
                Json::parse(R"({"kind": "prefab", "name": "Star", "root": {"name": "Star", "children": [{"name": "Glow"}]}})")},
               {"Config/Badge", "BadgeConfiguration",
                Json::parse(R"({"kind": "config", "type": "BadgeConfiguration", "name": "Badge",
                                "fields": {"badge": {"$asset": ")" + name + R"(:Assets/Export/Badges/Star.prefab"}, "title": "Star"}})")}});
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

RuntimeOptions InPackage(const TempFolder& folder) {
    RuntimeOptions options;
    options.packageDataFolder = folder.Path();
    return options;
}

struct AssetBundleTest : ::testing::Test {
    TempFolder folder;
    // Declared after folder because its initializer asks for the folder's path. Members are
    // destroyed in reverse, so the runtime is gone before the folder is.
    Runtime runtime{InPackage(folder)};
    LogCapture capture;
};

}  // namespace

TEST_F(AssetBundleTest, AFileRoundTripsAndLoadsAtTheNextBegin) {
    auto file = folder.Write("Bundles/Android/SellX/sellx_common", SellXBundle());
    auto load = AssetBundle::LoadFromFile(file);
    // The file is already on disk, yet the load must not complete inside the call; the Step below
    // completes it.
    EXPECT_FALSE(load.IsCompleted());
    runtime.Step();
    ASSERT_TRUE(load.IsCompleted());
    ObjectRef<AssetBundle> bundle = load.GetResult();
    ASSERT_FALSE(bundle.IsNull());
    EXPECT_EQ(bundle->name(), "sellx_common");
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Assets/Export/Badges/Star.prefab", "Config/Badge"}));

    auto star = bundle->LoadAsset<GameObject>("Assets/Export/Badges/Star.prefab");
    ASSERT_FALSE(star.IsNull());
    EXPECT_EQ(star->GetChild(0)->name, "Glow");
    auto config = bundle->LoadAsset<BadgeConfiguration>("Config/Badge");
    ASSERT_FALSE(config.IsNull());
    // Compares addresses: the configuration's reference has to lead to the very object a direct
    // load gives, not to a second copy.
    EXPECT_EQ(config->badge.Get(), star.Get());
    // Of the two assets only the configuration is a DataAsset, so the prefab is left out of the
    // count.
    EXPECT_EQ(bundle->LoadAllAssets<DataAsset>().size(), 1u);

    // A missing path and a wrong type give null.
    EXPECT_TRUE(bundle->LoadAsset<GameObject>("Assets/Export/Badges/Moon.prefab").IsNull());
    EXPECT_TRUE(bundle->LoadAsset<BadgeConfiguration>("Assets/Export/Badges/Star.prefab").IsNull());

    // Even for an asset that was loaded above, the asynchronous form waits for a Step, so callers
    // cannot count on a result right after the call.
    auto later = bundle->LoadAssetAsync<GameObject>("Assets/Export/Badges/Star.prefab");
    EXPECT_FALSE(later.IsCompleted());
    runtime.Step();
    EXPECT_EQ(later.GetResult().Get(), star.Get());
}

TEST_F(AssetBundleTest, BytesThatDoNotHoldAWholeBundleLoadNothing) {
    const std::string good = SellXBundle();
    // The rows go from broken text to well-formed JSON with wrong content. Among the later ones
    // are an entry whose type says BadgeConfiguration while its data is a prefab, and a
    // configuration that refers to an asset the bundle does not have. The last is valid JSON, but
    // 200 arrays deep.
    const std::string cases[] = {
        good.substr(0, good.size() / 2),
        "",
        "\xff\xfe not json",
        R"({"format": "other", "version": 1, "name": "x", "assets": []})",
        R"({"format": "quorvex-bundle", "version": 2, "name": "x", "assets": []})",
        R"({"format": "quorvex-bundle", "version": 1, "name": "x", "assets": [{"path": "a", "type": "Script", "data": {"kind": "script"}}]})",
        R"({"format": "quorvex-bundle", "version": 1, "name": "x", "assets": [{"path": "a", "type": "BadgeConfiguration",
            "data": {"kind": "prefab", "name": "a", "root": {"name": "a"}}}]})",
        R"({"format": "quorvex-bundle", "version": 1, "name": "x", "assets": [{"path": "a", "type": "BadgeConfiguration",
            "data": {"kind": "config", "type": "BadgeConfiguration", "name": "a", "fields": {"badge": {"$asset": "x:missing"}}}}]})",
        std::string(200, '[') + std::string(200, ']'),
    };
    for (const auto& bytes : cases) {
        auto load = AssetBundle::LoadFromBytes(Bytes(bytes));
        runtime.Step();
        // A refusal arrives the way a success does, after a Step, and shows as a null result
        // rather than an exception.
        EXPECT_TRUE(load.GetResult().IsNull()) << bytes;
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // Nothing half-loaded blocks the real one.
    EXPECT_FALSE(AssetBundle::LoadFromBytesNow(Bytes(good)).IsNull());
}

TEST_F(AssetBundleTest, UnloadingWithItsObjectsMakesAssetHandlesNull) {
    auto bundle = AssetBundle::LoadFromBytesNow(Bytes(SellXBundle()));
    auto star = bundle->LoadAsset<GameObject>("Assets/Export/Badges/Star.prefab");
    // The copy is an object of its own, so it has to outlive the prefab it was made from.
    GameObject* copy = Instantiate(star.Get());
    // A second bundle of the same name is refused while the first is loaded.
    EXPECT_TRUE(AssetBundle::LoadFromBytesNow(Bytes(SellXBundle())).IsNull());

    // With true the loaded assets go together with the bundle; with false, as further down, only
    // the bundle goes. Either way its handle turns null. Unloading also frees the name, which lets
    // the same bytes load again below.
    bundle->Unload(true);
    EXPECT_TRUE(bundle.IsNull());
    EXPECT_TRUE(star.IsNull());
    EXPECT_FALSE(copy->IsDestroyed());
    EXPECT_EQ(AssetBundle::FindLoadedAsset("sellx_common", "Config/Badge"), nullptr);

    // Unloaded without its objects, a bundle's assets stay usable.
    auto again = AssetBundle::LoadFromBytesNow(Bytes(SellXBundle()));
    auto config = again->LoadAsset<BadgeConfiguration>("Config/Badge");
    // Completes at a Step, as the asynchronous loads do, so the handles are checked only after it.
    auto unload = again->UnloadAsync(false);
    runtime.Step();
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_TRUE(again.IsNull());
    EXPECT_FALSE(config.IsNull());
    EXPECT_EQ(config->title, "Star");
}

}  // namespace quorvex::tests::AssetBundleTest
