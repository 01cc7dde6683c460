#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/compat/FormatArg.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

// A text or localisation key shown on every label; with "Should Format" it waits for the values
// of its placeholders.
class TextComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(TextComponent)

public:
    TextComponent() = default;
    TextComponent(const TextComponent& other)
        : DynamicComponent(other),
          _text(other._text),
          _localize(other._localize),
          _format(other._format),
          _textLabels(other._textLabels) {}

    void Apply();
    // The text is a composite format filled with the values in order. Formats come from remote
    // localisation: a bad one is reported and the unformatted text shown.
    void ApplyWithFormat(std::span<const platform::FormatArg> args);
    void ApplyWithFormat(std::initializer_list<platform::FormatArg> args) {
        ApplyWithFormat(std::span<const platform::FormatArg>(args.begin(), args.size()));
    }

    static void DescribeFields(platform::Fields<TextComponent>& fields);

    StringProperty _text;
    BooleanProperty _localize;
    BooleanProperty _format;
    std::vector<platform::ObjectRef<platform::TextLabel>> _textLabels;

protected:
    void OnResolve() override;
    void OnEnable() override;

private:
    std::string Content();
    void Show(const std::string& text);

    bool _isActive = false;
    bool _isLocalized = false;
    std::string _content;
    bool _shouldFormat = false;
};

}  // namespace quorvex
