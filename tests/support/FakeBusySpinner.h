#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UI/Busy/IBusySpinnerSystem.h"

namespace fakes {

// A busy spinner that counts and records what it is told: `calls` holds "show" and "hide" in
// order, and a log shared with other doubles gets "spinner show" / "spinner hide" among their lines.
class BusySpinner final : public quorvex::IBusySpinnerSystem {
public:
    BusySpinner() = default;
    explicit BusySpinner(std::shared_ptr<std::vector<std::string>> log) : _log(std::move(log)) {}

    int shows = 0;
    int hides = 0;
    bool visible = false;
    std::vector<std::string> calls;

    void Show() override {
        ++shows;
        visible = true;
        Note("show");
    }
    void Hide() override {
        ++hides;
        visible = false;
        Note("hide");
    }

private:
    void Note(const char* call) {
        calls.emplace_back(call);
        if (_log) _log->push_back(std::string("spinner ") + call);
    }

    std::shared_ptr<std::vector<std::string>> _log;
};

}  // namespace fakes
