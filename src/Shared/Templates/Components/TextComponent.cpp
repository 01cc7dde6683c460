/*
 * Resolves a text component's settings into plain cached values and writes the finished text to
 * its labels. Plain text goes out by itself, on resolve or on enable, whichever finds the object
 * active with values ready. Formatted text appears only when a caller passes the values to
 * ApplyWithFormat. Both paths build the text through Content and write it through Show.
 */
#include "Shared/Templates/Components/TextComponent.h"

#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"
#include "Shared/Templates/Providers/ITemplateLocalizationProvider.h"
#include "Utils/LocXFormatter.h"

namespace quorvex {

void TextComponent::OnResolve() {
    _content = _text.Get();
    _isLocalized = _localize.Get();
    _isActive = _isEnabled.Get();
    _shouldFormat = _format.Get();
    // An inactive object is skipped here; OnEnable applies the cached text once it is switched on.
    if ((gameObject()->activeInHierarchy() || isActiveAndEnabled()) && !_shouldFormat) Apply();
}

void TextComponent::OnEnable() {
    // Before the first resolve _isActive is still false, so Apply returns and leaves the labels as
    // they were.
    if (!_shouldFormat) Apply();
}

std::string TextComponent::Content() {
    // The localization provider is required only for localized text, so literal text works without
    // one.
    return _isLocalized ? Require(providers().localizationProvider).GetLocalized(_content) : _content;
}

void TextComponent::Show(const std::string& text) {
    for (const auto& reference : _textLabels) {
        if (platform::TextLabel* label = reference.Get()) label->SetText(text);
    }
}

void TextComponent::Apply() {
    if (!_isActive) return;
    Show(Content());
}

void TextComponent::ApplyWithFormat(std::span<const platform::FormatArg> args) {
    if (!_isActive) return;
    Show(LocXFormatter::FormatList("Text " + GetId(), Content(), args));
}

void TextComponent::DescribeTemplateFields(TemplateFields<TextComponent>& fields) {
    fields.Add(TemplateConstants::COMPONENT_FIELD_TEXT_KEY, &TextComponent::_text)
        .Add(TemplateConstants::COMPONENT_FIELD_TEXT_LOCALIZED, &TextComponent::_localize)
        .Add(TemplateConstants::COMPONENT_FIELD_TEXT_FORMATTED, &TextComponent::_format)
        .Inherit<DynamicComponent>();
}

void TextComponent::DescribeFields(platform::Fields<TextComponent>& fields) {
    fields.Inherit<DynamicComponent>()
        .Add("_text", &TextComponent::_text)
        .Add("_localize", &TextComponent::_localize)
        .Add("_format", &TextComponent::_format)
        .Add("_textLabels", &TextComponent::_textLabels);
}

PLATFORM_REGISTER_TYPE(TextComponent)

}  // namespace quorvex
