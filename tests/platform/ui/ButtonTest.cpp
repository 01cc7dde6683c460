/*
 * Checks how buttons and toggles call their listeners: which ones run, in what order, and what
 * happens when the list changes or a listener throws. A button's onClick holds two kinds of
 * listener, those stored in a template and those added by code, and the tests tell them apart
 * through their effects on a badge object and a list of calls. Press() runs both kinds at once,
 * with no runtime step.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/FixtureReader.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

using namespace platform;

namespace quorvex::tests::ButtonTest {

namespace {

// A popup whose close button hides its badge through a listener stored in the template.
const char* popupTemplate = R"({
  "kind": "prefab", "name": "Popup",
  "root": {"name": "Popup", "rect": {}, "children": [
    {"name": "Close", "rect": {}, "components": [
      {"type": "Button", "onClick": [{"target": {"$ref": "badge"}, "method": "SetActive", "argument": false}]}]},
    {"name": "Badge", "id": "badge", "rect": {}}]}
})";

struct ButtonTest : ::testing::Test {
    Runtime runtime;
    // The "$ref" in the JSON names the badge by its id, although the badge comes after the button
    // in the list of children. The shared pointer keeps the template alive for the caller.
    std::shared_ptr<GameObject> LoadPopup() {
        FixtureContext context("popup.json");
        return FixtureReader::ReadPrefab(nlohmann::ordered_json::parse(popupTemplate), context);
    }
};

}  // namespace

TEST_F(ButtonTest, RemoveAllListenersKeepsTheTemplatesListeners) {
    // This local hides the JSON constant of the same name; from here on the name means the loaded
    // object.
    auto popupTemplate = LoadPopup();
    GameObject* popup = Instantiate(popupTemplate.get());
    auto* button = popup->transform()->Find("Close")->gameObject()->GetComponent<Button>();
    GameObject* badge = popup->transform()->Find("Badge")->gameObject();
    std::vector<std::string> calls;
    button->onClick.AddListener([&] { calls.push_back("first"); });
    // The text it records shows whether the badge was already hidden, and so whether the
    // template's listener ran before this one.
    const int second = button->onClick.AddListener([&] {
        calls.push_back(badge->activeSelf() ? "second saw the badge" : "second after the template's listener");
    });

    button->Press();
    EXPECT_FALSE(badge->activeSelf()) << "the copied listener targets the copy's badge";
    // The template's own badge stays active, as the reference was redirected to the copy when it
    // was instantiated.
    EXPECT_TRUE(popupTemplate->transform()->Find("Badge")->gameObject()->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second after the template's listener"}));

    EXPECT_TRUE(button->onClick.RemoveListener(second));
    // An id works once; removing it again reports false.
    EXPECT_FALSE(button->onClick.RemoveListener(second));
    button->onClick.RemoveAllListeners();
    // listenerCount() covers only listeners added by code; the template's listener is counted
    // separately and survives.
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    EXPECT_EQ(button->onClick.persistentListenerCount(), 1u);
    // The badge is shown again so that the next press can prove the template's listener still
    // runs.
    badge->SetActive(true);
    calls.clear();
    button->Press();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    auto* button = GameObject::Create("Retry", TransformKind::Rect)->AddComponent<Button>();
    int after = 0;
    // Added first, so the counter below moves only if the exception is caught around each listener
    // rather than around the whole call.
    button->onClick.AddListener([] { throw InvalidOperationException("listener failed"); });
    button->onClick.AddListener([&] { ++after; });
    button->Press();
    EXPECT_EQ(after, 1);
    // The log entry is the exception's type name, a colon and its message.
    EXPECT_EQ(capture.Conditions(LogType::Exception), (std::vector<std::string>{"InvalidOperationException: listener failed"}));
}

TEST_F(ButtonTest, ListenerAddedDuringAClickWaitsForTheNextOne) {
    auto* button = GameObject::Create("Next", TransformKind::Rect)->AddComponent<Button>();
    int late = 0;
    button->onClick.AddListener([&] { button->onClick.AddListener([&] { ++late; }); });
    button->Press();
    EXPECT_EQ(late, 0);
    button->Press();
    // The second press runs the one listener added by the first and adds another, which waits in
    // turn, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST_F(ButtonTest, ToggleNotifiesChangesButNotSilentSets) {
    auto* toggle = GameObject::Create("Music", TransformKind::Rect)->AddComponent<Toggle>();
    auto* mark = GameObject::Create("Check", TransformKind::Rect)->AddComponent<Image>();
    toggle->graphic = mark;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    toggle->SetIsOnSilently(false);
    // The toggle is already off, so setting the same value notifies no one.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->interactable = false;
    // The flag does not block changes made by code, so this is the second and last notification.
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "code may set a non-interactable toggle";
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    toggle->SetIsOnSilently(true);
    // A silent set skips the listeners but still updates the check mark.
    EXPECT_TRUE(mark->enabled());
}

}  // namespace quorvex::tests::ButtonTest
