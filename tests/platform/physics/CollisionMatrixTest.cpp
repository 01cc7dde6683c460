/*
 * Checks how the table of which physics layers meet is read from the Settings/Layers content
 * document, and how a bad table is refused. A content root is set first, then FromContent reads
 * the matrix and the tests query it by pair or by bit mask; the rejection test hands JSON straight
 * to Parse instead. Layer names are process-wide state that both the lookups and the row checks
 * depend on.
 */
#include "platform/physics/CollisionMatrix.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsScene.h"
#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/physics/Physics2D.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace physics_test;

namespace quorvex::tests::CollisionMatrixTest {

namespace {

// TearDown puts the default names back since a test may load a document with names of its own,
// such as one that names only layers 0 and 3, and later lookups by name would then fail.
struct CollisionMatrixTest : ::testing::Test {
    Runtime runtime;
    void TearDown() override { LayerMask::SetNames(LayerMask::DefaultNames()); }
};

int L(const char* name) { return LayerMask::NameToLayer(name); }

}  // namespace

TEST_F(CollisionMatrixTest, TheContentMatrixNamesEveryLayerThePartsUse) {
    ContentAssets::Current().SetRoot(support::RepoContentFolder());
    const CollisionMatrix matrix = CollisionMatrix::FromContent();
    for (const char* name : {"Default", "UI", "Offscreen", "Enemies", "SkyEnemies", "EnemyProjectiles", "PlayerBullets", "Wall", "BossSlash"}) {
        EXPECT_GE(L(name), 0) << name;
    }
    EXPECT_TRUE(matrix.Collides(L("PlayerBullets"), L("Wall"))) << "bullets ricochet off walls";
    EXPECT_TRUE(matrix.Collides(L("PlayerBullets"), L("SkyEnemies")));
    EXPECT_FALSE(matrix.Collides(L("PlayerBullets"), L("Player")));
    EXPECT_TRUE(matrix.Collides(L("Player"), L("BossSlash")));
    EXPECT_TRUE(matrix.Collides(L("Player"), L("EnemyProjectiles")));
    EXPECT_FALSE(matrix.Collides(L("Enemies"), L("Enemies"))) << "steering keeps enemies apart, not the solver";
    EXPECT_EQ(matrix.MaskOf(L("UI")), 0);
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(L("Wall")), matrix.MaskOf(L("Wall"))) << "the world takes the content's matrix";
}

TEST_F(CollisionMatrixTest, RowsThatDoNotReadAreRejectedByName) {
    struct Case {
        const char* rows;
        const char* message;
    };
    // The first four cases fail on a single value: the section, a key, a listed name or a row of
    // the wrong type. The last two hold readable rows that fail as a whole: one leaves out
    // BossSlash, the other has Enemies list Wall without Wall listing Enemies.
    const Case cases[] = {
        {R"([])", "Settings/Layers > collisions: expected {\"Layer\": [\"Other layer\", ...], ...}"},
        {R"({"Ghosts": []})", "Settings/Layers > collisions > Ghosts: no layer is named \"Ghosts\""},
        {R"({"Wall": ["Ghosts"]})", "Settings/Layers > collisions > Wall: no layer is named \"Ghosts\""},
        {R"({"Wall": "Default"})", "Settings/Layers > collisions > Wall: expected a list of layer names"},
        {R"({"Default": [], "UI": [], "Offscreen": [], "Enemies": [], "SkyEnemies": [], "EnemyProjectiles": [],
             "PlayerBullets": [], "Wall": []})",
         "Settings/Layers > collisions: the layer \"BossSlash\" has no row"},
        {R"({"Default": [], "UI": [], "Offscreen": [], "Enemies": ["Wall"], "SkyEnemies": [], "EnemyProjectiles": [],
             "PlayerBullets": [], "Wall": [], "BossSlash": []})",
         "Settings/Layers > collisions: \"Enemies\" lists \"Wall\" but \"Wall\" does not list \"Enemies\""},
    };
    for (const auto& c : cases) {
        try {
            CollisionMatrix::Parse(nlohmann::ordered_json::parse(c.rows), "Settings/Layers > collisions");
            // Reached only when Parse returns without throwing, so an accepted case fails even
            // though no message is compared.
            ADD_FAILURE() << c.rows << " was accepted";
        } catch (const InvalidDataException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST_F(CollisionMatrixTest, WithoutRowsEveryLayerMeetsEveryLayer) {
    TempFolder folder;
    ContentAssets::Current().SetRoot(folder.Path());
    EXPECT_EQ(CollisionMatrix::FromContent(), CollisionMatrix()) << "no document";
    folder.Write("Settings/Layers.json", R"({"kind": "layers", "names": {"0": "Default", "3": "Sky"}})");
    ContentAssets::Current().SetRoot(folder.Path());
    const CollisionMatrix matrix = CollisionMatrix::FromContent();
    EXPECT_EQ(matrix, CollisionMatrix()) << "no section";
    // -1 has all 32 bits set, so even layer 31, which the document does not name, meets every
    // layer.
    EXPECT_EQ(matrix.MaskOf(31), -1);

    folder.Write("Settings/Layers.json", R"({"kind": "layers", "names": {"0": "Default", "3": "Sky"},
        "collisions": {"Default": ["Sky"], "Sky": ["Default", "Sky"]}})");
    ContentAssets::Current().SetRoot(folder.Path());
    const CollisionMatrix read = CollisionMatrix::FromContent();
    // Default lists only Sky, so its mask is bit 3 alone, 8, and it does not meet itself. Sky
    // lists both, which gives 1 + 8 = 9.
    EXPECT_EQ(read.MaskOf(0), 1 << 3);
    EXPECT_EQ(read.MaskOf(3), 1 << 0 | 1 << 3);
    EXPECT_EQ(read.MaskOf(5), 0) << "a layer without a name meets nothing";
}

}  // namespace quorvex::tests::CollisionMatrixTest
