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
#include "platform/assets/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// A content folder of one input's own that sees the repository's resources and settings.
struct Scratch : ScratchFolder {
    Scratch() : ScratchFolder("content") {
        static const fs::path repository = fs::path(__FILE__).parent_path().parent_path() / "content";
        fs::create_directory_symlink(repository / "Resources", folder / "Resources");
        fs::create_directory_symlink(repository / "Settings", folder / "Settings");
        fs::create_directory(folder / "Scenes");
    }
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
