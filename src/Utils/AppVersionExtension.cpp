#include "Utils/AppVersionExtension.h"

#include <algorithm>
#include <cctype>

namespace quorvex {
namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::string AppVersionExtension::GetFullVersion(const AppVersion& v) { return v.version + "." + v.build; }

std::string AppVersionExtension::GetFullVersionWithAppendix(const AppVersion& v) {
    auto full = GetFullVersion(v);
    if (!IsBlank(v.appendix)) full += v.appendix;
    return full;
}

std::string AppVersionExtension::GetGlobalVersion(const AppVersion& v) { return v.version.substr(0, v.version.find('.')); }

std::string AppVersionExtension::GetLocalVersion(const AppVersion& v) {
    auto first = v.version.find('.');
    if (first == std::string::npos) return "0";
    auto second = v.version.find('.', first + 1);
    return v.version.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace quorvex
