// Content documents (asset documents and scenes) are read from the content folder and from
// bundles: any bytes must either read or fail with InvalidDataException naming where, without a
// crash or a leak; a scene that reads must also load and run a frame.
//
// The document is read as "Fuzz" from a content folder of its own that shares the repository's
// resources and layer names, so "$resource" references resolve as in the app.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/assets/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

// A content folder of one input's own, gone when the input is done: libFuzzer ends without
// running exit handlers. Memory-backed when there is such a folder.
struct Scratch {
    fs::path folder;
    Scratch() {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "quorvex-fuzz-content-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        folder = pattern;
        static const fs::path repository = fs::path(__FILE__).parent_path().parent_path() / "content";
        fs::create_directory_symlink(repository / "Resources", folder / "Resources");
        fs::create_directory_symlink(repository / "Settings", folder / "Settings");
        fs::create_directory(folder / "Scenes");
    }
    ~Scratch() { fs::remove_all(folder); }
};

// Failures name the document first, then the part of it being read.
bool NamesTheDocument(const std::string& message, const std::string& document) {
    return message.rfind(document + ": ", 0) == 0 || message.rfind(document + " > ", 0) == 0;
}

void Write(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)quiet;
    const Scratch scratch;
    Write(scratch.folder / "Fuzz.json", data, size);
    Write(scratch.folder / "Scenes" / "Fuzz.json", data, size);

    platform::Runtime runtime;
    auto& content = platform::ContentAssets::Current();
    content.SetRoot(scratch.folder);
    try {
        (void)content.LoadObject("Fuzz");
    } catch (const platform::InvalidDataException& e) {
        if (!NamesTheDocument(e.Message(), "Fuzz")) __builtin_trap();
    }
    try {
        platform::SceneLoader::Current().LoadSceneNow("Fuzz");
    } catch (const platform::InvalidDataException& e) {
        if (!NamesTheDocument(e.Message(), "Scenes/Fuzz")) __builtin_trap();
        return 0;
    }
    runtime.Step();
    return 0;
}
