/*
 * Checks the helpers that sit between game code and the scene: null tests, touch input, directions
 * and angles, canvas positions, anchors, sibling order, animators, timelines and bundle folders.
 * Tests that need live objects run in a fixture with its own runtime and move time on by stepping
 * it; the others call pure functions or use a fake controller. Much of the checking concerns what
 * a helper does with null, destroyed or out-of-range input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

#include "Utils/AssetBundleUtils.h"
#include "Utils/IResourceLocatorsController.h"
#include "Utils/MainScreenHelper.h"
#include "Utils/PlayerDirectionExtension.h"
#include "Utils/Scene/AnimatorExtension.h"
#include "Utils/Scene/CanvasHelper.h"
#include "Utils/Scene/ObjectExtension.h"
#include "Utils/Scene/QuorvexInput.h"
#include "Utils/Scene/TimelineDirectorExtension.h"
#include "Utils/Scene/TransformExtension.h"
#include "Utils/Scene/UiRectExtension.h"
#include "Utils/Scene/Vector2Extension.h"
#include "Utils/Scene/Vector3Extension.h"
#include "support/FakeResourceLocators.h"

using namespace quorvex;
namespace quorvex::tests::SceneHelpersTest {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Each test gets a new runtime, so objects, frame count and scripted input do not carry over from
// one test to the next.
struct SceneHelpers : ::testing::Test {
    platform::Runtime runtime;
};

}  // namespace

TEST_F(SceneHelpers, DestroyedObjectsCountAsNull) {
    GameObject* object = GameObject::Create("Enemy");
    // The handle can be asked about its object after the destruction, which a raw pointer does not
    // allow.
    const platform::ObjectRef<GameObject> handle(object);
    EXPECT_TRUE(ObjectExtension::IsNotNull(handle));
    platform::Object::Destroy(object);
    EXPECT_TRUE(ObjectExtension::IsNotNull(handle)) << "live until the end of the frame";
    // Destroy only marks the object; finishing the frame carries it out, and from then on the
    // handle counts as null.
    runtime.Step();
    EXPECT_TRUE(ObjectExtension::IsNull(handle));
    const std::string plain = "text";
    // Plain pointers and shared pointers have no destroyed state, so for them the test is simply
    // whether they are null.
    EXPECT_TRUE(ObjectExtension::IsNotNull(&plain));
    EXPECT_TRUE(ObjectExtension::IsNull(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(ObjectExtension::IsNull(std::shared_ptr<GameObject>()));
}

TEST_F(SceneHelpers, TouchAndBackKeyTests) {
    // Each Wait moves the script to the next frame, which gives four frames: touch down, move,
    // release, back key.
    platform::Input::Script().TouchBegin({10, 10}).Wait().TouchMove({12, 10}).Wait().TouchEnd().Wait().TapKey(
        platform::KeyCode::Escape);
    struct Frame {
        bool touchOrBack, start, held, end;
    };
    // The first column is true on the frame a touch begins and on the frame of the back key, but
    // not while a finger stays down. The release frame counts as ended and no longer as held.
    const Frame frames[] = {
        {true, true, true, false},
        {false, false, true, false},
        {false, false, false, true},
        {true, false, false, false},
    };
    for (const auto& f : frames) {
        runtime.Step();
        EXPECT_EQ(QuorvexInput::AnyTouchOrBackButton(), f.touchOrBack) << runtime.frameCount();
        EXPECT_EQ(QuorvexInput::AnyTouchStart(), f.start) << runtime.frameCount();
        EXPECT_EQ(QuorvexInput::AnyTouchHeld(), f.held) << runtime.frameCount();
        EXPECT_EQ(QuorvexInput::AnyTouchEnd(), f.end) << runtime.frameCount();
    }
}

TEST(DirectionHelpers, AnglesOfDirectionsAndJoystick) {
    using D = PlayerDirection;
    // Angles grow from down through right (90), up (180) and left (270). Down itself is 360 rather
    // than 0, and None gives -1, so neither is mixed up with the 0 returned for an unknown value.
    const std::pair<D, float> angles[] = {{D::L, 270}, {D::LU, 225}, {D::U, 180},  {D::RU, 135}, {D::R, 90},
                                          {D::RD, 45}, {D::D, 360},  {D::LD, 315}, {D::None, -1}};
    for (const auto& [direction, angle] : angles) EXPECT_EQ(PlayerDirectionExtension::GetDirectionAngle(direction), angle);
    EXPECT_EQ(PlayerDirectionExtension::GetDirectionAngle(static_cast<D>(12)), 0);

    // Measured from straight up and without regard to the side: (1, 0) and (-1, 0) both give 90.
    // The caller has to take left or right from the sign of x. Straight down comes out as -180.
    const std::pair<Vector2, float> joystick[] = {{{1, 0}, 90}, {{-1, 0}, 90}, {{0, 1}, 0}, {{0, -1}, -180},
                                                  {{1, 1}, 45}, {{-1, 1}, 45}, {{1, -1}, 135}};
    for (const auto& [direction, angle] : joystick) {
        EXPECT_NEAR(Vector2Extension::GetRotationAngleFromJoystickDirection(direction), angle, 1e-4f)
            << direction.x << "," << direction.y;
    }
    // The z coordinate is replaced by y, so depth follows the height on the screen.
    EXPECT_EQ(Vector3Extension::UpdateYLayering({1, 2, 3}), Vector3(1, 2, 2));
}

TEST_F(SceneHelpers, PositionsIntoTheRootCanvas) {
    auto* root = GameObject::Create("Root", platform::TransformKind::Rect)->rectTransform();
    // Results are measured from the centre of this canvas. The screen point (810, 585) lies at
    // 0.75 and 0.25 of 1080 × 2340, so it becomes 0.25 × 1000 = 250 and -0.25 × 2000 = -500.
    root->sizeDelta = {1000, 2000};
    auto* camera = GameObject::Create("Camera")->AddComponent<platform::Camera>();
    // The aspect equals the canvas's 1000 : 2000, so a share of the view is the same share of the
    // canvas.
    camera->SetAspect(0.5f);
    camera->transform()->SetPosition({1, 0, -10});

    // Both calls come down to an offset of (1.25, 2.5): here 2.25 less the camera's x of 1, in the
    // next call 1.25 as it stands. That is (250, 500) on the canvas. The factor 2 doubles it in
    // the next call, while the 3 given here has no effect on the result.
    EXPECT_EQ(UiRectExtension::TransformWorldPosToUIPos(*root, {2.25f, 2.5f, 0}, *camera, true, 3), Vector2(250, 500));
    EXPECT_EQ(UiRectExtension::TransformWorldPosToUIPos(*root, {1.25f, 2.5f, 0}, *camera, false, 2), Vector2(500, 1000));
    // The default screen is 1080 × 2340 pixels.
    EXPECT_EQ(UiRectExtension::TransformScreenPosToUIPos(*root, {810, 585}, *camera), Vector2(250, -500));
}

TEST_F(SceneHelpers, AnchorAndPivotPresets) {
    auto* rect = GameObject::Create("Rect", platform::TransformKind::Rect)->rectTransform();
    struct Case {
        AnchorPresets preset;
        Vector2 min, max;
    };
    // Equal min and max pin the rect to a point, and a stretch preset spreads them along one axis
    // or both. BottomStretch is expected to fill the parent just as StretchAll does, not only its
    // bottom edge.
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},          {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomCenter, {0.5f, 0}, {0.5f, 0}}, {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},    {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
        {AnchorPresets::BottomStretch, {0, 0}, {1, 1}},    {static_cast<AnchorPresets>(40), {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        UiRectExtension::SetAnchor(*rect, c.preset);
        EXPECT_EQ(rect->anchorMin, c.min) << static_cast<int>(c.preset);
        EXPECT_EQ(rect->anchorMax, c.max) << static_cast<int>(c.preset);
    }
    UiRectExtension::SetPivot(*rect, PivotPresets::TopCenter);
    EXPECT_EQ(rect->pivot, Vector2(0.5f, 1));
    UiRectExtension::SetPivot(*rect, PivotPresets::BottomRight);
    EXPECT_EQ(rect->pivot, Vector2(1, 0));
}

TEST_F(SceneHelpers, SiblingIndexCountsOnlyActiveSiblings) {
    GameObject* parent = GameObject::Create("Parent");
    std::vector<GameObject*> children;
    for (const char* name : {"a", "b", "c", "target"}) {
        children.push_back(GameObject::Create(name));
        children.back()->transform()->SetParent(parent->transform());
    }
    // With b disabled the active siblings are a and c. Asking for place 1 puts the target after a
    // and past b, at real index 2, so the order becomes a, b, target, c.
    children[1]->SetActive(false);
    auto* target = children[3]->transform();
    TransformExtension::SetSiblingIndexIgnoringDisabled(target, 1);
    EXPECT_EQ(target->GetSiblingIndex(), 2);
    // A place beyond the last active sibling means the end of the list.
    TransformExtension::SetSiblingIndexIgnoringDisabled(target, 9);
    EXPECT_EQ(target->GetSiblingIndex(), 3);
    TransformExtension::SetSiblingIndexIgnoringDisabled(target, 0);
    EXPECT_EQ(target->GetSiblingIndex(), 0);
    // An object without a parent and a null transform have no siblings to sort; both calls just
    // have to return without failing.
    TransformExtension::SetSiblingIndexIgnoringDisabled(parent->transform(), 0);
    TransformExtension::SetSiblingIndexIgnoringDisabled(nullptr, 0);
}

TEST(CanvasHelper, ConvertsUnlessTheTargetsLiveInInterfaceSpace) {
    fakes::ResourceLocators locators;
    locators.inUiSpace = false;
    // Makes the fake's two conversions visible and distinct: x grows by 200 towards the canvas and
    // by 100 towards the camera, and z by 2 in both.
    locators.shiftConversions = true;
    using Adjusted = std::pair<Vector3, bool>;
    // The last argument picks the canvas (true) or the camera (false). The bool in the result is
    // false when the position was converted.
    EXPECT_EQ(CanvasHelper::GetAdjustedPosition({1, 2, 3}, locators, nullptr, true), Adjusted({201, 2, 5}, false));
    EXPECT_EQ(CanvasHelper::GetAdjustedPosition({1, 2, 3}, locators, nullptr, false), Adjusted({101, 2, 5}, false));
    EXPECT_EQ(CanvasHelper::GetAdjustedPositionToCanvas(nullptr, {1, 2, 3}, locators), Vector3(201, 2, 5));
    EXPECT_EQ(CanvasHelper::GetAdjustedPositionToCamera(nullptr, {1, 2, 3}, locators), Vector3(101, 2, 5));
    locators.inUiSpace = true;
    // Targets already in interface space need no conversion, so the position comes back unchanged
    // and the bool is true.
    EXPECT_EQ(CanvasHelper::GetAdjustedPosition({1, 2, 3}, locators, nullptr, true), Adjusted({1, 2, 3}, true));
}

TEST(MainScreenHelper, TransitionBetweenHubPages) {
    using M = MetaMainScreenTransitionType;
    // Rows: from Store, Character, Meta, Evolve, Trials; columns: to Store ... Trials.
    const M table[5][5] = {
        {M::FromCharacterToMeta, M::FromStoreToCharacter, M::FromStoreToMeta, M::None, M::FromStoreToTrials},
        {M::None, M::FromCharacterToMeta, M::FromCharacterToMeta, M::None, M::FromCharacterToTrials},
        {M::None, M::FromMetaToCharacter, M::FromCharacterToMeta, M::None, M::FromMetaToTrials},
        {M::None, M::FromEvolveToCharacter, M::FromEvolveToMeta, M::FromCharacterToMeta, M::FromEvolveToTrials},
        {M::None, M::FromTrialsToCharacter, M::FromTrialsToMeta, M::None, M::FromCharacterToMeta},
    };
    // The loop casts plain numbers, so the rows and columns of the table have to follow the
    // numeric order of the two enums.
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            EXPECT_EQ(MainScreenHelper::GetMainScreenTransitionType(static_cast<MainScreenFrom>(from),
                                                                    static_cast<MainScreenTo>(to)),
                      table[from][to])
                << from << " to " << to;
        }
    }
    // FromCharacterToMeta is also the fallback: it stands on the diagonal, where the page does not
    // change, and for an origin or target outside the enum. None marks pairs that have no
    // transition of their own, such as any other page to Store.
    EXPECT_EQ(MainScreenHelper::GetMainScreenTransitionType(static_cast<MainScreenFrom>(7), MainScreenTo::ToMeta),
              M::FromCharacterToMeta);
    EXPECT_EQ(MainScreenHelper::GetMainScreenTransitionType(MainScreenFrom::FromMeta, static_cast<MainScreenTo>(7)),
              M::FromCharacterToMeta);
}

TEST_F(SceneHelpers, AnimatorStatePlayingOrInTransition) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->parameters = {{"Show", platform::AnimatorParameterType::Trigger}};
    platform::AnimatorLayerData layer;
    // The second value is the state's length in seconds: Show runs for 0.5 and does not loop, so
    // it can be played through.
    layer.states = {{"Hidden", 1.0f, true}, {"Show", 0.5f, false}};
    layer.transitions = {{"", "Show", {{platform::AnimatorConditionMode::If, "Show"}}, 0.0f, std::nullopt}};
    controller->layers = {layer};
    auto* animator = GameObject::Create("Hint")->AddComponent<platform::Animator>();
    animator->SetController(controller);
    // States are passed as a list of name hashes, so one call can ask about several of them.
    const int32_t show[] = {platform::Animator::NameHash("Show")};

    EXPECT_FALSE(AnimatorExtension::IsStatePlayingOrInTransition(*animator, 0, show)) << "another state";
    animator->SetTrigger("Show");
    // A quarter of a second is half of Show, so it counts as playing.
    runtime.Step(0.25);
    EXPECT_TRUE(AnimatorExtension::IsStatePlayingOrInTransition(*animator, 0, show));
    // The further 0.5 s goes past the end of Show. No transition leads out of it, so the answer
    // turns false because the state has finished, not because another one took over.
    runtime.Step(0.5);
    EXPECT_FALSE(AnimatorExtension::IsStatePlayingOrInTransition(*animator, 0, show)) << "played through";
}

TEST_F(SceneHelpers, TimelinePlayersThatMayBeGone) {
    EXPECT_FALSE(TimelineDirectorExtension::IsPlaying(nullptr));
    TimelineDirectorExtension::SkipToLastFrame(nullptr);
    TimelineDirectorExtension::ResetToFirstFrame(nullptr);

    auto* director = GameObject::Create("Intro")->AddComponent<platform::PlayableDirector>();
    // The temporary asset is freed at the end of this statement, and the director does not keep it
    // alive. Whoever calls Play must hold the asset, as the local variable below does.
    director->Play(std::make_shared<platform::TimelineAsset>("intro", 2.0).get());
    EXPECT_FALSE(TimelineDirectorExtension::IsPlaying(director)) << "no asset kept";
    auto asset = std::make_shared<platform::TimelineAsset>("intro", 2.0);
    director->Play(asset.get());
    EXPECT_TRUE(TimelineDirectorExtension::IsPlaying(director));
    // The time equals the asset's length of 2.0, which counts as finished although nobody stopped
    // the director.
    director->SetTime(2.0);
    EXPECT_FALSE(TimelineDirectorExtension::IsPlaying(director)) << "at its end";

    director->SetTime(0.5);
    // Skipping evaluates the last frame and then leaves the graph invalid, so the final pose is
    // applied and playback is over.
    TimelineDirectorExtension::SkipToLastFrame(director);
    EXPECT_EQ(director->evaluatedTime(), 2.0);
    EXPECT_FALSE(director->IsGraphValid());
    // With the graph gone a second skip changes nothing, whereas the reset below still works and
    // evaluates time 0.
    TimelineDirectorExtension::SkipToLastFrame(director);
    EXPECT_EQ(director->evaluatedTime(), 2.0) << "needs a valid graph";
    TimelineDirectorExtension::ResetToFirstFrame(director);
    EXPECT_EQ(director->evaluatedTime(), 0.0);

    const platform::ObjectRef<platform::PlayableDirector> handle(director);
    // Playing again makes a valid graph, so the next answer is true and the later false can only
    // come from the destruction.
    director->Play();
    EXPECT_TRUE(TimelineDirectorExtension::IsPlaying(handle));
    // Takes effect at once, without a step. From here on the handle must be used, since the raw
    // pointer may no longer be valid.
    platform::Object::DestroyNow(director->gameObject());
    EXPECT_FALSE(TimelineDirectorExtension::IsPlaying(handle));
    TimelineDirectorExtension::SkipToLastFrame(handle);
}

TEST_F(SceneHelpers, BundleFolderOfThePlatform) {
    using P = platform::RuntimePlatform;
    // Editor and player of one system share a folder, so the folder depends on the system and not
    // on how the game is run.
    const std::pair<P, const char*> folders[] = {
        {P::OSXEditor, "StandaloneOSX"},        {P::OSXPlayer, "StandaloneOSX"}, {P::WindowsPlayer, "StandaloneWindows64"},
        {P::WindowsEditor, "StandaloneWindows64"}, {P::IPhonePlayer, "iOS"},     {P::Android, "Android"},
        {P::WebGLPlayer, "WebGL"},
    };
    for (const auto& [platform, folder] : folders) EXPECT_EQ(AssetBundleUtils::GetBuildPlatformFromPlatform(platform), folder);
    // The runtime of these tests reports Android as its platform.
    EXPECT_EQ(AssetBundleUtils::GetBuildPlatformFromRuntimePlatform(), "Android");
    try {
        // A platform without a folder has to fail loudly and name itself, rather than lead to a
        // path that does not exist.
        AssetBundleUtils::GetBuildPlatformFromPlatform(P::LinuxPlayer);
        ADD_FAILURE() << "gave a folder";
    } catch (const platform::NotSupportedException& e) {
        EXPECT_EQ(e.Message(), "Trying to get buildTarget for unsupported runtime platform LinuxPlayer");
    }
}

}  // namespace quorvex::tests::SceneHelpersTest
