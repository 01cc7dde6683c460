/*
 * Checks how asset locations turn into paths and how the asset service shares, counts and frees
 * what it loads. The fixture puts a real packed bundle behind a fake bundle service whose held
 * counts show how many references the asset service keeps. Loads, delayed removals and resets
 * advance only when frames are stepped, so the tests alternate calls with Frames or Settle. A last
 * test covers the release of render textures that a template's cameras draw into.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Tasks.h"
#include "platform/ui/RawImage.h"

#include "AssetManagement/AssetService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeTimingService.h"

using namespace quorvex;
namespace quorvex::tests::AssetServiceTest {

using platform::AssetBundle;
using platform::GameObject;
using platform::ObjectRef;
using platform::Task;

namespace {

AssetLocation Template(const std::string& name) {
    return {AssetLocationGroup::SellX, name, AssetType::SellXTemplate, {}};
}

struct AssetServiceTest : ::testing::Test {
    // The runtime is declared first, so it exists before the service is built and is destroyed
    // after it.
    platform::Runtime runtime;
    std::shared_ptr<fakes::AssetBundles> bundles = std::make_shared<fakes::AssetBundles>();
    std::unique_ptr<AssetService> service =
        std::make_unique<AssetService>(bundles, std::make_shared<support::FakeTimingService>());

    // The only bundle holds one prefab under the Templates path. Asking for "offer" as a badge
    // therefore finds the bundle but not the asset, which the failure test relies on.
    AssetServiceTest() {
        auto text = AssetBundle::Pack(
            "offer", {{"Assets/Export/Templates/offer.prefab", "GameObject",
                       nlohmann::ordered_json::parse(R"({"kind": "prefab", "name": "offer", "root": {"name": "offer"}})")}});
        bundles->bundles["offer"] = AssetBundle::LoadFromBytesNow(std::vector<uint8_t>(text.begin(), text.end()));
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) runtime.Step(1.0 / 60);
    }
    // Steps at most ten frames and stops as soon as the task is done. A task still pending fails
    // the expectation and yields a default result, so GetResult is not called too early and a
    // stuck load cannot hang the test.
    template <typename T>
    Result<ObjectRef<T>> Settle(Task<Result<ObjectRef<T>>>& task) {
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.GetResult() : Result<ObjectRef<T>>{};
    }
    template <typename E>
    static std::string MessageOf(const std::exception_ptr& error) {
        if (!error) return "<none>";
        try {
            std::rethrow_exception(error);
        } catch (const E& e) {
            return e.Message();
        } catch (...) {
        }
        return "<other>";
    }
};

TEST(AssetLocationResolver, PathsByType) {
    // For gear, the path comes from the extra segments and not from the asset name: "handgun"
    // names the bundle, while "weapons" and "handgun_blue" form the folder and file. The other two
    // types build the path from the asset name alone.
    const struct {
        AssetLocation location;
        const char* path;
    } cases[] = {
        {{AssetLocationGroup::SellX, "spring", AssetType::SellXTemplate, {}}, "Assets/Export/Templates/spring.prefab"},
        {{AssetLocationGroup::SellX, "star", AssetType::SellXBadge, {}}, "Assets/Export/Badges/star.prefab"},
        {{AssetLocationGroup::GearAssets, "handgun", AssetType::GearAsset, {"weapons", "handgun_blue"}},
         "Assets/Export/Gears/weapons/handgun_blue.prefab"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(AssetLocationResolver::GetFullPathForAsset(row.location), row.path);
        const auto bundle = AssetLocationResolver::GetBundleForAsset(row.location);
        EXPECT_EQ(bundle.bundleName, row.location.assetName);
        EXPECT_EQ(bundle.group, row.location.assetLocationGroup);
    }
    try {
        AssetLocationResolver::GetFullPathForAsset({AssetLocationGroup::SellX, "x", static_cast<AssetType>(5), {}});
        ADD_FAILURE();
    } catch (const platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.Message(), "Unspecified asset type 5 (Parameter 'location')");
    }
    // A ".." segment would lead out of the export folder, so the resolver throws instead of
    // joining it.
    EXPECT_THROW(AssetLocationResolver::GetFullPathForAsset(
                     {AssetLocationGroup::GearAssets, "g", AssetType::GearAsset, {"..", "x"}}),
                 platform::KeyNotFoundException);
}

TEST_F(AssetServiceTest, SharedAssetIsRemovedOneFrameAfterTheLastFree) {
    auto first = service->LoadAsset<GameObject>(Template("offer"), {});
    auto second = service->LoadAsset<GameObject>(Template("offer"), {});
    auto a = Settle(first);
    auto b = Settle(second);
    ASSERT_TRUE(a.IsSuccess());
    EXPECT_EQ(a.value->name, "offer");
    // Both callers get the same object, and two loads of one location and type need only one entry
    // and one bundle reference.
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(service->GetAllAssets().size(), 1u);
    EXPECT_EQ(bundles->held["offer"], 1);

    // Another requested type is another entry with its own bundle reference.
    auto asObject = service->LoadAsset<platform::Object>(Template("offer"), {});
    ASSERT_TRUE(Settle(asObject).IsSuccess());
    EXPECT_EQ(service->GetAllAssets().size(), 2u);
    EXPECT_EQ(bundles->held["offer"], 2);
    // This drops the only load of the Object entry. The next free lowers the GameObject entry from
    // two to one, so after the frames just that entry is left.
    service->FreeAsset<platform::Object>(Template("offer"));

    service->FreeAsset<GameObject>(Template("offer"));
    Frames(3);
    EXPECT_EQ(service->GetAllAssets().size(), 1u);
    // The second free brings the count to zero. The frames after it are needed because removal is
    // delayed, and only then is the bundle reference given back.
    service->FreeAsset<GameObject>(Template("offer"));
    Frames(3);
    EXPECT_TRUE(service->GetAllAssets().empty());
    EXPECT_EQ(bundles->held["offer"], 0);
}

TEST_F(AssetServiceTest, ReloadHoldsOneBundleReference) {
    auto first = service->LoadAsset<GameObject>(Template("offer"), {});
    Settle(first);
    service->FreeAsset<GameObject>(Template("offer"));
    // The new load arrives one frame after the last free, close to the moment of removal, where a
    // bundle reference could easily be taken twice or given back once too often.
    Frames(1);
    auto again = service->LoadAsset<GameObject>(Template("offer"), {});
    ASSERT_TRUE(Settle(again).IsSuccess());
    // These frames let any removal left over from the first free run its course, so the count of
    // one is the settled value.
    Frames(2);
    EXPECT_EQ(bundles->held["offer"], 1);
    service->FreeAsset<GameObject>(Template("offer"));
    Frames(4);
    EXPECT_EQ(bundles->held["offer"], 0);
}

TEST_F(AssetServiceTest, CancelledLoadAndExtraFreesLeaveTheCountAlone) {
    auto held = service->LoadAsset<GameObject>(Template("offer"), {});
    platform::CancellationTokenSource source;
    auto cancelled = service->LoadAsset<GameObject>(Template("offer"), source.Token());
    // The token is cancelled before any frame has run, while both loads may still be waiting on
    // the same entry. The cancelled caller must not keep a count, so only the first load's count
    // of one remains.
    source.Cancel();
    Settle(held);
    EXPECT_EQ(cancelled.Status(), platform::TaskStatus::Canceled);
    // One location and type were loaded, so the first map entry is the shared one. Keeping it in a
    // local lets the count be read after the frees.
    auto reference = service->GetAllAssets().begin()->second;
    EXPECT_EQ(reference->referenceCount, 1);

    // The capture has to be alive before the frees to catch the message. The first free takes the
    // count from one to zero, and the second leaves it at zero and logs.
    GameLoggerCapture capture;
    service->FreeAsset<GameObject>(Template("offer"));
    service->FreeAsset<GameObject>(Template("offer"));
    EXPECT_EQ(reference->referenceCount, 0);
    EXPECT_TRUE(capture.Contains("SellXTemplate/offer freed more often than loaded"));
}

TEST_F(AssetServiceTest, FailuresReachTheCallerAsResults) {
    auto missingAsset = service->LoadAsset<GameObject>({AssetLocationGroup::SellX, "offer", AssetType::SellXBadge, {}}, {});
    auto missing = Settle(missingAsset);
    EXPECT_EQ(MessageOf<platform::FileNotFoundException>(missing.exception),
              "Could not load asset 'Assets/Export/Badges/offer.prefab' from asset bundle 'offer'.");

    auto noBundle = service->LoadAsset<GameObject>(Template("absent"), {});
    EXPECT_EQ(MessageOf<platform::IOException>(Settle(noBundle).exception), "no bundle");

    auto badType = service->LoadAsset<GameObject>({AssetLocationGroup::SellX, "offer", static_cast<AssetType>(9), {}}, {});
    EXPECT_EQ(MessageOf<platform::ArgumentOutOfRangeException>(Settle(badType).exception), "Unspecified asset type 9 (Parameter 'location')");
    Frames(1);
    // The missing asset and the missing bundle keep their entries although both loads failed, so
    // callers still have to free them. The invalid type failed without leaving an entry.
    EXPECT_EQ(service->GetAllAssets().size(), 2u);

    service->FreeAsset<GameObject>({AssetLocationGroup::SellX, "offer", AssetType::SellXBadge, {}});
    service->FreeAsset<GameObject>(Template("absent"));
    // Reset returns a task that may need frames, so it is stepped with the same limit of ten as
    // Settle. Afterwards neither bundle may still be held, including the one that never loaded.
    auto reset = service->Reset({});
    for (int frame = 0; frame < 10 && !reset.IsCompleted(); ++frame) Frames(1);
    EXPECT_TRUE(reset.IsCompleted());
    EXPECT_TRUE(service->GetAllAssets().empty());
    EXPECT_EQ(bundles->held["offer"], 0);
    EXPECT_EQ(bundles->held["absent"], 0);
}

TEST(AssetServiceRenderTextures, FreesTheTargetsOfCamerasAndClearsTheirImages) {
    platform::Runtime runtime;
    auto texture = std::make_shared<platform::RenderTexture>("preview", 64, 64);
    texture->Create();
    auto* root = GameObject::Create("template");
    auto* child = GameObject::Create("camera");
    child->transform()->SetParent(root->transform());
    // The camera sits on an inactive child, so the release has to search inactive objects as well
    // or the texture would stay allocated.
    child->SetActive(false);
    child->AddComponent<platform::Camera>()->targetTexture = texture;
    auto* imageObject = GameObject::Create("image", platform::TransformKind::Rect);
    imageObject->transform()->SetParent(root->transform());
    auto* image = imageObject->AddComponent<platform::RawImage>();
    // The image shares the camera's texture through a reference to the base type, which is how the
    // release can recognise it as the same object.
    image->texture = ObjectRef<platform::Object>(std::static_pointer_cast<platform::Object>(texture));

    AssetService::TryReleaseRenderTextures(root);
    EXPECT_FALSE(texture->IsCreated());
    // The texture is used by both a camera and an image, yet it is discarded and released exactly
    // once.
    EXPECT_EQ(texture->discardCount(), 1);
    EXPECT_EQ(texture->releaseCount(), 1);
    // The argument true includes inactive objects, and without it the lookup would miss the camera
    // on the disabled child.
    EXPECT_FALSE(child->FindInChildren<platform::Camera>(true)->targetTexture);
    EXPECT_FALSE(image->texture);

    // Without a camera target no image is touched.
    auto* other = GameObject::Create("plain");
    auto* plainImage = other->AddComponent<platform::RawImage>();
    // The texture has already been released, but this image must keep its reference because no
    // camera under its root targets it.
    plainImage->texture = ObjectRef<platform::Object>(std::static_pointer_cast<platform::Object>(texture));
    AssetService::TryReleaseRenderTextures(other);
    EXPECT_TRUE(plainImage->texture);
    // A null root is accepted and does nothing, so callers need no check of their own.
    AssetService::TryReleaseRenderTextures(nullptr);
}

}  // namespace

}  // namespace quorvex::tests::AssetServiceTest
