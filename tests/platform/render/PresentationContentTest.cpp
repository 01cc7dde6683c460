/*
 * Tests that presentation content written as JSON loads into working assets and components. The
 * first test loads a whole bundle, instantiates its prefab and checks audio, animator, sprite and
 * director against the text. The others feed single documents to FixtureReader: some with a wrong
 * value, which must fail with a telling message, and one with an animation curve inside a config
 * asset. Asset references in the bundle have the form "bundle name:path", so renaming either side
 * of one breaks the link.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/FixtureReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/LogCapture.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/FixtureContext.h"

using namespace platform;

namespace quorvex::tests::PresentationContentTest {

namespace {

// A minimal config type that gives the reader a curve field to fill. DescribeFields ties the JSON
// member name to the C++ member.
struct FillConfiguration : DataAsset {
    AnimationCurve fillAnimationCurve;
    static void DescribeFields(Fields<FillConfiguration>& fields) { fields.Add("fillAnimationCurve", &FillConfiguration::fillAnimationCurve); }
};
// The documents below name this type as a string in "type", so it has to be registered for the
// reader to find it.
PLATFORM_REGISTER_TYPE(FillConfiguration)

const char* bundleText = R"({
  "format": "quorvex-bundle", "version": 1, "name": "soundbank_common",
  "assets": [
    {"path": "tap", "type": "AudioClip", "data": {"kind": "audioClip", "name": "ui_button_tap", "length": 0.25}},
    {"path": "open", "type": "AudioClip", "data": {"kind": "audioClip", "name": "ui_popup_open", "length": 0.5}},
    {"path": "coin", "type": "Sprite", "data": {"kind": "sprite", "name": "coin", "rect": [0, 0, 64, 32], "pivot": [0, 0]}},
    {"path": "show", "type": "TimelineAsset", "data": {"kind": "timeline", "name": "Show", "duration": 0.75}},
    {"path": "counter", "type": "AnimatorController", "data": {"kind": "animatorController", "name": "Counter",
      "parameters": [{"name": "Gain", "type": "Trigger"}],
      "layers": [{"defaultState": "Idle",
        "states": [{"name": "Idle", "loop": true}, {"name": "Gain", "length": 0.5}],
        "transitions": [{"to": "Gain", "conditions": [{"mode": "If", "parameter": "Gain"}]},
                        {"from": "Gain", "to": "Idle", "exitTime": 1}]}]}},
    {"path": "Counter", "type": "GameObject", "data": {"kind": "prefab", "name": "Counter", "root": {"name": "Counter",
      "components": [
        {"type": "AudioSource", "clip": {"$asset": "soundbank_common:tap"}, "volume": 0.5, "playOnCreate": false},
        {"type": "Animator", "controller": {"$asset": "soundbank_common:counter"}, "updateMode": "UnscaledTime"},
        {"type": "SpriteRenderer", "sprite": {"$asset": "soundbank_common:coin"}, "flipX": true},
        {"type": "PlayableDirector", "playableAsset": {"$asset": "soundbank_common:show"}, "extrapolationMode": "None",
         "playOnCreate": true}]}}}
  ]
})";

}  // namespace

TEST(PresentationContent, BundleAssetsAndComponentFieldsLoad) {
    Runtime runtime;
    std::string text = bundleText;
    auto bundle = AssetBundle::LoadFromBytesNow(std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_FALSE(bundle.IsNull());
    auto clips = bundle->LoadAllAssets<AudioClip>();
    // The bundle holds assets of several types and only the two audio clips are returned, in the
    // order of the text: tap, then open.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1]->name, "ui_popup_open");
    EXPECT_FLOAT_EQ(clips[1]->length, 0.5f);

    auto counterTemplate = bundle->LoadAsset<GameObject>("Counter");
    ASSERT_FALSE(counterTemplate.IsNull());
    GameObject* counter = Instantiate(counterTemplate.Get());
    auto* source = counter->GetComponent<AudioSource>();
    // Compares pointers: the prefab's reference to "soundbank_common:tap" must resolve to the very
    // clip the bundle returned, not to an equal copy.
    EXPECT_EQ(source->clip(), clips[0].Get());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FALSE(source->isPlaying());

    auto* animator = counter->GetComponent<Animator>();
    EXPECT_TRUE(animator->CurrentState(0).IsName("Idle"));
    animator->SetTrigger("Gain");
    // The transition to "Gain" waits for the trigger and is taken in a step, so the state is
    // checked only afterwards. Its way back has exitTime 1 and is not reached yet.
    runtime.Step();
    EXPECT_TRUE(animator->CurrentState(0).IsName("Gain"));

    auto* sprite = counter->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite->sprite.Get(), nullptr);
    // The rect is 64 by 32 pixels, at 100 pixels to the unit.
    EXPECT_EQ(sprite->sprite->size(), (Vector2{0.64f, 0.32f}));
    // The pivot [0, 0] is the lower left corner, so unflipped the sprite would span x 0 to 0.64.
    // Mirrored about the pivot it spans -0.64 to 0, and y still starts at 0.
    EXPECT_EQ(sprite->bounds().min(), (Vector3{-0.64f, 0.0f, 0.0f})) << "flipped about its pivot";

    auto* director = counter->GetComponent<PlayableDirector>();
    EXPECT_EQ(director->extrapolationMode, DirectorWrapMode::None);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->duration(), 0.75);
}

TEST(PresentationContent, BadValuesFailNamingTheirPlace) {
    Runtime runtime;
    struct Case {
        const char* document;
        const char* message;
    };
    // The documents are well-formed JSON, so parsing succeeds and the failure comes from the
    // reader: an unknown member, an unknown enum value, and a key with a time but no value.
    const Case cases[] = {
        {R"({"kind": "audioClip", "name": "x", "length": 1, "pitch": 2})", "unknown member \"pitch\""},
        {R"({"kind": "prefab", "name": "P", "root": {"name": "P", "components": [
             {"type": "PlayableDirector", "extrapolationMode": "Forever"}]}})", "unknown value \"Forever\""},
        {R"({"kind": "config", "type": "FillConfiguration", "name": "Fill", "fields": {"fillAnimationCurve": [[0]]}})",
         "a key is [time, value(, in, out)]"},
    };
    for (const auto& c : cases) {
        FixtureContext context("doc");
        try {
            FixtureReader::ReadAsset(nlohmann::ordered_json::parse(c.document), context);
            // Reached only if the bad document was accepted; without it such a case would pass
            // silently.
            ADD_FAILURE() << c.document;
        } catch (const InvalidDataException& e) {
            // Looks for a part of the message, so the text around it may change without breaking
            // the test.
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
        }
    }
}

TEST(PresentationContent, CurvesReadAsKeyListsOrWithWrapModes) {
    Runtime runtime;
    FixtureContext context("fill.json");
    auto config = FixtureReader::ReadConfig(nlohmann::ordered_json::parse(R"({"kind": "config", "type": "FillConfiguration",
        "name": "Fill", "fields": {"fillAnimationCurve": {"keys": [[0, 0, 0, 1], [1, 1, 1, 0]], "postWrapMode": "PingPong"}}})"),
                                            context);
    // Points into the asset owned by config, which must stay alive while fill is used.
    auto* fill = dynamic_cast<FillConfiguration*>(config.get());
    ASSERT_NE(fill, nullptr);
    // The keys are [time, value, in, out]. The slope leaving the first key and the one entering
    // the second are both 1, which makes the curve a straight line from (0, 0) to (1, 1).
    EXPECT_FLOAT_EQ(fill->fillAnimationCurve.Evaluate(0.5f), 0.5f);
    // PingPong runs the curve backwards after its last key: 1.25 is 0.25 past the end and reads as
    // 0.75.
    EXPECT_FLOAT_EQ(fill->fillAnimationCurve.Evaluate(1.25f), 0.75f);
}

}  // namespace quorvex::tests::PresentationContentTest
