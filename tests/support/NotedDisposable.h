#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/EntryPoints.h"

namespace fakes {

using NoteLines = std::shared_ptr<std::vector<std::string>>;

// The lines of a test's journal (any struct with `lines`), sharing the journal's lifetime.
template <class TJournal>
NoteLines LinesOf(const std::shared_ptr<TJournal>& journal) {
    return NoteLines(journal, &journal->lines);
}

// A service a scope owns that notes its disposal in the shared lines: "dispose <name>", or `line`
// when a test words it itself. `name` tells the instances apart.
class NotedDisposable final : public platform::IDisposable {
public:
    NotedDisposable(NoteLines lines, std::string name, std::string line = {})
        : lines(std::move(lines)), name(std::move(name)), _line(std::move(line)) {}

    NoteLines lines;
    std::string name;

    void Dispose() override { lines->push_back(_line.empty() ? "dispose " + name : _line); }

private:
    std::string _line;
};

}  // namespace fakes
