// Saved profiles outlive the code that wrote them: these images, written by earlier builds, must
// keep decoding to the same records, and the same records must keep encoding to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "GoldenProfile.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateGoldenTest {

namespace {

// Finds a path given from the repository's top above this source file, whose path may be relative
// to the build folder, or above the folder the test runs in.
std::filesystem::path Above(const std::filesystem::path& relative) {
    const auto source = std::filesystem::path(__FILE__).parent_path();
    for (const auto& start : {source, std::filesystem::current_path()}) {
        for (auto at = start.lexically_normal(); !at.empty(); at = at.parent_path()) {
            if (std::filesystem::exists(at / relative)) return at / relative;
            if (at == at.parent_path()) break;
        }
    }
    throw std::runtime_error("no " + relative.string() + " above " __FILE__);
}

std::vector<uint8_t> Load(const std::filesystem::path& relative) {
    std::ifstream file(Above(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kGolden = "tests/src/DataSource/Serialization/golden";

std::vector<uint8_t> Golden(const std::string& name) { return Load(kGolden / name); }

using Masked = std::vector<std::vector<std::string>>;

// Takes the masked texts out, as they are the only part written differently each time.
Masked TakeMasked(PlayerState& s) {
    Masked masked = {s.reservedStrings1, s.reservedStrings2, s.reservedStrings3, s.reservedStrings4};
    for (auto* list : {&s.reservedStrings1, &s.reservedStrings2, &s.reservedStrings3, &s.reservedStrings4}) list->clear();
    return masked;
}

}  // namespace

TEST(PlayerStateGolden, WritesTheProfileByteForByte) {
    struct Case {
        const char* file;
        PlayerState state;
    };
    const Case cases[] = {
        {"profile.bin", golden::Profile()},
        {"ill-formed.bin", golden::IllFormedTextProfile()},
    };
    for (const auto& c : cases) {
        const auto image = Golden(c.file);
        ASSERT_FALSE(image.empty()) << c.file;
        EXPECT_EQ(PlayerStateSerializer::Serialize(c.state), image) << c.file;
        EXPECT_EQ(PlayerStateSerializer::SerializedSize(c.state), image.size()) << c.file;
    }
    EXPECT_EQ(PlayerStateSerializer::Deserialize(Golden("profile.bin")), golden::Profile());
    EXPECT_EQ(PlayerStateSerializer::SerializedSize(golden::MaskedTextProfile()), Golden("masked.bin").size());
}

TEST(PlayerStateGolden, ReadsStoredImagesAsBefore) {
    // Each image, read and written again without its masked texts, gives the bytes the earlier
    // build gave; ill-formed text comes back with the same replacements.
    const Masked corpusMasked = {{"r1"}, {}, {}, {"a", "b"}};
    struct Case {
        std::filesystem::path image;
        const char* reread;
        Masked masked;
    };
    const std::filesystem::path corpus = "fuzz/corpus/PlayerStateReader";
    const Case cases[] = {
        {corpus / "v1", "corpus-v1.read.bin", corpusMasked},
        {corpus / "v3", "corpus-v3.read.bin", corpusMasked},
        {corpus / "v5", "corpus-v5.read.bin", corpusMasked},
        {corpus / "v7", "corpus-v7.read.bin", corpusMasked},
        {kGolden / "ill-formed.bin", "ill-formed.read.bin", {{}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        auto state = PlayerStateSerializer::Deserialize(Load(c.image));
        EXPECT_EQ(TakeMasked(state), c.masked) << c.image;
        EXPECT_EQ(PlayerStateSerializer::Serialize(state), Golden(c.reread)) << c.image;
    }
}

TEST(PlayerStateGolden, ReadsMaskedText) {
    auto expected = golden::MaskedTextProfile();
    expected.reservedStrings3.back() = "bad\xEF\xBF\xBD" "end";
    EXPECT_EQ(PlayerStateSerializer::Deserialize(Golden("masked.bin")), expected);
}

}  // namespace quorvex::tests::PlayerStateGoldenTest
