#include "platform/kits/cloudstorage/ObjectStore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/kits/cloudstorage/StorageException.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::ObjectStoreTest {

namespace {

using Metadata = std::map<std::string, std::string>;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The failure's text, or "stored".
std::string PutOutcome(ObjectStore& store, const std::string& path, const std::vector<uint8_t>& bytes, const Metadata& metadata) {
    try {
        store.Put(path, bytes, metadata);
        return "stored";
    } catch (const StorageException& e) {
        return e.Message();
    }
}

}  // namespace

// A write that fails part-way (a full disk) says why and leaves the stored object, bytes and
// metadata, as it was.
TEST(ObjectStore, AFailedWriteReportsItsReasonAndLeavesTheStoredObjectWhole) {
    TempFolder folder;
    ObjectStore store(folder.Path());
    ASSERT_EQ(PutOutcome(store, "FileSavesV2/g-a", Bytes("first save"), {{"note", "first"}}), "stored");
    std::string outcome;
    {
        FileSizeLimit limit(1024);
        outcome = PutOutcome(store, "FileSavesV2/g-a", std::vector<uint8_t>(64u << 10, 7), {{"note", "second"}});
    }
    EXPECT_EQ(outcome, "Could not store the object: File too large");
    const auto object = store.Get("FileSavesV2/g-a");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->bytes, Bytes("first save"));
    EXPECT_EQ(object->metadata.customMetadata, (Metadata{{"note", "first"}}));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "incoming")) << "no staged file is left behind";
}

// A name is a file, so an object cannot lie below another, nor where other objects lie below it:
// such a write is refused with its reason, and neither object is touched.
TEST(ObjectStore, ANameBelowAnObjectOrAboveOthersIsRefusedAndTouchesNothing) {
    TempFolder folder;
    ObjectStore store(folder.Path());
    ASSERT_EQ(PutOutcome(store, "FileSavesV2/g-a", Bytes("save of a"), {{"k", "a"}}), "stored");
    ASSERT_EQ(PutOutcome(store, "FileSavesV2/g-b/extra", Bytes("extra of b"), {}), "stored");
    ASSERT_EQ(PutOutcome(store, "FileSavesV2/g-c.json/x", Bytes("x"), {}), "stored");
    struct Attempt {
        const char* what;
        std::string path;
        const char* reason;
    };
    const Attempt attempts[] = {
        {"below one's own save", "FileSavesV2/g-a/extra", "lies below another object"},
        {"two levels below it", "FileSavesV2/g-a/x/y", "lies below another object"},
        {"where others lie below", "FileSavesV2/g-b", "holds other objects"},
        {"where another's metadata folder lies", "FileSavesV2/g-c", "holds other objects"},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        const std::string outcome = PutOutcome(store, attempt.path, Bytes("forged"), {{"k", "forged"}});
        EXPECT_NE(outcome.find(attempt.reason), std::string::npos) << outcome;
        EXPECT_EQ(outcome.find("Success"), std::string::npos) << outcome;
        EXPECT_FALSE(store.Get(attempt.path));
    }
    ASSERT_TRUE(store.Get("FileSavesV2/g-a"));
    EXPECT_EQ(store.Get("FileSavesV2/g-a")->bytes, Bytes("save of a"));
    EXPECT_EQ(store.Get("FileSavesV2/g-a")->metadata.customMetadata, (Metadata{{"k", "a"}}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "metadata" / "FileSavesV2" / "g-a")) << "no folder made below the save";
    EXPECT_EQ(store.Get("FileSavesV2/g-b/extra")->bytes, Bytes("extra of b"));
    EXPECT_EQ(store.Get("FileSavesV2/g-c.json/x")->bytes, Bytes("x"));

    // A folder a failed write left empty stands in no one's way.
    std::filesystem::create_directories(folder.Path() / "objects" / "FileSavesV2" / "g-d");
    EXPECT_EQ(PutOutcome(store, "FileSavesV2/g-d", Bytes("save of d"), {}), "stored");
    EXPECT_EQ(store.Get("FileSavesV2/g-d")->bytes, Bytes("save of d"));
}

}  // namespace quorvex::tests::ObjectStoreTest
