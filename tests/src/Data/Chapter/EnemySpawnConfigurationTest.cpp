/*
 * Checks that a spawn configuration without waves fails while it is read, with a message that
 * names the file and the field, and that a single wave is enough. Read wraps the given fields in a
 * complete config document and passes it to the fixture reader.
 */
#include "Data/Chapter/EnemySpawnConfiguration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "platform/Exceptions.h"
#include "platform/assets/FixtureReader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FixtureContext.h"

using namespace quorvex;

namespace quorvex::tests::EnemySpawnConfigurationTest {

namespace {

// The fields must be a whole JSON object, as the text is pasted in unchanged. The context path
// ends in the name that the test later looks for in the message.
std::shared_ptr<platform::DataAsset> Read(const std::string& fields) {
    platform::FixtureContext context("Resources/Level/Chapters/EnemySpawnConfiguration_9-9");
    auto document = platform::FixtureJson::parse(
        R"({"kind": "config", "type": "EnemySpawnConfiguration", "name": "EnemySpawnConfiguration_9-9", "fields": )" + fields + "}");
    return platform::FixtureReader::ReadConfig(document, context);
}

}  // namespace

// A chapter with no waves would play an hour of nothing: it is refused as it loads, naming the
// file and the field.
TEST(EnemySpawnConfiguration, AChapterWithoutWavesIsRefusedAsItLoads) {
    platform::Runtime runtime;
    // An empty list and a missing field have to be refused alike.
    for (const char* fields : {R"({"chapterId": "9-9", "chapterWaves": []})", R"({"chapterId": "9-9"})"}) {
        try {
            Read(fields);
            ADD_FAILURE() << "read " << fields;
        } catch (const platform::InvalidDataException& error) {
            const std::string message = error.Message();
            EXPECT_NE(message.find("EnemySpawnConfiguration_9-9"), std::string::npos) << message;
            EXPECT_NE(message.find("field \"chapterWaves\": a chapter needs at least one wave"), std::string::npos) << message;
        }
    }
    // A wave with no content still counts as one. The reader returns the base type, so the cast
    // also checks which class was built.
    auto read = std::dynamic_pointer_cast<EnemySpawnConfiguration>(Read(R"({"chapterId": "9-9", "chapterWaves": [{}]})"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->chapterWaves.size(), 1u);
}

}  // namespace quorvex::tests::EnemySpawnConfigurationTest
