#pragma once

#include <filesystem>
#include <stdexcept>

namespace support {

// The repository's content folder, found above this header's own source path.
inline std::filesystem::path RepoContentFolder() {
    for (auto at = std::filesystem::path(__FILE__).parent_path(); !at.empty(); at = at.parent_path()) {
        if (std::filesystem::is_directory(at / "content")) return at / "content";
        if (at == at.parent_path()) break;
    }
    throw std::runtime_error("no content folder above " __FILE__);
}

}  // namespace support
