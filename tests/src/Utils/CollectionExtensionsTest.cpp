/*
 * Checks helpers that change a map key, shuffle a list and collect items from nested resource
 * groups. The key change runs on a standard map and on the ordered map, and the resource test
 * parses its group from text so that nesting and order are visible in one string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "Resource/SimpleResourceItem.h"
#include "Utils/DictionaryExtension.h"
#include "Utils/ListExtension.h"
#include "Base/OrderedMap.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Utils/ResourcesExtensions.h"

using namespace quorvex;

TEST(DictionaryExtension, ChangeKeyMovesTheValueAndOverwritesTheTarget) {
    std::map<std::string, int> map = {{"a", 1}, {"b", 2}};
    EXPECT_TRUE(DictionaryExtension::ChangeKey(map, std::string("a"), std::string("b")));
    EXPECT_EQ(map, (std::map<std::string, int>{{"b", 1}}));
    EXPECT_FALSE(DictionaryExtension::ChangeKey(map, std::string("x"), std::string("y")));
    // The failed change must not leave an empty entry behind for either key.
    EXPECT_EQ(map.size(), 1u);

    OrderedMap<std::string, int> ordered;
    ordered["p"] = 1;
    ordered["q"] = 2;
    EXPECT_TRUE(DictionaryExtension::ChangeKey(ordered, std::string("p"), std::string("r")));
    EXPECT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered.at("r"), 1);
    EXPECT_EQ(ordered.count("p"), 0u);
}

TEST(ListExtension, ShuffleKeepsEveryItem) {
    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    ListExtension::Shuffle(list);
    // Sorting a copy and comparing it with 0 to 49 shows that nothing was lost or doubled. The
    // shuffled order itself is not checked.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    std::vector<int> one = {9};
    ListExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(ResourcesExtensions, ItemsComeOwnFirstThenChildGroupsDepthFirst) {
    auto group = ResourceStringParser().Parse(
        "coins:1+[dynamic(k:1)|coins:2+[dynamic(j:1)|coins:3]+gems:9]+gear:rare(axe,fire)+coins:4");
    std::vector<int64_t> amounts;
    for (const auto& item : ResourcesExtensions::GetItems<SimpleResourceItem>(group, ResourceType::Coins)) {
        amounts.push_back(item->Amount());
    }
    // The outer group owns 1 and 4, which come first although 4 is written after the bracket. Then
    // follow 2 from the child group and 3 from the group inside it.
    EXPECT_EQ(amounts, (std::vector<int64_t>{1, 4, 2, 3}));
    EXPECT_EQ(ResourcesExtensions::GetItems<SimpleResourceItem>(group, ResourceType::Dynamic).size(), 0u)
        << "dynamic items are of another class";
    // Asking for the base interface finds both dynamic items, k and j, at their two depths.
    EXPECT_EQ(ResourcesExtensions::GetItems<IResourceItem>(group, ResourceType::Dynamic).size(), 2u);

    // The gems sit only in the child group, so the search must go below the top level.
    EXPECT_TRUE(ResourcesExtensions::HasResourceType(group, ResourceType::Gems));
    EXPECT_TRUE(ResourcesExtensions::HasResourceType(group, ResourceType::Gear));
    EXPECT_FALSE(ResourcesExtensions::HasResourceType(group, ResourceType::Trigger));
    // A null group counts as empty in both lookups.
    EXPECT_FALSE(ResourcesExtensions::HasResourceType(nullptr, ResourceType::Coins));
    EXPECT_TRUE(ResourcesExtensions::GetItems<IResourceItem>(nullptr, ResourceType::Coins).empty());
}
