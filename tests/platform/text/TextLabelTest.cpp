/*
 * Checks when a text label rebuilds its mesh, how edits to the laid-out data reach the rendered
 * mesh, and how links are found from a screen point. Changes to a label are picked up by the next
 * runtime step or by the next call to textInfo(), whichever comes first. The layout data and the
 * rendered mesh are separate copies, joined by a rebuild or by the Apply calls.
 */
#include "platform/text/TextLabel.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/UiScene.h"

using namespace platform;

namespace quorvex::tests::TextLabelTest {

namespace {

struct TextLabelTest : ::testing::Test {
    Runtime runtime;
    TextLabel* label = nullptr;
    std::vector<TextLabel*> rebuilt;
    // Declared last, so it is destroyed first: the callback writes to rebuilt through this fixture
    // and must not outlive that list.
    Subscription watch;
    void SetUp() override {
        auto* canvas = support::MakeCanvas("Canvas");
        auto* object = GameObject::Create("Title", TransformKind::Rect);
        object->transform()->SetParent(canvas->transform(), false);
        object->rectTransform()->sizeDelta = {200, 100};
        label = object->AddComponent<TextLabel>();
        label->fontSize = 10;
        // textChanged() belongs to the class, not to one label, so the callback receives the label
        // that was rebuilt.
        watch = TextLabel::textChanged().Subscribe([this](TextLabel* l) { rebuilt.push_back(l); });
    }
};

}  // namespace

TEST_F(TextLabelTest, RebuildsBeforeRenderingWhenChangedAndAnnouncesEachRebuild) {
    label->SetText("ab");
    // Setting the text only leaves the label due for a rebuild; the step does the work.
    EXPECT_TRUE(rebuilt.empty());
    runtime.Step();
    EXPECT_EQ(rebuilt, (std::vector<TextLabel*>{label}));
    runtime.Step();
    EXPECT_EQ(rebuilt.size(), 1u) << "nothing changed";
    label->fontSize = 20;
    runtime.Step();
    EXPECT_EQ(rebuilt.size(), 2u);
    // An explicit rebuild runs at once and is announced even though nothing has changed.
    label->RebuildMesh();
    EXPECT_EQ(rebuilt.size(), 3u);
    EXPECT_EQ(label->characterCount(), 2);
}

TEST_F(TextLabelTest, MeshEditsShowOnlyOnceApplied) {
    label->SetText("<sprite=1>ab");
    // Reading the layout builds it without a step. Sub-mesh 0 holds the glyphs and sub-mesh 1 the
    // sprites.
    auto& info = label->textInfo();
    const Vector3 moved{1, 2, 3};
    info.subMeshes[0].vertices[0] = moved;
    info.subMeshes[1].colors32[0] = Color32{1, 2, 3, 4};
    EXPECT_NE(label->renderedMesh()[0].vertices[0], moved);
    label->ApplySubMesh(0);
    EXPECT_EQ(label->renderedMesh()[0].vertices[0], moved);
    // Applying one sub-mesh leaves edits to the other unapplied.
    EXPECT_NE(label->renderedMesh()[1].colors32[0], (Color32{1, 2, 3, 4}));
    label->ApplyMesh();
    EXPECT_EQ(label->renderedMesh()[1].colors32[0], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(&label->textInfo(), &info) << "reading again does not rebuild";
    // The edited vertex is still there, which a fresh layout would have overwritten.
    EXPECT_EQ(label->textInfo().subMeshes[0].vertices[0], moved);
}

TEST_F(TextLabelTest, FindsTheLinkUnderAPointOnACameraCanvas) {
    auto* cameraObject = GameObject::Create("UICamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 11.7f;
    auto* canvas = label->gameObject()->parent()->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    // No step runs in this test, so the canvas is placed explicitly before positions are taken
    // from its children.
    canvas->UpdateRootPlacement();
    label->SetText("<link=\"terms\">ab</link> <link=\"privacy\">cd</link>");
    const auto& info = label->textInfo();
    // Takes the middle of a character's box from label space to world space and then to the
    // screen, through the same camera the lookup uses.
    auto screenOf = [&](int character) {
        const auto& c = info.characters[static_cast<size_t>(character)];
        const Vector3 middle = (c.bottomLeft + c.topRight) * 0.5f;
        return RectTransformUtility::WorldToScreenPoint(camera, label->transform()->TransformPoint(middle));
    };
    // The laid-out text is "ab cd": characters 0 and 1 belong to link 0, 2 is the space, and 3 and
    // 4 belong to link 1.
    EXPECT_EQ(TextLabel::FindLinkAt(label, screenOf(4), camera), 1);
    EXPECT_EQ(TextLabel::FindLinkAt(label, screenOf(0), camera), 0);
    EXPECT_EQ(TextLabel::FindLinkAt(label, screenOf(2), camera), -1) << "the space between links";
    EXPECT_EQ(TextLabel::FindLinkAt(label, screenOf(4), nullptr), -1) << "the wrong camera misses";
}

TEST_F(TextLabelTest, ARelayoutToShorterTextKeepsNothingOfTheLongerOne) {
    label->SetText("<link=\"terms\">ab</link>\ncd <sprite=1>");
    // Reading the layout forces the long text to be built; otherwise the next SetText would
    // replace it before there was anything to leave behind.
    ASSERT_EQ(label->textInfo().links.size(), 1u);
    label->SetText("x");
    const auto& info = label->textInfo();

    // A label that never held the longer text, with the same size and font size, supplies the
    // expected result.
    auto* other = GameObject::Create("Fresh", TransformKind::Rect);
    other->transform()->SetParent(label->gameObject()->parent()->transform(), false);
    other->rectTransform()->sizeDelta = {200, 100};
    auto* fresh = other->AddComponent<TextLabel>();
    fresh->fontSize = 10;
    fresh->SetText("x");
    const auto& expected = fresh->textInfo();

    EXPECT_EQ(info.characterCount, 1);
    EXPECT_EQ(info.characters.size(), 1u);
    EXPECT_TRUE(info.links.empty());
    EXPECT_EQ(info.lines.size(), expected.lines.size());
    // Sub-mesh 1 matters most here: the sprite's quad from the first text has to be gone from both
    // the layout and the rendered copy.
    for (size_t mesh = 0; mesh < 2; ++mesh) {
        EXPECT_EQ(info.subMeshes[mesh].vertices, expected.subMeshes[mesh].vertices) << "sub-mesh " << mesh;
        EXPECT_EQ(label->renderedMesh()[mesh].vertices, expected.subMeshes[mesh].vertices) << "sub-mesh " << mesh;
    }
    EXPECT_EQ(info.bounds.center, expected.bounds.center);
    EXPECT_EQ(info.bounds.extents, expected.bounds.extents);
    EXPECT_EQ(info.preferredWidth, expected.preferredWidth);
}

}  // namespace quorvex::tests::TextLabelTest
