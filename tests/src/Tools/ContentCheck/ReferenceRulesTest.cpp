/*
 * Checks the two walks that apply a dotted path to a JSON document. ForEachText reports the texts
 * a path reaches, and ForEachMissing the places where a required field is absent or null. Both
 * hand the full field name to a callback, which the tests collect into a list and compare in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tools/ContentCheck/ReferenceRules.h"

using namespace quorvex;

namespace quorvex::tests::ReferenceRulesTest {

namespace {

using Found = std::vector<std::pair<std::string, std::string>>;

Found Walk(const char* json, const char* path, const std::string& prefix = "") {
    Found found;
    // ordered_json keeps members in the order they were written, so the results can be compared as
    // a sequence.
    ReferenceRules::ForEachText(
        nlohmann::ordered_json::parse(json), path, prefix,
        [&found](const std::string& field, const std::string& text) { found.emplace_back(field, text); });
    return found;
}

}  // namespace

TEST(ReferenceRules, PathsNameEveryTextTheyReachWithItsField) {
    const char* waves = R"({"chapterWaves": [
        {"enemyGroups": [{"enemyIds": {"keys": ["dog", ""], "values": [1, 2]}}]},
        {"enemyGroups": [{"enemyIds": {"keys": ["witch"], "values": [3]}}, {"enemyIds": {"keys": [7], "values": [1]}}]}]})";
    // The empty name and the number 7 are passed over, and the indices remain those of the
    // document.
    EXPECT_EQ(Walk(waves, "chapterWaves.*.enemyGroups.*.enemyIds.keys.*"),
              (Found{{"chapterWaves[0].enemyGroups[0].enemyIds.keys[0]", "dog"},
                     {"chapterWaves[1].enemyGroups[0].enemyIds.keys[0]", "witch"}}));

    // "*" also walks the members of an object, "~" takes their names.
    const char* baseValues = R"({"1-1": {"BaseEnemyHealthValues": {"dog": 8, "bat_swarm": 4}}, "1-2": {}})";
    // "1-2" is an empty object and adds nothing. The prefix is joined to the path with a dot, and
    // a name taken by "~" ends the field.
    EXPECT_EQ(Walk(baseValues, "*.BaseEnemyHealthValues.~", "\"BaseValues\""),
              (Found{{"\"BaseValues\".1-1.BaseEnemyHealthValues.dog", "dog"},
                     {"\"BaseValues\".1-1.BaseEnemyHealthValues.bat_swarm", "bat_swarm"}}));

    // A path that meets another shape, or nothing, finds nothing.
    EXPECT_TRUE(Walk(R"({"_key": {"nested": "A"}})", "_key").empty());
    // A member name does not step into a list, so the "A" inside is not reached.
    EXPECT_TRUE(Walk(R"({"_key": ["A"]})", "_key.name").empty());
    EXPECT_TRUE(Walk(R"({"other": "A"})", "_key").empty());
    EXPECT_EQ(Walk(R"({"_key": "GENERIC.OK"})", "_key", "node \"Title\" LocalizedLabel"),
              (Found{{"node \"Title\" LocalizedLabel._key", "GENERIC.OK"}}));
}

// A required field is named where its parent stands without it: absent, null, or a null item of a list.
TEST(ReferenceRules, ARequiredFieldIsNamedWhereItIsAbsentOrNull) {
    using Missing = std::vector<std::string>;
    const auto walk = [](const char* json, const char* path) {
        Missing missing;
        ReferenceRules::ForEachMissing(nlohmann::ordered_json::parse(json), path, "at",
                                       [&missing](const std::string& field) { missing.push_back(field); });
        return missing;
    };
    const char* cards = R"({"values": [{"icon": {"$resource": "A"}}, {"icon": null}, {}, 7]})";
    // Item 1 has a null icon and item 2 none at all. The 7 is not an object and so is not asked
    // for one.
    EXPECT_EQ(walk(cards, "values.*.icon"), (Missing{"at.values[1].icon", "at.values[2].icon"}));
    const char* sprites = R"({"list": {"values": [{"$resource": "A"}, null, {"$resource": "B"}, null]}})";
    // When the path ends in "*", the list items themselves are required, so the nulls at 1 and 3
    // are named.
    EXPECT_EQ(walk(sprites, "list.values.*"), (Missing{"at.list.values[1]", "at.list.values[3]"}));
    // The parent itself absent, or of another shape, asks for nothing.
    EXPECT_EQ(walk(R"({"other": {}})", "list.values.*"), Missing{});
    EXPECT_EQ(walk(R"({"list": 3})", "list.icon"), Missing{});
    // The root counts as a parent that is present, so its missing member is reported even in an
    // empty document.
    EXPECT_EQ(walk(R"({})", "icon"), Missing{"at.icon"});
}

}  // namespace quorvex::tests::ReferenceRulesTest
