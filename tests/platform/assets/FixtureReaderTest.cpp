/*
 * Turns JSON text into prefabs and configs and checks the objects, references and error messages
 * that come out. The structs below describe their fields by name and the reader matches JSON
 * members to those names, so the structs, prefabText and the expected messages have to change
 * together. A read goes through a FixtureContext, whose name opens the path in an error and whose
 * findAsset callback resolves "$asset" references. Prefabs are read outside the scene and then
 * copied with Instantiate, to see that references inside the tree follow the copy.
 */
#include "platform/assets/FixtureReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

using namespace platform;
namespace quorvex::tests::FixtureReaderTest {

using Json = nlohmann::ordered_json;

namespace {

// Target of Panel's title reference. The color starts as white, so the red in prefabText can show
// up in the test if the field was really read.
struct Label : Component {
    std::string text;
    Color color = Color::white();
    static void DescribeFields(Fields<Label>& fields) { fields.Add("text", &Label::text).Add("color", &Label::color); }
};
// Ties the type to the name that JSON gives in "type". A name with no such type behind it ends in
// the "unknown component type" error tested below.
PLATFORM_REGISTER_TYPE(Label)

struct Entry {
    std::string key;
    int32_t amount = 0;
    // Entry is a list element inside Panel. It needs a field description but no registration,
    // because no JSON selects it through a "type" member.
    static void DescribeFields(Fields<Entry>& fields) { fields.Add("key", &Entry::key).Add("amount", &Entry::amount); }
};

// Brings together the kinds of field a component can hold: a reference to a component, a reference
// to a node, a list of plain structs and a number.
struct Panel : Component {
    // The JSON id may sit on the component itself, as "title" does in prefabText, or on a node,
    // which must then carry a Label. The failing case with id "r" names a node without one.
    ObjectRef<Label> title;
    ObjectRef<GameObject> body;
    std::vector<Entry> entries;
    float speed = 0;
    static void DescribeFields(Fields<Panel>& fields) {
        fields.Add("title", &Panel::title).Add("body", &Panel::body).Add("entries", &Panel::entries).Add("speed", &Panel::speed);
    }
};
PLATFORM_REGISTER_TYPE(Panel)

struct TitledPanel : Panel {
    std::string subtitle;
    // Inherit takes over Panel's field descriptions. The subclass test sets speed and body, which
    // TitledPanel does not describe itself.
    static void DescribeFields(Fields<TitledPanel>& fields) { fields.Inherit<Panel>().Add("subtitle", &TitledPanel::subtitle); }
};
PLATFORM_REGISTER_TYPE(TitledPanel)

struct MenuConfiguration : DataAsset {
    ObjectRef<GameObject> screen;
    // A reference to another data asset, while screen points to a GameObject. The last test checks
    // that the two kinds are listed by separate calls.
    ObjectRef<MenuConfiguration> fallback;
    int32_t columns = 1;
    // Written in JSON as two parallel lists, "keys" and "values". They must have equal length, and
    // a key may not repeat; both errors have a case below.
    SerializableDictionary<std::string, int32_t> prices;
    static void DescribeFields(Fields<MenuConfiguration>& fields) {
        fields.Add("screen", &MenuConfiguration::screen)
            .Add("fallback", &MenuConfiguration::fallback)
            .Add("columns", &MenuConfiguration::columns)
            .Add("prices", &MenuConfiguration::prices);
    }
};
PLATFORM_REGISTER_TYPE(MenuConfiguration)

const char* const prefabText = R"({
  "kind": "prefab", "name": "MenuScreen",
  "root": {
    "name": "ignored", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Panel", "title": {"$ref": "title"}, "body": {"$ref": "body"}, "speed": 2.5,
                    "entries": [{"key": "a", "amount": 1}, {"key": "b", "amount": 2}]}],
    "children": [
      {"name": "Title", "components": [{"type": "Label", "id": "title", "text": "Hello", "color": "#FF000080"}]},
      {"name": "Body", "id": "body", "active": false, "transform": {"position": [1, 2], "rotation": 90, "scale": [-1, 1]}}
    ]
  }
})";

// GoogleTest builds a new fixture for each test, so each one starts with its own Runtime, which
// stays alive until the test body has ended.
struct FixtureReaderTest : ::testing::Test {
    Runtime runtime;
};

