#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DevOption.h"
#include "InputScriptCommand.h"
#include "platform/compat/Random.h"
#include "platform/runtime/Runtime.h"

int PrintScene(const std::string& name);

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: quorvex [--frames N] [--seed N] [--paced] [--input-script FILE] [--dev-option NAME[=VALUE]]...\n"
                 "               [--dev-options]\n"
                 "       quorvex --print-scene NAME\n");
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    bool paced = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 100000000) {
                std::fprintf(stderr, "quorvex: --frames takes a whole number from 0 to 100000000\n");
                return 2;
            }
            frames = static_cast<int>(value);
        } else if (arg == "--seed" && i + 1 < argc) {
            // Fixes the global generator so two runs, or two machines, draw the same numbers.
            const char* text = argv[++i];
            char* end = nullptr;
            long long value = std::strtoll(text, &end, 10);
            if (end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
                std::fprintf(stderr, "quorvex: --seed takes a whole number from %d to %d\n", INT32_MIN, INT32_MAX);
                return 2;
            }
            platform::Random::InitState(static_cast<int32_t>(value));
        } else if (arg == "--print-scene" && i + 1 < argc) {
            return PrintScene(argv[++i]);
        } else if (arg == "--paced") {
            paced = true;
        } else if (quorvex::DevOptionCommand::Consume(i, argc, argv)) {
        } else if (quorvex::InputScriptCommand::Consume(i, argc, argv)) {
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "quorvex: unknown argument '%s'\n", arg.c_str());
            Usage();
            return 2;
        }
    }

    platform::Runtime runtime;
    if (int status = quorvex::DevOptionCommand::Apply(runtime)) return status;
    if (int status = quorvex::InputScriptCommand::Apply(runtime)) return status;
    if (paced) runtime.RunPaced(frames);
    else
        for (int i = 0; i < frames; ++i) runtime.Step(1.0 / runtime.targetFrameRate);
    std::printf("frames: %d\nsimulated time: %.3f s\n", runtime.frameCount(), static_cast<double>(runtime.time()));
    return 0;
}
