/*
 * Edits a UTF-8 string by whole characters: it is decoded to UTF-32, changed there and encoded
 * back. An edit stores the text, refreshes the label and placeholder through Show, and then
 * notifies listeners. Clicking, selecting or typing gives focus, which Backspace and Submit
 * require; losing it fires onEndEdit.
 */
#include "platform/text/InputField.h"

#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/ContentEnums.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t at = 0; at < text.size();) out += RichTextParser::DecodeUtf8(text, at);
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out += RichTextParser::EncodeUtf8(c);
    return out;
}

}  // namespace

// The focus state is left out, so a copy of a field being edited starts unfocused.
InputField::InputField(const InputField& other)
    : Selectable(other), characterLimit(other.characterLimit), contentType(other.contentType), onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit), onSubmit(other.onSubmit), textComponent(other.textComponent), placeholder(other.placeholder),
      _text(other._text) {}

void InputField::SetTextWithoutNotify(std::string text) {
    std::u32string chars = Decode(text);
    // The limit counts code points, not bytes: with a limit of 3, the five bytes of "añbc" become
    // the four bytes of "añb".
    if (characterLimit > 0 && chars.size() > static_cast<size_t>(characterLimit)) {
        chars.resize(static_cast<size_t>(characterLimit));
        text = Encode(chars);
    }
    _text = std::move(text);
    Show();
}

void InputField::SetText(std::string text) {
    // The old text is saved first and compared after the cut, so input that shortens to the
    // present text notifies nobody.
    const std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::Show() {
    if (TextLabel* label = textComponent.Get()) label->SetText(_text);
    if (Graphic* hint = placeholder.Get()) hint->gameObject()->SetActive(_text.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Focus is cleared before the event, so a listener that deactivates the field again does not
    // fire onEndEdit twice.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::Type(std::string_view utf8) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!_focused) ActivateInputField();
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = RichTextParser::DecodeUtf8(utf8, at);
        // The text is decoded afresh for each character, since an onValueChanged listener may have
        // replaced it in the previous round.
        std::u32string chars = Decode(_text);
        // A full field drops the rest of the input too, not just this character.
        if (characterLimit > 0 && chars.size() >= static_cast<size_t>(characterLimit)) return;
        if (onValidateInput) c = onValidateInput(_text, static_cast<int32_t>(chars.size()), c);
        if (c == 0) continue;
        _text += RichTextParser::EncodeUtf8(c);
        Show();
        onValueChanged.Invoke(_text);
    }
}

void InputField::Backspace() {
    if (!_focused) return;
    std::u32string chars = Decode(_text);
    if (chars.empty()) return;
    // Removes one code point, so a combining accent goes before the letter it sits on.
    chars.pop_back();
    _text = Encode(chars);
    Show();
    onValueChanged.Invoke(_text);
}

void InputField::Submit() {
    if (!_focused) return;
    // Listeners get onSubmit first, then onEndEdit from the deactivation.
    onSubmit.Invoke(_text);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

// The copy constructor fills _text without touching the label, so the first display has to be made
// here.
void InputField::OnCreate() { Show(); }

void InputField::OnUpdate() {
    if (!_focused) return;
    // With both keys down in one update, the deletion comes first and the shortened text is
    // submitted.
    if (Input::KeyDown(KeyCode::Backspace)) Backspace();
    if (Input::KeyDown(KeyCode::Return)) Submit();
}

void InputField::DescribeFields(Fields<InputField>& fields) {
    fields.Add("interactable", &InputField::interactable)
        .Add("text", &InputField::_text)
        .Add("characterLimit", &InputField::characterLimit)
        .Add("contentType", &InputField::contentType)
        .Add("textComponent", &InputField::textComponent)
        .Add("placeholder", &InputField::placeholder)
        .Add("onValueChanged", &InputField::onValueChanged)
        .Add("onEndEdit", &InputField::onEndEdit)
        .Add("onSubmit", &InputField::onSubmit);
}

static_assert(DescribedRecord<InputField>, "described fields must be public");
PLATFORM_REGISTER_TYPE(InputField)

}  // namespace platform
