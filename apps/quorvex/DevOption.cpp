#include "DevOption.h"

#include <cstdio>
#include <memory>

#include "platform/Exceptions.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/runtime/Runtime.h"

namespace quorvex {
namespace {

// The runner's own page: what the runner itself can change, before any app options exist.
std::shared_ptr<platform::OptionContainer> RunnerPage(platform::Runtime& runtime) {
    auto page = std::make_shared<platform::OptionContainer>("Runner");
    page->Add(platform::DevOption::Float("Runner", "TimeScale", [&runtime] { return runtime.timeScale(); },
                                         [&runtime](float value) { runtime.SetTimeScale(value); }));
    return page;
}

}  // namespace

std::vector<std::string>& DevOptionCommand::requests() {
    static std::vector<std::string> list;
    return list;
}

bool& DevOptionCommand::listRequested() {
    static bool list = false;
    return list;
}

bool DevOptionCommand::Consume(int& index, int argc, char** argv) {
    const std::string arg = argv[index];
    if (arg == "--dev-options") {
        listRequested() = true;
        return true;
    }
    if (arg != "--dev-option") return false;
    // A missing value is told by Check, with the other arguments' faults.
    if (index + 1 >= argc) {
        requests().push_back("");
        return true;
    }
    requests().push_back(argv[++index]);
    return true;
}

int DevOptionCommand::Check() {
    if (requests().empty() && !listRequested()) return 0;
    for (const auto& request : requests()) {
        if (request.empty() || request.front() == '=') {
            std::fprintf(stderr, "quorvex: --dev-option takes NAME or NAME=VALUE\n");
            return 2;
        }
    }
    if (!platform::DeveloperPanel::Instance()) {
        std::fprintf(stderr, "quorvex: the developer panel exists only in debug builds; run scripts/run --debug\n");
        return 2;
    }
    return 0;
}

bool DevOptionCommand::Requested() { return !requests().empty() || listRequested(); }

int DevOptionCommand::Probe(platform::Runtime& runtime) {
    platform::DeveloperPanel* panel = platform::DeveloperPanel::Instance();
    panel->Init();
    auto page = RunnerPage(runtime);
    panel->AddOptionContainer(page);
    int status = 0;
    if (listRequested()) {
        for (const auto& entry : panel->List()) {
            std::printf("dev-option %s [%s] = %s\n", entry.Path().c_str(), platform::DevOptionKindName(entry.option->kind()),
                        entry.option->GetText().c_str());
        }
    } else {
        // Each request looked up, and each value set, on the throwaway start: a name that is not
        // there or a value its option refuses is told now, before the run writes anything. A
        // button is not pressed here: what it does (a crash, a restart) is the run's to show.
        for (const auto& request : requests()) {
            try {
                if (request.find('=') == std::string::npos) panel->Find(request);
                else panel->Invoke(request);
            } catch (const platform::ArgumentException& e) {
                std::fprintf(stderr, "quorvex: %s\n", e.Message().c_str());
                status = 2;
                break;
            }
        }
    }
    panel->RemoveOptionContainer(page);
    return status;
}

int DevOptionCommand::Apply(platform::Runtime& runtime) {
    if (requests().empty()) return 0;
    platform::DeveloperPanel* panel = platform::DeveloperPanel::Instance();
    panel->Init();
    // One runner page at a time: the last start's goes with its runtime.
    static std::shared_ptr<platform::OptionContainer> page;
    if (page) panel->RemoveOptionContainer(page);
    page = RunnerPage(runtime);
    panel->AddOptionContainer(page);

    for (const auto& request : requests()) {
        try {
            const std::string value = panel->Invoke(request);
            const std::string name = request.substr(0, request.find('='));
            if (panel->Find(name).IsButton()) std::printf("dev-option %s: pressed\n", name.c_str());
            else std::printf("dev-option %s = %s\n", name.c_str(), value.c_str());
        } catch (const platform::ArgumentException& e) {
            std::fprintf(stderr, "quorvex: %s\n", e.Message().c_str());
            return 2;
        }
    }
    return 0;
}

}  // namespace quorvex