// Reads through ReadAsset, which picks the reader by the "kind" member, and returns the error
// message. If the read succeeds the result is "no failure", so a case that is wrongly accepted
// appears as a text mismatch. Other exception types, such as a JSON syntax error, pass through and
// fail the test.
std::string ReadFailure(const std::string& text) {
    FixtureContext context("Test");
    try {
        FixtureReader::ReadAsset(Json::parse(text), context);
    } catch (const InvalidDataException& e) {
        return e.Message();
    }
    return "no failure";
}

}  // namespace

// Checks the template first and then a copy of it, so a wrong reference in the copy can be told
// apart from a wrong read.
TEST_F(FixtureReaderTest, ATemplateReadsItsNodesAndCopiesRemapItsReferences) {
    FixtureContext context("MenuScreen");
    auto prefab = FixtureReader::ReadPrefab(Json::parse(prefabText), context);
    // The asset's own name wins over the name of its root node, which is "ignored" in the text.
    EXPECT_EQ(prefab->name, "MenuScreen");
    EXPECT_FALSE(prefab->isInScene());
    EXPECT_EQ(prefab->layer(), LayerMask::NameToLayer("UI"));
    ASSERT_NE(prefab->rectTransform(), nullptr);
    GameObject* body = prefab->GetChild(1);
    EXPECT_FALSE(body->activeSelf());
    // Two numbers are enough for a vector. The missing z becomes 0 for a position and 1 for a
    // scale, so [1, 2] reads as (1, 2, 0) and [-1, 1] as (-1, 1, 1).
    EXPECT_EQ(body->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(body->transform()->localScale(), Vector3(-1, 1, 1));
    auto* title = prefab->GetChild(0)->GetComponent<Label>();
    EXPECT_EQ(title->text, "Hello");
    // The last pair of hex digits in "#FF000080" is the alpha: 0x80 is 128, giving 128/255.
    EXPECT_EQ(title->color, Color(1, 0, 0, 128 / 255.0f));
    auto* panel = prefab->GetComponent<Panel>();
    // Both ids belong to children that the text lists after the component using them, so resolving
    // a reference may not depend on the order in the text.
    EXPECT_EQ(panel->title.Get(), title);
    EXPECT_EQ(panel->body.Get(), body);
    ASSERT_EQ(panel->entries.size(), 2u);
    EXPECT_EQ(panel->entries[1].key, "b");
    EXPECT_EQ(panel->entries[1].amount, 2);

    GameObject* copy = Instantiate(prefab.get());
    auto* copyPanel = copy->GetComponent<Panel>();
    EXPECT_EQ(copy->name, "MenuScreen(Clone)");
    EXPECT_TRUE(copy->isInScene());
    // Compared with the copy's own children, not the template's. A copy that kept the old pointers
    // would change the template when used.
    EXPECT_EQ(copyPanel->title.Get(), copy->GetChild(0)->GetComponent<Label>());
    EXPECT_EQ(copyPanel->body.Get(), copy->GetChild(1));
    EXPECT_EQ(copyPanel->speed, 2.5f);
    EXPECT_FALSE(copy->GetChild(1)->activeInHierarchy());
}

TEST_F(FixtureReaderTest, ASubclassReadsItsBaseFieldsToo) {
    FixtureContext context("Titled");
    auto prefab = FixtureReader::ReadPrefab(Json::parse(R"({"kind": "prefab", "name": "Titled", "root": {"name": "R",
        "components": [{"type": "TitledPanel", "speed": 3, "subtitle": "sub", "body": {"$ref": "child"}}],
        "children": [{"name": "Child", "id": "child"}]}})"),
                                            context);
    GameObject* copy = Instantiate(prefab.get());
    auto* panel = copy->GetComponent<TitledPanel>();
    EXPECT_EQ(panel->speed, 3.0f);
    EXPECT_EQ(panel->subtitle, "sub");
    // The id "child" sits on a node here, and the reference again leads to the node inside the
    // copy.
    EXPECT_EQ(panel->body.Get(), copy->GetChild(0));
}

