/*
 * Checks an animation that rewrites a label's quads character by character as a timeline runs from
 * 0 to 1. Setup lays out the text and its mode decides what drives the timeline;
 * ApplyTextTransformation then places, scales and fades the characters for one moment and returns
 * how many are fully in. The helpers compare rendered widths with those noted by SetupFinished, so
 * that has to run before Progress. Both Setup and ApplyTextTransformation can be checked without
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UI/TitleText/TitleTextAnimation.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::TitleTextAnimationTest {

using Style = TitleTextAnimation::AnimationStyle;
using Mode = TitleTextAnimation::AnimationMode;

namespace {

// A one-line title whose characters scale with their appear progress (so a quad's width against
// its finished width reads the progress back) and fade in with it.
struct TitleTextAnimationTest : ::testing::Test {
    platform::Runtime runtime;
    platform::GameObject* object = platform::GameObject::Create("Title", platform::TransformKind::Rect);
    platform::TextLabel* label = object->AddComponent<platform::TextLabel>();
    TitleTextAnimation* title = object->AddComponent<TitleTextAnimation>();
    std::vector<float> finishedWidths;

    TitleTextAnimationTest() {
        object->rectTransform()->sizeDelta = platform::Vector2(1000, 100);
        label->fontSize = 20;
        label->enableWordWrapping = false;
        title->_textComponent = label;
        // A constant zero word curve keeps the line flat, so only the appear curves shape the
        // quads. Both of those are the identity, which makes scale and opacity equal to progress.
        title->_wordCurve = platform::AnimationCurve::Constant(0, 1, 0);
        title->_appearVertexCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        title->_appearOpacityCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        runtime.Step();
    }
    // Sets the title up finished and notes every visible character's width.
    void SetupFinished(const std::string& text) {
        // Mode::None leaves the timeline at 1, so these are full-scale widths and can serve as
        // divisors in Progress.
        title->Setup(text, Mode::None);
        finishedWidths = Widths();
    }
    // The pointers lead into the label's own character list, so they have to be fetched again
    // after a rebuild.
    std::vector<const platform::TextCharacterInfo*> Visible() {
        std::vector<const platform::TextCharacterInfo*> visible;
        for (const auto& c : label->textInfo().characters)
            if (c.isVisible) visible.push_back(&c);
        return visible;
    }
    // Widths of the visible characters' quads as handed to the screen.
    std::vector<float> Widths() {
        std::vector<float> widths;
        for (const auto* c : Visible()) {
            // Vertex 0 of a quad is its bottom left and vertex 2 its top right, so their x
            // difference is the width. It is read from the rendered mesh, not from the working
            // copy in textInfo.
            const auto& v = label->renderedMesh()[static_cast<size_t>(c->subMesh)].vertices;
            widths.push_back(v[static_cast<size_t>(c->vertexIndex) + 2].x - v[static_cast<size_t>(c->vertexIndex)].x);
        }
        return widths;
    }
    std::vector<float> Progress() {
        std::vector<float> widths = Widths();
        for (size_t i = 0; i < widths.size(); ++i) widths[i] /= finishedWidths[i];
        return widths;
    }
    platform::Vector3 RenderedVertex(const platform::TextCharacterInfo* c, int corner) {
        return label->renderedMesh()[static_cast<size_t>(c->subMesh)].vertices[static_cast<size_t>(c->vertexIndex + corner)];
    }
};

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A size mismatch leaves this helper at once, which keeps the loop from indexing past the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "character " << i;
}

}  // namespace

TEST_F(TitleTextAnimationTest, EachStyleStaggersTheCharactersAndCountsThoseFullyIn) {
    struct Case {
        const char* text;
        Style style;
        float delay;
        float t;
        std::vector<float> progress;  // of the visible characters
        int fullyIn;
    };
    // With delay 1 the characters take turns. Start at t 0.5 has used 2.5 of five turns: two are
    // in, the third is at 0.5 and the rest wait. End mirrors this, and Middle leads from the
    // centre. Delay 0 moves all together, so each sits at t itself.
    const Case cases[] = {
        {"ABCDE", Style::Start, 1, 0.5f, {1, 1, 0.5f, 0, 0}, 2},
        {"ABCDE", Style::End, 1, 0.5f, {0, 0, 0.5f, 1, 1}, 2},
        {"ABCDE", Style::Middle, 1, 0.5f, {0.2f, 0.4f, 0.5f, 0.4f, 0.2f}, 0},
        {"ABCDE", Style::Middle, 0, 0.3f, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, 0},
        {"ABCDE", Style::Start, 0.5f, 1, {1, 1, 1, 1, 1}, 5},
        // The space keeps its index: the D and E come in as the fourth and fifth characters.
        {"AB DE", Style::Start, 1, 0.5f, {1, 1, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" style ") + std::to_string(static_cast<int>(c.style)) + " t " + std::to_string(c.t));
        // The label is shared by all cases, so the old text is cleared before the next title is
        // attached.
        label->SetText("");
        label->RebuildMesh();
        // A title keeps the text of its first Setup, so each case needs a new component. Assigning
        // it to `title` makes SetupFinished use it.
        title = object->AddComponent<TitleTextAnimation>();
        title->_textComponent = label;
        title->_wordCurve = platform::AnimationCurve::Constant(0, 1, 0);
        title->_appearVertexCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        title->_appearOpacityCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        SetupFinished(c.text);
        // Style and delay are read when the transformation is applied, so they can be set after
        // Setup.
        title->animStyle = c.style;
        title->delay = c.delay;
        EXPECT_EQ(title->ApplyTextTransformation(c.t), c.fullyIn);
        ExpectNear(Progress(), c.progress);
        auto visible = Visible();
        for (size_t i = 0; i < visible.size(); ++i) {
            const auto& colors = label->renderedMesh()[0].colors32;
            // Opacity is stored as a byte, so progress 0.5 means 127.5 and the tolerance of 1
            // absorbs the rounding.
            EXPECT_NEAR(colors[static_cast<size_t>(visible[i]->vertexIndex)].a, c.progress[i] * 255.0f, 1.0f);
        }
        // The step after Destroy lets the old title go before the next case puts another one on
        // the same label.
        platform::Object::Destroy(title);
        runtime.Step();
    }
}

TEST_F(TitleTextAnimationTest, TheLineBendsAlongTheWordCurveUnlessItHasNoWidth) {
    // The curve rises from 0 to 2 at mid-line and falls back symmetrically. Times the scale of 10,
    // the middle character is lifted by 20 and the two outer ones equally. These are lifted by
    // more than 0, because their centres lie inside the line, not at its ends.
    title->_wordCurve = platform::AnimationCurve{{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 0, 0, 0}};
    title->_curveScale = 10;
    SetupFinished("ABCDE");
    auto visible = Visible();
    ASSERT_EQ(visible.size(), 5u);
    std::vector<float> lift;
    for (const auto* c : visible) {
        // Opposite corners average to the quad's centre at any tilt, so subtracting the layout
        // centre leaves the lift alone.
        const float centre = (RenderedVertex(c, 0).y + RenderedVertex(c, 2).y) / 2;
        lift.push_back(centre - (c->bottomLeft.y + c->topRight.y) / 2);
    }
    EXPECT_NEAR(lift[2], 20, 1e-3f);
    EXPECT_NEAR(lift[0], lift[4], 1e-3f);
    EXPECT_GT(lift[1], lift[0]);
    EXPECT_GT(lift[0], 0);
    // Bottom edges follow the slope: rising on the left, flat in the middle, falling on the right.
    auto rise = [&](int i) { return RenderedVertex(visible[i], 3).y - RenderedVertex(visible[i], 0).y; };
    EXPECT_GT(rise(0), 0.1f);
    EXPECT_NEAR(rise(2), 0, 1e-2f);
    EXPECT_LT(rise(4), -0.1f);
    // The tilt is arccos of the slope's x times 60.
    const float width = visible[4]->topRight.x - visible[0]->bottomLeft.x;
    // Rebuilds the expected slope at the first character: its centre as a fraction of the line
    // width, then the curve's change over a step of 0.0001, with both differences in the line's
    // units.
    const float x0 = ((visible[0]->bottomLeft.x + visible[0]->topRight.x) / 2 - visible[0]->bottomLeft.x) / width;
    const float dy = (title->_wordCurve.Evaluate(x0 + 0.0001f) - title->_wordCurve.Evaluate(x0)) * 10;
    const float dx = 0.0001f * width;
    // The factor 60 has to match the animation's own, while the measured edge below is converted
    // with 57.2958. At 0.1 radians the two give 6 and 5.73 degrees, which the tolerance of 0.05
    // tells apart.
    const float degrees = std::acos(dx / std::sqrt(dx * dx + dy * dy)) * 60;
    const platform::Vector3 edge = RenderedVertex(visible[0], 3) - RenderedVertex(visible[0], 0);
    EXPECT_NEAR(std::atan2(edge.y, edge.x) * 57.2958f, degrees, 0.05f);

    // All quads of a zero-size text sit on one point: no width, so no lift.
    label->fontSize = 0;
    // The new font size has to reach the layout before the transformation is applied to it.
    label->RebuildMesh();
    title->ApplyTextTransformation(1);
    for (const auto* c : Visible()) EXPECT_NEAR(RenderedVertex(c, 0).y, c->bottomLeft.y, 1e-4f);
}

TEST_F(TitleTextAnimationTest, ASecondSetupKeepsTheFirstTextAndRestartsOrFinishes) {
    SetupFinished("ABCDE");
    EXPECT_EQ(title->timeline, 1);
    // A later Setup ignores its text and acts on the mode alone. External and Task put the
    // timeline back to 0, None puts it to 1, and the quads follow without a frame being stepped.
    title->Setup("XYZ", Mode::External);
    EXPECT_EQ(label->text(), "ABCDE");
    EXPECT_EQ(title->timeline, 0);
    ExpectNear(Progress(), {0, 0, 0, 0, 0});
    title->Setup("XYZ", Mode::Task);
    EXPECT_EQ(title->timeline, 0);
    title->Setup("XYZ", Mode::None);
    EXPECT_EQ(title->timeline, 1);
    ExpectNear(Progress(), {1, 1, 1, 1, 1});
}

TEST_F(TitleTextAnimationTest, AnExternalTitleFollowsItsTimelineOnlyInFramesWhereItChanged) {
    SetupFinished("ABCDE");
    title->Setup("", Mode::External);
    runtime.Step();
    ExpectNear(Progress(), {0, 0, 0, 0, 0});
    title->timeline = 0.5f;
    runtime.Step();
    ExpectNear(Progress(), {0.5f, 0.5f, 0.5f, 0.5f, 0.5f});

    // A frame without a change leaves a tampered quad alone; the next change rewrites it.
    auto& live = label->textInfo().subMeshes[0].vertices[0];
    // Writes to the working vertices and pushes them to the rendered mesh, leaving a mark that
    // only a new transformation would overwrite.
    live.x = -500;
    label->ApplySubMesh(0);
    runtime.Step();
    EXPECT_EQ(label->renderedMesh()[0].vertices[0].x, -500);
    // The next float above 0.5 is too small a difference to count as a change, so the mark
    // survives; the timeline is compared with a tolerance.
    title->timeline = std::nextafter(0.5f, 1.0f);
    runtime.Step();
    EXPECT_EQ(label->renderedMesh()[0].vertices[0].x, -500);
    title->timeline = 1;
    runtime.Step();
    ExpectNear(Progress(), {1, 1, 1, 1, 1});

    // A title set up in another mode stops following.
    title->Setup("", Mode::Task);
    // In Task mode no Animate call is running, so the frame ignores this value and the characters
    // stay where Setup put them.
    title->timeline = 1;
    runtime.Step();
    ExpectNear(Progress(), {0, 0, 0, 0, 0});
}

TEST_F(TitleTextAnimationTest, AnimateAppliesEveryFrameUntilAllAreInAndEndsOnCancellation) {
    // The space is not visible, so four characters give three widths to compare.
    SetupFinished("AB D");
    title->Setup("", Mode::Task);
    platform::CancellationTokenSource cts;
    auto task = title->Animate(cts.Token());
    // The test moves the timeline itself; Animate applies whatever value it finds in each frame
    // and stays pending while characters are still coming in.
    for (float t : {0.25f, 0.75f}) {
        title->timeline = t;
        runtime.Step();
        EXPECT_FALSE(task.IsCompleted());
        ExpectNear(Progress(), {t, t, t});
    }
    title->timeline = 1;
    runtime.Step();
    EXPECT_EQ(task.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(title->timeline, 1);

    title->Setup("", Mode::Task);
    auto waiting = title->Animate(cts.Token());
    // A waiting animation notices the cancellation in the next frame and ends as Canceled.
    cts.Cancel();
    runtime.Step();
    EXPECT_EQ(waiting.Status(), platform::TaskStatus::Canceled);

    // Cancelled before it starts: the title is marked complete but not yet redrawn.
    title->Setup("", Mode::Task);
    // The token is already cancelled, and here the task ends at once as Succeeded, not Canceled,
    // so its status alone does not tell a caller that the title was drawn.
    auto cancelled = title->Animate(cts.Token());
    EXPECT_EQ(cancelled.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(title->timeline, 1);
    ExpectNear(Progress(), {0, 0, 0});
}

TEST_F(TitleTextAnimationTest, EachCharacterOfTheFirstTextReleasesItsParticleOnce) {
    platform::GameObject* spark = platform::GameObject::Create("Spark");
    title->_characterParticle = spark;
    title->_isVfxEnabled = true;
    title->_effectTrigger = 0.5f;
    // With scale running up to 2, the half-in character has scale 0.5 × 2 = 1, which is the spark
    // scale expected below. Curve, trigger and delay are all set before Setup.
    title->_appearVertexCurve = platform::AnimationCurve::Linear(0, 0, 1, 2);
    title->delay = 1;
    title->Setup("ABCDE", Mode::External);
    // The spark template is not a child of the title, so the child count is the number of sparks
    // released.
    auto sparks = [&] { return object->transform()->childCount(); };
    EXPECT_EQ(sparks(), 0);
    // Progress is 1, 1, 0.5, 0, 0, and the third character sits exactly on the 0.5 trigger, which
    // already releases its spark.
    title->ApplyTextTransformation(0.5f);
    ASSERT_EQ(sparks(), 3);
    // The third character is half in: its spark sits on its centre at its scale.
    const auto* third = Visible()[2];
    // Sparks are added in character order, so index 2 belongs to the third character, and its
    // position is local to the title.
    auto* placed = object->transform()->GetChild(2);
    const platform::Vector3 centre = (third->bottomLeft + third->topRight) * 0.5f;
    EXPECT_NEAR(placed->localPosition().x, centre.x, 1e-4f);
    EXPECT_NEAR(placed->localPosition().y, centre.y, 1e-4f);
    EXPECT_NEAR(placed->localScale().x, 1, 1e-4f);
    // The same moment applied again adds nothing, because each character's release is remembered.
    title->ApplyTextTransformation(0.5f);
    EXPECT_EQ(sparks(), 3);

    // A longer text after a rebuild keeps the flags of the first one: the extra characters stay quiet.
    label->SetText("ABCDEFG");
    label->RebuildMesh();
    // At t 1 all seven characters are in, but only five have a flag: the fourth and fifth release
    // now, and the two new ones never do.
    title->ApplyTextTransformation(1);
    EXPECT_EQ(sparks(), 5);
    EXPECT_EQ(title->showedEffects().size(), 5u);
}

}  // namespace quorvex::tests::TitleTextAnimationTest
