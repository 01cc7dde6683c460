#pragma once

#include <filesystem>
#include <string>

#include <stdlib.h>

// A folder of one input's own, gone when the input is done: libFuzzer ends without running exit
// handlers. Memory-backed when there is such a folder, as the stores sync every write.
struct ScratchFolder {
    std::filesystem::path folder;
    explicit ScratchFolder(const std::string& kind) {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / ("quorvex-fuzz-" + kind + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        folder = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(folder); }
};
