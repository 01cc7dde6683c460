#pragma once

#include <string>

namespace quorvex {

// One reference of the content that does not resolve, or one document that does not read.
struct ContentFinding {
    // Relative to the content folder ("Resources/Level/ChapterConfiguration.json").
    std::string file;
    // Where in the document ("chapterWaves[0].enemyGroups[1].enemyIds.keys[0]"); empty when the
    // whole document is at fault.
    std::string field;
    std::string message;

    // "file: field: message", or "file: message" without a field.
    std::string ToString() const { return file + ": " + (field.empty() ? "" : field + ": ") + message; }
    bool operator==(const ContentFinding&) const = default;
    auto operator<=>(const ContentFinding&) const = default;
};

}  // namespace quorvex
