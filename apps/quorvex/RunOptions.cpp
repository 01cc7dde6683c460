/*
 * Turns the command line into an Options value, or into the exit status to end with. One pass over
 * the arguments checks and stores each option as it comes, handing those it does not know itself
 * to the developer option and input script commands, which take their own arguments. Rules that
 * involve two options wait until the pass is over, so the order they were typed in does not
 * matter. Complaints go to standard error with status 2, while the help asked for goes to standard
 * output with status 0.
 */
#include "RunOptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DevOption.h"
#include "InputScriptCommand.h"

namespace quorvex::runner {

namespace fs = std::filesystem;

namespace {

// Shared by the complaint and the full help, so the two cannot drift apart.
constexpr const char* UsageText =
    "usage: quorvex [--data DIR] [--content DIR] [--offline] [--days N] [--frames N] [--seed N] [--paced]\n"
    "               [--no-autoplay] [--input-script FILE] [--dev-option NAME[=VALUE]]... [--dev-options]\n"
    "       quorvex [--content DIR] --print-scene NAME\n";

void Usage() { std::fputs(UsageText, stderr); }

// --help: the usage and what every option does, on standard output.
void Help() {
    std::fputs(UsageText, stdout);
    std::fputs(
        "\n"
        "Boots the game headless and, unless told otherwise, plays days of it with a seeded autoplay on a\n"
        "fresh temporary profile (removed at the end). Standard output is the game's; measured lines\n"
        "(speed, resident size) and the engine log's warnings and errors go to standard error. SIGINT\n"
        "or SIGTERM ends the run at the next frame, as a close of the app does.\n"
        "\n"
        "  --data DIR           play on the profile in DIR (created when missing); its caches lie in the\n"
        "                       cache folder ($XDG_CACHE_HOME, else ~/.cache) under a key of DIR's path;\n"
        "                       a run cut off there carries on where it stopped\n"
        "  --content DIR        the game's content (default: the first content/ above the executable or\n"
        "                       the working folder, else the source tree's the build came from)\n"
        "  --days N             play N days of four starts each (1 to 3650; default 1); autoplay only\n"
        "  --seed N             seed of the game's and the autoplay's random draws (default 1)\n"
        "  --frames N           at most N frames of each start after its start-up (0 to 100000000;\n"
        "                       default 600 without autoplay, two and a half hours of game time with it)\n"
        "  --paced              pace every frame in real time (default: as fast as the machine runs)\n"
        "  --offline            no connection: each start ends on the no-connection screen\n"
        "  --no-autoplay        only boot: nobody taps, so a first start waits on the terms screen;\n"
        "                       without --data the profile is quorvex/ under $XDG_DATA_HOME (else\n"
        "                       ~/.local/share)\n"
        "  --input-script FILE  play back recorded input from FILE instead of the autoplay\n"
        "  --dev-option NAME[=VALUE]\n"
        "                       press a developer panel button or set a value (repeatable; debug builds)\n"
        "  --dev-options        list the developer panel's options and stop (debug builds)\n"
        "  --print-scene NAME   print a scene of content/Scenes/ and stop (with --content alone)\n"
        "  --help, -h           this text\n"
        "\n"
        "Exit status: 0 when played; 1 when the app ends in its error state; 2 for a bad option, content\n"
        "that does not read or a data folder in use; 128 + the signal's number when stopped by one.\n",
        stdout);
}

}  // namespace

// An empty result means go on; 0 is a real status that ends the run, so callers must test for
// presence, not for a nonzero value. On an early return the options seen so far are already
// stored. A repeated option overwrites its earlier value.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    // What --print-scene does not use, as given: it refuses them rather than ignore them.
    std::vector<std::string> notForScene;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Values never reach this test, because each branch steps past its own: "--seed 5
        // --print-scene Hub" notes only --seed.
        if (arg != "--print-scene" && arg != "--content" && arg != "--help" && arg != "-h" && arg.starts_with("--"))
            notForScene.push_back(arg);
        // An option that takes a value and is last has none.
        const bool takesValue = arg == "--frames" || arg == "--days" || arg == "--seed" || arg == "--print-scene" ||
                                arg == "--data" || arg == "--content";
        // This guards every argv[++i] below; an option added there that takes a value must be
        // named in takesValue too.
        if (takesValue && i + 1 >= argc) {
            std::fprintf(stderr, "quorvex: %s takes a value\n", arg.c_str());
            Usage();
            return 2;
        }
        if (arg == "--frames") {
            char* end = nullptr;
            const char* text = argv[++i];
            long value = std::strtol(text, &end, 10);
            // No digits leave end at text, and trailing characters as in "12x" leave it short of
            // the terminator. A number too big for long comes back clamped to the type's limit,
            // which the range refuses as well, so the cast below loses nothing.
            if (end == text || *end != '\0' || value < 0 || value > 100000000) {
                std::fprintf(stderr, "quorvex: --frames takes a whole number from 0 to 100000000\n");
                return 2;
            }
            options.frames = static_cast<int>(value);
        } else if (arg == "--days") {
            char* end = nullptr;
            const char* text = argv[++i];
            long value = std::strtol(text, &end, 10);
            if (end == text || *end != '\0' || value < 1 || value > 3650) {
                std::fprintf(stderr, "quorvex: --days takes a whole number from 1 to 3650\n");
                return 2;
            }
            options.days = static_cast<int>(value);
        } else if (arg == "--no-autoplay") {
            options.autoplay = false;
        } else if (arg == "--seed") {
            // Fixes the global generator so two runs, or two machines, draw the same numbers.
            const char* text = argv[++i];
            char* end = nullptr;
            long long value = std::strtoll(text, &end, 10);
            // Parsed as long long because long has 32 bits on some platforms: there 99999999999
            // would be clamped to INT32_MAX and pass as a valid seed.
            if (end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
                std::fprintf(stderr, "quorvex: --seed takes a whole number from %d to %d\n", INT32_MIN, INT32_MAX);
                return 2;
            }
            options.seed = static_cast<int32_t>(value);
        } else if (arg == "--print-scene") {
            options.printScene = argv[++i];
        } else if (arg == "--data" || arg == "--content") {
            // Made absolute at once, against the working folder of this moment: "saves" given in
            // /tmp becomes /tmp/saves.
            const std::string folder = argv[++i];
            if (folder.empty()) {
                std::fprintf(stderr, "quorvex: %s takes a folder, not an empty name\n", arg.c_str());
                return 2;
            }
            (arg == "--data" ? options.dataFolder : options.contentFolder) = fs::absolute(folder);
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--paced") {
            options.paced = true;
        } else if (quorvex::DevOptionCommand::Consume(i, argc, argv)) {
        } else if (quorvex::InputScriptCommand::Consume(i, argc, argv)) {
            // Recorded input plays alone.
            options.autoplay = false;
        } else if (arg == "--help" || arg == "-h") {
            // Ends the pass here, so what follows is not looked at: "--help --days 0" ends with 0,
            // "--days 0 --help" with 2.
            Help();
            return 0;
        } else {
            std::fprintf(stderr, "quorvex: unknown argument '%s'\n", arg.c_str());
            Usage();
            return 2;
        }
    }
    if (options.printScene && !notForScene.empty()) {
        std::fprintf(stderr, "quorvex: --print-scene only prints a scene; it cannot go with %s\n",
                     notForScene.front().c_str());
        return 2;
    }
    // Asks whether --days was given, not its value: even "--days 1", the default, is refused
    // without the autoplay. An input script has switched the autoplay off by now, wherever it
    // stood.
    if (options.days && !options.autoplay) {
        std::fprintf(stderr,
                     "quorvex: --days plays with the autoplay; it cannot go with --no-autoplay or --input-script\n");
        return 2;
    }
    // Run after the pass, when both commands have taken all their arguments; a zero status counts
    // as false and lets the parsing go on.
    if (int status = quorvex::DevOptionCommand::Check()) return status;
    if (int status = quorvex::InputScriptCommand::Check()) return status;
    return std::nullopt;
}

}  // namespace quorvex::runner
