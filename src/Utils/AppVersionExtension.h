#pragma once

#include <string>

#include "Data/AppVersion.h"

namespace quorvex {

struct AppVersionExtension {
    // "{version}.{build}"
    static std::string GetFullVersion(const AppVersion& v);
    // The full version followed directly by the appendix, unless the appendix is blank.
    static std::string GetFullVersionWithAppendix(const AppVersion& v);
    // The part before the first full stop.
    static std::string GetGlobalVersion(const AppVersion& v);
    // The second full-stop-separated part; "0" when there is none.
    static std::string GetLocalVersion(const AppVersion& v);
    static std::string GetVersionWithoutBuildNumber(const AppVersion& v) { return v.version; }
    static std::string GetShortVersion(const AppVersion& v) { return v.version; }
};

}  // namespace quorvex