// A message is a path from the context name down to the node, component or field, followed by the
// problem. The whole text is compared, so rewording an error in the reader means changing this
// table.
TEST_F(FixtureReaderTest, BadContentIsRejectedNamingWhereItIs) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Misspelled names such as "colums" are errors instead of being skipped, and 2.5 for a whole
    // number is refused instead of being cut to 2.
    const Case cases[] = {
        {R"({"kind": "config", "type": "MenuConfiguration", "name": "Menu", "fields": {"colums": 2}})",
         "Test > config Menu: unknown field \"colums\""},
        {R"({"kind": "config", "type": "MenuConfiguration", "name": "Menu", "fields": {"columns": 2.5}})",
         "Test > config Menu > field \"columns\": expected a whole number"},
        {R"({"kind": "config", "type": "Nope", "name": "Menu"})", "Test: unknown config type \"Nope\""},
        {R"({"kind": "prefab", "name": "P", "root": {"name": "R", "components": [{"type": "Label", "txt": "x"}]}})",
         "Test > node \"R\" > component Label: unknown field \"txt\""},
        {R"({"kind": "prefab", "name": "P", "root": {"name": "R", "components": [{"type": "Missing"}]}})",
         "Test > node \"R\" > component Missing: unknown component type \"Missing\""},
        {R"({"kind": "prefab", "name": "P", "root": {"name": "R", "components": [{"type": "Panel", "title": {"$ref": "nobody"}}]}})",
         "Test > node \"R\" > component Panel > field \"title\": no object with the id \"nobody\""},
        {R"({"kind": "prefab", "name": "P", "root": {"name": "R", "id": "r", "components": [{"type": "Panel", "title": {"$ref": "r"}}]}})",
         "Test > node \"R\" > component Panel > field \"title\": the object \"r\" has no Label"},
        {R"({"kind": "prefab", "name": "P", "root": {"name": "R", "layer": "Nowhere"}})",
         "Test > node \"R\" > layer: no layer is named \"Nowhere\""},
        {R"({"kind": "prefab", "name": "P", "root": {"name": "R", "colour": 1}})", "Test > node \"R\": unknown member \"colour\""},
        {R"({"kind": "sprite-sheet"})", "Test: unknown asset kind \"sprite-sheet\""},
        {R"({"kind": "config", "type": "MenuConfiguration", "name": "Menu", "fields": {"prices": {"keys": ["a", "a"], "values": [1, 2]}}})",
         "Test > config Menu > field \"prices\": a key appears twice: a"},
        {R"({"kind": "config", "type": "MenuConfiguration", "name": "Menu", "fields": {"prices": {"keys": ["a"], "values": []}}})",
         "Test > config Menu > field \"prices\": the keys and values differ in number"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadFailure(c.text), c.message) << c.text;
}

TEST_F(FixtureReaderTest, AConfigListsItsSceneObjectAndDataAssetFieldsInOrder) {
    auto screen = GameObject::CreateDetached("Screen");
    auto fallback = std::make_shared<MenuConfiguration>();
    FixtureContext context("Menu");
    // Receives the full text of the "$asset" reference, including the part before the colon. It
    // has to be set before ReadConfig runs, and it captures the two locals by reference, so they
    // must outlive the read.
    context.findAsset = [&](const std::string& name) -> std::shared_ptr<Object> {
        if (name == "ui:Screen") return screen;
        if (name == "ui:Fallback") return fallback;
        return nullptr;
    };
    auto asset = FixtureReader::ReadConfig(
        Json::parse(R"({"kind": "config", "type": "MenuConfiguration", "name": "Menu",
                        "fields": {"screen": {"$asset": "ui:Screen"}, "fallback": {"$asset": "ui:Fallback"}, "columns": 3,
                                   "prices": {"keys": ["gems", "coins"], "values": [5, 100]}}})"),
        context);
    EXPECT_EQ(asset->name, "Menu");
    // The cast holds because the JSON names MenuConfiguration as its type.
    auto* menu = static_cast<MenuConfiguration*>(asset.get());
    // Keys keep the order of the text. Sorted keys would put "coins" before "gems".
    EXPECT_EQ(menu->prices.Keys(), (std::vector<std::string>{"gems", "coins"}));
    EXPECT_EQ(menu->prices.At("coins"), 100);
    std::vector<std::string> seen;
    asset->ForEachObjectField([&](const std::string& field, GameObject* object) { seen.push_back(field + "=" + object->name); });
    // The fallback was made without a name, so it is recognised by its address. Columns and prices
    // hold no references and must not appear in the list.
    asset->ForEachDataAssetField([&](const std::string& field, DataAsset* data) {
        seen.push_back(field + (data == fallback.get() ? "=fallback" : "=?"));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"screen=Screen", "fallback=fallback"}));
}

}  // namespace quorvex::tests::FixtureReaderTest
