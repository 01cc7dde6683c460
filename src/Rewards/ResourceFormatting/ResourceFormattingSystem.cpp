/*
 * Turns amounts into display text, either with all digits grouped or shortened with a suffix.
 * Format is the one path, used by both request handlers: it picks one of two helpers, each of
 * which returns the text and its suffix apart, and joins the two. The separators and suffixes come
 * from the localization handler through Texts. Shortening cuts digits off and never rounds up.
 */
#include "Rewards/ResourceFormatting/ResourceFormattingSystem.h"

#include <algorithm>
#include <cctype>

#include "Constants/ResourceFormatting.h"
#include "platform/compat/Text.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// Unicode white space, so that a no-break space (U+00A0, U+202F) counts as one.
bool IsNullOrWhiteSpace(const std::string& text) { return platform::Text::Trim(text).empty(); }

// The digits in groups of three from the right; a sign stays in front of the first group.
std::string Grouped(int64_t amount, const std::string& separator) {
    // Working on the printed digits avoids negating the amount, which would overflow for the
    // smallest int64_t. For -1234567, start is 1 and count 7, so separators go in at i = 1 and i =
    // 4, giving -1,234,567 with a comma.
    const std::string digits = std::to_string(amount);
    const size_t start = amount < 0 ? 1 : 0;
    const size_t count = digits.size() - start;
    std::string text = digits.substr(0, start);
    text.reserve(digits.size() + (count / 3) * separator.size());
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) text += separator;
        text += digits[start + i];
    }
    return text;
}

// The part must not be empty: find would match it at the same place each time and the loop would
// not end.
void RemoveAll(std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

void ResourceFormattingSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<ResourceFormattingSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<ResourceFormattingSystem>(r.Resolve<LocalizationHandler>());
           })
        .As<IResourceFormattingSystem, platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>,
            platform::IRequestHandler<ResourceRangeFormatRequest, ResourceRangeFormatResponse>>();
}

std::string ResourceFormattingSystem::Format(ResourceType type, int64_t value, bool withPrefix, ResourceFormatType formatType) {
    auto [text, suffix] = formatType == ResourceFormatType::NoContraction ? FormatWithoutContraction(value)
                                                                          : FormatWithContraction(value, formatType);
    std::string result = std::move(text) + suffix;
    if (withPrefix) result = GetPrefixForResource(type) + result;
    return result;
}

ResourceFormatResponse ResourceFormattingSystem::Invoke(const ResourceFormatRequest& request) {
    return {Format(request.type, request.amount, request.withPrefix, request.formatType)};
}

// Each end is shortened on its own, so the two can carry different suffixes: with "." and "K" as
// texts, Shortest turns 950 and 1500 into 950-1.5K.
ResourceRangeFormatResponse ResourceFormattingSystem::Invoke(const ResourceRangeFormatRequest& request) {
    return {Format(request.type, request.min, false, request.formatType) + "-" +
            Format(request.type, request.max, false, request.formatType)};
}

std::pair<std::string, std::string> ResourceFormattingSystem::FormatWithoutContraction(int64_t amount) {
    const auto texts = Texts({ResourceFormatting::THOUSAND_SEPARATOR_KEY});
    return {Grouped(amount, texts[0]), ""};
}

ResourceFormattingSystem::Contraction ResourceFormattingSystem::GetSuffixDividerDecimal(int64_t amount,
                                                                                       ResourceFormatType formatType) {
    const auto suffixes = Texts({ResourceFormatting::SHORT_THOUSAND_KEY, ResourceFormatting::SHORT_MILLION_KEY,
                                 ResourceFormatting::SHORT_BILLION_KEY});
    // Tested from the largest down, since a billion also passes the lower tests. A negative amount
    // passes none and keeps divider 1, so it is not shortened.
    if (amount >= 1'000'000'000) return {suffixes[2], 1'000'000'000, 2};
    if (amount >= 1'000'000) return {suffixes[1], 1'000'000, 2};
    if (amount >= 1'000) {
        if (formatType == ResourceFormatType::Shortest) return {suffixes[0], 1'000, 2};
        // Divider 1000 without suffix or decimals makes FormatWithContraction write the thousands
        // out, so only Shortest shortens amounts below a million.
        return {"", 1'000, 0};
    }
    return {"", 1, 0};
}

std::pair<std::string, std::string> ResourceFormattingSystem::FormatWithContraction(int64_t amount,
                                                                                    ResourceFormatType formatType) {
    // In this format 9,999,999 is still written in full, while 10,000,000 becomes 10 with the
    // million suffix.
    if (formatType == ResourceFormatType::FormatUnder10M && amount <= 9'999'999) return FormatWithoutContraction(amount);

    const auto separators = Texts({ResourceFormatting::DECIMAL_SEPARATOR_KEY, ResourceFormatting::THOUSAND_SEPARATOR_KEY});
    const std::string& decimalSeparator = separators[0];
    const std::string& thousandSeparator = separators[1];
    auto [suffix, divider, decimals] = GetSuffixDividerDecimal(amount, formatType);

    const int64_t whole = amount / divider;
    if (divider > 1) {
        // For 1,250,000 the remainder is 250,000, whose first two digits give the fraction 25. For
        // 1,050,000 it is 50,000, one digit short, so no fraction is shown.
        const int64_t remainder = amount % divider;
        // Only a remainder of as many digits as the divider has zeros starts with the tenths.
        if (remainder > 0 && remainder * 10 >= divider && decimals > 0) {
            // Cutting keeps 1,999,999 at 1.99 million instead of 2. The first digit is not zero
            // here, so stripping trailing zeros leaves at least one digit.
            std::string fraction = std::to_string(remainder).substr(0, static_cast<size_t>(decimals));
            while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
            suffix = decimalSeparator + fraction + suffix;
        }
    }

    std::string text = std::to_string(whole);
    if (formatType != ResourceFormatType::Shortest && divider == 1'000) {
        std::string thousands = std::to_string(amount % 1'000);
        // Puts back the zeros that to_string drops: 12,005 leaves 5, which must read 005.
        thousands.insert(0, 3 - thousands.size(), '0');
        text += thousandSeparator + thousands;
        // Texts gives an empty separator for a missing key, and RemoveAll must not get one.
        if (!IsNullOrWhiteSpace(decimalSeparator)) RemoveAll(text, decimalSeparator);
    }
    return {std::move(text), std::move(suffix)};
}

std::string ResourceFormattingSystem::GetPrefixForResource(ResourceType) { return {}; }

std::vector<std::string> ResourceFormattingSystem::Texts(std::vector<std::string> keys) {
    const auto answer = _localizationHandler->Invoke(LocalizedBatchRequest{keys});
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const auto& key : keys) {
        const auto found = answer.results.find(key);
        // A missing key still takes its place in the list, because callers read the texts by fixed
        // index.
        texts.push_back(found == answer.results.end() ? std::string() : found->second);
    }
    return texts;
}

}  // namespace quorvex
