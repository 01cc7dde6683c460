// The remote-configuration document comes from the network: whatever it holds, a game playing on
// it must neither crash nor end in its error state. Each input is the document the loopback
// remote-configuration service answers with; the runner plays a shortened day on a copy of a
// profile past the tutorials, so the hub and a level run a few hundred frames on it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Runner.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

int Play(const fs::path& content, const fs::path& data, int frames) {
    std::vector<std::string> args{"quorvex", "--content", content.string(), "--data", data.string(), "--frames", std::to_string(frames),
                                  "--seed", "1", "--days", "1"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return quorvex::runner::Main(static_cast<int>(args.size()), argv.data());
}

struct World {
    ScratchFolder scratch{"remote-document"};
    fs::path content = scratch.folder / "content";
    fs::path profile = scratch.folder / "profile";
    fs::path document = content / "remoteconfig" / "default.json";

    fs::path caches = scratch.folder / "cache";

    World() {
        // The runner's own lines would cost more than the game.
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
        // The configuration caches sit beside each data folder, under the scratch folder.
        setenv("XDG_CACHE_HOME", caches.c_str(), 1);
        fs::path shipped = fs::path(__FILE__).parent_path().parent_path() / "content";
        if (const char* given = std::getenv("QUORVEX_CONTENT")) shipped = given;
        fs::copy(shipped, content, fs::copy_options::recursive);
        // One day on the shipped document takes the profile past the tutorials.
        if (Play(content, profile, 20000) != 0) std::abort();
        fs::remove(profile / "autoplay-plan.txt");
    }
};

World& TheWorld() {
    static World world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& world = TheWorld();
    {
        std::ofstream out(world.document, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ScratchFolder run("remote-document-run");
    fs::copy(world.profile, run.folder / "data", fs::copy_options::recursive);
    // Each input starts from the caches the shipped day left, not from the last input's.
    const fs::path cache = world.caches / "data";
    fs::remove_all(cache);
    if (fs::exists(world.caches / "profile")) fs::copy(world.caches / "profile", cache, fs::copy_options::recursive);
    // Status 1 is the error state; 2 a content file the runner refuses before the game starts.
    const int status = Play(world.content, run.folder / "data", 300);
    fs::remove_all(cache);
    if (status == 1) std::abort();
    return 0;
}
