#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Exceptions.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Resource/Parsing/ResourceStringTokenizer.h"
#include "Resource/Parsing/ResourcesLanguage.h"

using namespace quorvex;

namespace {

// On ASCII text every character is one position, so the one-pass tokenizer must agree with a
// plain scan of the cleaned text.
void CheckTokensMatchCleanedText(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return;
    }
    const std::string cleaned = ResourceStringTokenizer::CleanupString(text, ResourcesLanguage::DELIMITERS, " ");
    TokenQueue expected;
    std::string current;
    for (size_t i = 0; i < cleaned.size(); ++i) {
        if (cleaned[i] != ' ') {
            current += cleaned[i];
        } else if (!current.empty()) {
            expected.push_back(ResourceStringTokenizer::GetTokenFromString(current, static_cast<int32_t>(i + 1)));
            current.clear();
        }
    }
    if (ResourceStringTokenizer().GetTokens(text) != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTokensMatchCleanedText(text);
    try {
        ResourceStringParser().Parse(text);
    } catch (const platform::ArgumentException& e) {
        if (e.Message().rfind("[ResourceStringParser] ", 0) != 0) std::abort();
    } catch (const platform::KeyNotFoundException&) {
        // A random-group entry naming gear, gearweight, allowance or random_group.
    }
    return 0;
}
