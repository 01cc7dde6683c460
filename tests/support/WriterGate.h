#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/FileWriter.h"
#include "support/TempFolder.h"

// Holds the writer inside its first request until Release: that request's swap file is a pipe,
// whose opening for writing waits for a reader. The request itself then fails (a pipe is no file
// to rename) and is parked, to be tried again by the next Flush: the gate replaces it by a removal when it goes.
class WriterGate {
public:
    WriterGate(platform::FileWriter& writer, const TempFolder& folder)
        : _writer(writer), _destination(folder / "gate"), _pipe(folder / "gate.swp") {
        if (::mkfifo(_pipe.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
        writer.Write(_destination, _pipe, std::vector<uint8_t>{'g'});
    }
    ~WriterGate() { _writer.Remove(_destination, _pipe); }
    WriterGate(const WriterGate&) = delete;
    WriterGate& operator=(const WriterGate&) = delete;
    void Release() {
        const int fd = ::open(_pipe.c_str(), O_RDONLY | O_CLOEXEC);
        char drained[16];
        while (fd >= 0 && ::read(fd, drained, sizeof drained) > 0) {
        }
        if (fd >= 0) ::close(fd);
    }

private:
    platform::FileWriter& _writer;
    std::filesystem::path _destination;
    std::filesystem::path _pipe;
};
