#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/json/Json.h"

#include "BossReach.h"
#include "support/RepoContent.h"

namespace quorvex::tests::BossReachTest {

namespace {

platform::JsonValue Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return platform::Json::Parse(text.str());
}

const platform::JsonValue* Component(const platform::JsonValue& object, const std::string& type) {
    const auto components = object.find("components");
    if (components == object.end()) return nullptr;
    for (const auto& component : *components)
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

// The radius of the shipped player's melee sweep at its smallest (the bat's first level has scale 1).
float SweepRadius() {
    const platform::JsonValue player = Read(support::RepoContentFolder() / "Resources/Level/Player/Player.json");
    for (const auto& child : player["root"]["children"]) {
        if (!Component(child, "PlayerSweepComponent")) continue;
        const platform::JsonValue* circle = Component(child, "CircleCollider2D");
        return circle ? circle->value("radius", 0.0f) : 0.0f;
    }
    return 0.0f;
}

// The shorter half side of a shipped boss's hurt box.
float BossHalfSide(const std::string& id) {
    const platform::JsonValue bundle = Read(support::RepoContentFolder() / "Bundles/Android/ChapterAssets" / id);
    for (const auto& asset : bundle["assets"]) {
        if (asset.value("path", "") != "Assets/Export/Enemies/" + id + ".prefab") continue;
        const platform::JsonValue* box = Component(asset["data"]["root"], "BoxCollider2D");
        if (!box) return 0.0f;
        return std::min((*box)["size"][0].get<float>(), (*box)["size"][1].get<float>()) / 2.0f;
    }
    return 0.0f;
}

// A player wearing the bat closes in on a boss until the boss stands in the sweep, and is not pushed
// off before: from the distance a ranged weapon keeps, the sweep would never touch it.
TEST(BossReach, WithTheSweepTheAutoplayClosesInUntilEveryShippedBossIsInReach) {
    const float radius = SweepRadius();
    ASSERT_GT(radius, 0.0f);
    EXPECT_LT(BossReach::Threat(true), BossReach::Fight(true)) << "a push off from beyond would keep it out";
    for (const char* id : {"bossrat", "bossgoo", "bossgladiatorboar", "golem_boss"}) {
        const float half = BossHalfSide(id);
        ASSERT_GT(half, 0.0f) << id;
        EXPECT_LT(BossReach::Fight(true), radius + half) << id << ": the sweep touches it where the player stops";
    }
}

}  // namespace

}  // namespace quorvex::tests::BossReachTest
