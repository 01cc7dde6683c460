// Checks a content folder: every document reads and every name in it resolves. Prints one line
// per finding, "file: field: message", and exits with 1 when there is any.
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "HandledButtons.h"
#include "Tools/ContentCheck/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cerr << "usage: contentcheck CONTENT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "contentcheck: " << folder.string() << " is not a folder\n";
        return 2;
    }
    auto findings = quorvex::ContentCheck(folder).Run();
    for (auto& finding : quorvex::contentcheck::CheckHandledButtons(folder)) findings.push_back(std::move(finding));
    for (const auto& finding : findings) std::cout << finding.ToString() << "\n";
    std::cerr << "contentcheck: " << findings.size() << (findings.size() == 1 ? " finding" : " findings") << " in "
              << folder.string() << "\n";
    return findings.empty() ? 0 : 1;
}
