#include "Utils/AppVersionExtension.h"
#include "Utils/StringExtension.h"

#include <algorithm>
#include <cctype>

namespace quorvex {
namespace {

}  // namespace

std::string AppVersionExtension::GetFullVersion(const AppVersion& v) { return v.version + "." + v.build; }

std::string AppVersionExtension::GetFullVersionWithAppendix(const AppVersion& v) {
    auto full = GetFullVersion(v);
    if (!StringExtension::IsBlank(v.appendix)) full += v.appendix;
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
