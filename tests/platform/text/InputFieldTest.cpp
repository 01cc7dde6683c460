/*
 * Checks how an input field filters text and when it reports changes and the end of editing. Typed
 * characters pass the validator and the length limit before they are stored and announced; focus
 * is driven through the EventSystem, whose clicks and taps are followed by runtime steps.
 */
#include "platform/text/InputField.h"

#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"
#include "support/UiScene.h"

using namespace platform;

namespace quorvex::tests::InputFieldTest {

namespace {

// Works on whole code points, so the accented letter is one comparison although it takes two bytes
// in UTF-8.
bool LetterDigitOrPunctuation(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ' || c == U'-' ||
           c == U'_' || c == U'.' || c == U'\u00E9';
}

}  // namespace

TEST(InputField, ValidatorAndCharacterLimitFilterTypedCharacters) {
    Runtime runtime;
    auto* field = GameObject::Create("Name", TransformKind::Rect)->AddComponent<InputField>();
    field->characterLimit = 13;
    // Returning U'\0' drops the character; another value is what gets inserted.
    field->onValidateInput = [](const std::string&, int32_t, char32_t c) { return LetterDigitOrPunctuation(c) ? c : U'\0'; };
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });

    field->Type("Al!i");
    EXPECT_EQ(field->text(), "Ali");
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "Al", "Ali"})) << "a refused character notifies no one";
    field->Type("ce-caf\xC3\xA9_99.xyz");
    // "Ali" holds 3 characters and "ce-café_99" adds 10, which reaches the limit of 13, so ".xyz"
    // is dropped although the validator would accept it.
    EXPECT_EQ(field->text(), "Alice-caf\xC3\xA9_99") << "13 characters, the accented letter counting once";
    // The limit also cuts text set from code, here from 16 characters to 13.
    field->SetText("0123456789abcdef");
    EXPECT_EQ(field->text(), "0123456789abc");
}

TEST(InputField, EndEditFiresOnceWhenFocusLeaves) {
    Runtime runtime;
    auto* canvas = support::MakeCanvas("Canvas");
    auto* object = support::MakeElement("NameField", canvas->gameObject());
    auto* field = object->AddComponent<InputField>();
    auto* label = support::MakeElement("Text", object)->AddComponent<TextLabel>();
    field->textComponent = label;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });

    EventSystem::Click(object);
    runtime.Step();
    runtime.Step();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), object);
    field->Type("Zed");
    // The label follows the typing at once, without a step.
    EXPECT_EQ(label->text(), "Zed");
    EventSystem::Tap({5, 5});
    runtime.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zed"}));
    // The field has already lost focus, so deactivating it again must not report a second end.
    field->DeactivateInputField();
    EXPECT_EQ(ended.size(), 1u);

    // Typing does not depend on a click, as the first test shows, so it is this flag that refuses
    // the character.
    field->interactable = false;
    field->Type("x");
    EXPECT_EQ(field->text(), "Zed");
}

}  // namespace quorvex::tests::InputFieldTest
